// Groups a move completes leave at once, and the player still sees one move
// that one Undo takes back whole.
#include "engine/play/undo_redo.h"
#include "special/group_discards.h"

#include "engine/board/board_queries.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/pile_string.h"
#include "engine/executor_fixture.h"
#include "engine/play/pile_action.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"
#include "special/special_fixture.h"

namespace {

TEST(FourCardRun, RisesOrFallsByOneAcrossTheCorner) {
  const struct {
    int a, b, c, d;
    bool run;
  } cases[] = {{H(1), D(2), C(3), S(4), true},   {H(10), H(11), H(12), H(13), true}, {H(13), H(1), H(2), H(3), true},
               {H(12), H(13), D(1), D(2), true}, {H(3), H(2), H(1), H(13), true},    {H(1), H(13), H(12), H(11), true},
               {H(1), H(2), H(3), H(5), false},  {H(1), H(2), H(1), H(2), false},    {H(2), H(3), H(2), H(1), false},
               {0, H(2), H(3), H(4), false},     {H(5), H(5), H(5), H(5), false}};
  for (const auto& c : cases)
    EXPECT_EQ(fnIsFourCardRun(c.a, c.b, c.c, c.d), c.run) << c.a << " " << c.b << " " << c.c << " " << c.d;
}

struct TDiscardCase {
  const char* name;
  int code;
  int tableauCount;
  const char* board;
  int card;            // the card the player moves
  const char* action;  // where to
  int moves;           // the move counter afterwards
  int discarded;       // cards on the discard pile afterwards
  int onFoundation1;   // cards on foundation 1 afterwards
};

void PrintTo(const TDiscardCase& c, std::ostream* out) { *out << c.name; }

class GroupDiscardTest : public TWithSpecialGames<ExecutorTest>, public ::testing::WithParamInterface<TDiscardCase> {
 protected:
  static TSpecialPressAnswer press(const char* pile, int card) {
    TSpecialPress p;
    p.pileName = pile;
    p.card = card;
    return fnSpecialGames().pressSelection(p);
  }
  static TBoardSnapshot board() {
    TBoardSnapshot lines;
    fnPilesToStrings(lines);
    return lines;
  }
};

TEST_P(GroupDiscardTest, TheMoveAndItsDiscardsAreOneUndoStep) {
  const TDiscardCase& c = GetParam();
  fnSetTestParams({{rpSpecialGameCode, c.code}, {rpTableauCount, c.tableauCount}, {rpDiscardSlotCount, 1}});
  fnSetTestBoard(c.board);
  const TBoardSnapshot dealt = board();
  const int stepsBefore = fnUndoStepCount();

  ASSERT_TRUE(fnDoPileAction(static_cast<int16_t>(c.card), c.action));
  EXPECT_EQ(moves(), c.moves);
  EXPECT_EQ(fnPilePositionCount(StockPiles[kDiscardSlot]), c.discarded);
  EXPECT_EQ(fnPilePositionCount(FoundationPiles[0]), c.onFoundation1);
  EXPECT_EQ(fnUndoStepCount(), stepsBefore + 1);

  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(board(), dealt);
  EXPECT_EQ(fnUndoStepCount(), stepsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GroupDiscardTest,
    ::testing::Values(
        // Four of a kind: the four discards stay counted.
        TDiscardCase{"FourOfAKind", 69, 4, "T1=5.18.31 T2=44", 44, "Fila01", 5, 4, 0},
        // Four of a rank on top of a pile: one move more than the player's.
        TDiscardCase{"FourOfRank", 29, 4, "T1=2.5.18.31 T2=44", 44, "Fila01", 2, 4, 0},
        TDiscardCase{"CoveredCard", 99, 4, "T1=5 T2=20", 20, "Fila01", 1, 1, 0},
        TDiscardCase{"TopPairMatch", 106, 4, "T1=11 T2=25", 25, "Fila01", 1, 2, 0},
        TDiscardCase{"PairsOfThirteen", 103, 4, "T1=8.5.6 T2=7", 7, "Fila01", 1, 0, 4},
        TDiscardCase{"GridRun", 86, 16, "T1=1 T2=2 T3=3 T5=4", 4, "Fila04", 1, 4, 0},
        // Each matching pile gets a new card, and each new card is a move.
        TDiscardCase{"MatchingPiles", 88, 3, "T1=2.5 T2=15 T3=31 W=40 S=41", 31, "Fila02", 3, 4, 0},
        // The column falls into the emptied bottom cell; the stock fills the top.
        TDiscardCase{"GridColumnFalls", 89, 20, "T1=4 T6=3 T11=2 T16=1 S=5", 1, "Dest01", 1, 0, 1},
        TDiscardCase{"CardFromUnderTop", 90, 4, "T1=35.5 T2=45", 5, "Fila02", 1, 0, 0},
        // The completed circle counts as one move of its own.
        TDiscardCase{"RankCircle", 92, 14, "T1=1 T2=2 T3=3 T4=4 T5=5 T6=6 T7=7 T8=8 T9=9 T10=10 T11=11 T12=12 T14=13",
                     13, "Fila13", 2, 0, 13}),
    [](const ::testing::TestParamInfo<TDiscardCase>& info) { return std::string(info.param.name); });

TEST_F(GroupDiscardTest, AMoveThatCompletesNothingDiscardsNothing) {
  fnSetTestParams({{rpSpecialGameCode, 69}, {rpTableauCount, 4}, {rpDiscardSlotCount, 1}});
  // Five cards: only piles of exactly four count.
  fnSetTestBoard("T1=2.5.18.31 T2=44");
  ASSERT_TRUE(fnDoPileAction(44, "Fila01"));
  EXPECT_EQ(moves(), 1);
  EXPECT_TRUE(StockPiles[kDiscardSlot].empty());
}

TEST_F(GroupDiscardTest, MatchingPilesGoAndEachGetsANewCard) {
  fnSetTestParams({{rpSpecialGameCode, 88}, {rpTableauCount, 3}, {rpDiscardSlotCount, 1}});
  fnSetTestBoard("T1=2.5 T2=15 T3=31 W=40 S=41");
  ASSERT_TRUE(fnDoPileAction(31, "Fila02"));
  EXPECT_EQ(fnPilePositionCount(StockPiles[kDiscardSlot]), 4);
  EXPECT_EQ(TableauPiles[0], "040");  // the waste's card first
  EXPECT_EQ(TableauPiles[1], "041");  // then the stock's
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(TableauPiles[1], "015");
}

TEST_F(GroupDiscardTest, TheColumnsOfTheGridFallIntoEmptiedCells) {
  fnSetTestParams({{rpSpecialGameCode, 89}, {rpTableauCount, 20}, {rpStockSlotCount, 2}});
  // A full grid of four rows of five.
  fnSetTestBoard(
      "T1=4 T6=3 T11=2 T16=1 T2=8 T7=7 T12=10 T17=9 T3=20 T4=21 T5=22 T8=23 T9=24 T10=25 T13=26 T14=27 T15=28 "
      "T18=29 T19=30 T20=31 W=6 S=5");
  ASSERT_TRUE(fnDoPileAction(1, "Dest01"));
  EXPECT_EQ(TableauPiles[15], "002");
  EXPECT_EQ(TableauPiles[10], "003");
  EXPECT_EQ(TableauPiles[5], "004");
  EXPECT_EQ(TableauPiles[0], "006");  // the waste's card before the stock's
  ASSERT_TRUE(fnDoPileAction(9, "Dest01"));
  EXPECT_EQ(TableauPiles[16], "010");
  EXPECT_EQ(TableauPiles[11], "007");
  EXPECT_EQ(TableauPiles[6], "008");
  EXPECT_EQ(TableauPiles[1], "005");
}

TEST_F(GroupDiscardTest, ACardOnTheOtherColourSendsTheCoveredCardBack) {
  fnSetTestParams({{rpSpecialGameCode, 90}, {rpTableauCount, 4}});
  fnSetTestBoard("T1=35.5 T2=45 T3=44");
  ASSERT_TRUE(fnDoPileAction(5, "Fila02"));
  EXPECT_EQ(TableauPiles[0], "035045");
  EXPECT_EQ(TableauPiles[1], "005");
  // Onto its own colour the card stays on top.
  ASSERT_TRUE(fnDoPileAction(45, "Fila03"));
  EXPECT_EQ(TableauPiles[2], "044045");
  EXPECT_EQ(TableauPiles[0], "035");
}

TEST_F(GroupDiscardTest, AnExchangeThatClosesTheCircleIsOneMoveAndOneUndoStepMore) {
  fnSetTestParams({{rpSpecialGameCode, 91},
                   {rpSelectionBuffer, 1},
                   {rpTableauCount, 13},
                   {rpStockSlotCount, 2},
                   {rpStockTurnCount, 1}});
  // The Queen and the King lie in each other's places.
  fnSetTestBoard("T1=1 T2=2 T3=3 T4=4 T5=5 T6=6 T7=7 T8=8 T9=9 T10=10 T11=11 T12=13 T13=12 S=30.31 W=29");
  const TBoardSnapshot dealt = board();
  press("Fila12", 13);
  EXPECT_TRUE(press("Fila13", 12).result);
  EXPECT_EQ(fnPilePositionCount(FoundationPiles[1]), 13);
  EXPECT_EQ(fnTopCardOf(StockPiles, kWasteSlot), 31);  // the stock turned once
  EXPECT_EQ(moves(), 2);                               // the exchange and the circle
  EXPECT_EQ(fnUndoStepCount(), 1);
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(board(), dealt);

  // An exchange that closes nothing still turns the stock within its step.
  press("Fila1", 1);
  press("Fila2", 2);
  EXPECT_EQ(moves(), 3);
  EXPECT_EQ(fnUndoStepCount(), 1);
  EXPECT_TRUE(FoundationPiles[1].empty());
}

// What the table is asked to draw of the selection on the first foundation.
class TSelectionDrawing : public TTableView {
 public:
  void showPile(const std::string& pileName) override {
    if (pileName == fnFoundationPileName(1)) events.push_back("show");
  }
  void markCard(int card) override { events.push_back("mark " + std::to_string(card)); }
  std::vector<std::string> events;
};

TEST_F(GroupDiscardTest, TheExchangeShowsItsFirstCardOnTheFoundationAndClearsItAfterwards) {
  fnSetTestParams({{rpSpecialGameCode, 91},
                   {rpSelectionBuffer, 1},
                   {rpTableauCount, 13},
                   {rpStockSlotCount, 2},
                   {rpStockTurnCount, 1}});
  fnSetTestBoard("T1=1 T2=2 T3=3 T4=4 T5=5 T6=6 T7=7 T8=8 T9=9 T10=10 T11=11 T12=13 T13=12 S=30.31 W=29");
  MainGame.SetFoundationX(0, 100);
  TSelectionDrawing drawing;
  fnSetTableView(&drawing);
  press("Fila1", 1);
  EXPECT_EQ(drawing.events, (std::vector<std::string>{"show", "mark 1"})) << "the card lies inverted on the foundation";
  press("Fila1", 1);
  EXPECT_EQ(drawing.events.back(), "show") << "taken back, the foundation is drawn empty";
  press("Fila1", 1);
  press("Fila2", 2);
  fnSetTableView(nullptr);
  EXPECT_TRUE(FoundationPiles[0].empty());
  EXPECT_EQ(drawing.events.back(), "show") << "no mark is left on the emptied foundation";
}

TEST_F(GroupDiscardTest, RowsOfSevenSlideTheirPilesLeft) {
  fnSetTestParams({{rpTableauCount, 21}});
  fnSetTestBoard("T8=1 T11=2.3.4 T13=5");
  TSpecialGames games;
  EXPECT_FALSE(games.closeRowGap(7));
  games.slideRowPiles(10);
  EXPECT_EQ(TableauPiles[7], "001");
  EXPECT_EQ(TableauPiles[8], "002003004");  // bottom card first, order kept
  EXPECT_EQ(TableauPiles[9], "005");
  for (int pile = 10; pile < 14; ++pile) EXPECT_TRUE(TableauPiles[static_cast<size_t>(pile)].empty());
  fnSetTestBoard("T15=1");
  EXPECT_TRUE(games.closeRowGap(20));
  fnSetTestBoard("");
  EXPECT_FALSE(games.closeRowGap(20));
}

TEST_F(GroupDiscardTest, TrailingGapsGoOnlyOnceTheStockIsEmpty) {
  fnSetTestParams({{rpTableauCount, 2}});
  TSpecialGames games;
  fnSetTestBoard("T1=5.0.0 T2=0.7.0 S=9");
  games.stripGapsWhenStockEmpty();
  EXPECT_EQ(TableauPiles[0], "005000000");
  fnSetTestBoard("T1=5.0.0 T2=0.7.0");
  games.stripGapsWhenStockEmpty();
  EXPECT_EQ(TableauPiles[0], "005");
  EXPECT_EQ(TableauPiles[1], "000007");
}

}  // namespace
