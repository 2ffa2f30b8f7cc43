// Presses of the pairing games on small boards: what joins the selection,
// what is refused with a beep, and which groups leave the table.
#include <string>
#include <vector>

#include "engine/play/undo_redo.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/executor_fixture.h"
#include "special/special_fixture.h"

namespace {

struct TPressStep {
  const char* pile;
  int card;
};

struct TPressCase {
  const char* name;
  int code;
  int selectionTotal;  // rule parameter 41
  const char* board;
  std::vector<TPressStep> presses;
  const char* selection;  // foundation 1 afterwards
  int discarded;          // cards on the discard pile afterwards
  bool lastBeeps;
};

void PrintTo(const TPressCase& c, std::ostream* out) { *out << c.name; }

class SelectionPressTest : public TWithSpecialGames<ExecutorTest>, public ::testing::WithParamInterface<TPressCase> {
 protected:
  static TSpecialPressAnswer press(const TPressStep& step) {
    TSpecialPress p;
    p.pileName = step.pile;
    p.card = step.card;
    return RuleParams[rpSelectionBuffer] != 0 ? fnSpecialGames().pressSelection(p) : fnSpecialGames().pressCard(p);
  }
};

TEST_P(SelectionPressTest, PressesBuildAndRemoveGroups) {
  const TPressCase& c = GetParam();
  fnSetTestParams({{rpSpecialGameCode, c.code},
                   {rpSelectionBuffer, c.selectionTotal},
                   {rpTableauCount, 8},
                   // The pyramids leave gaps where cards were taken.
                   {rpTableauFanType, c.code == 4 || c.code == 83 ? 4 : 0},
                   {rpTableauDeal(0), 1},
                   {rpTableauDeal(1), 2},
                   {rpDiscardSlotCount, 1}});
  fnSetTestBoard(c.board);
  TSpecialPressAnswer last;
  for (const TPressStep& step : c.presses) last = press(step);
  EXPECT_EQ(FoundationPiles[0], c.selection);
  EXPECT_EQ(fnPilePositionCount(StockPiles[kDiscardSlot]), c.discarded);
  EXPECT_EQ(last.beep, c.lastBeeps);
}

// Hearts are 1-13, diamonds 14-26, clubs 27-39, spades 40-52.
INSTANTIATE_TEST_SUITE_P(
    Codes, SelectionPressTest,
    ::testing::Values(
        TPressCase{"PyramidKingAlone", 4, 0, "T1=5 T2=0.0 T3=13", {{"Fila03", 13}}, "", 1, false},
        TPressCase{"PyramidPairOfThirteen", 4, 0, "T1=5 T2=40.51", {{"Fila02", 40}, {"Fila02", 51}}, "", 2, false},
        TPressCase{"PyramidThirdCardRefused",
                   4,
                   0,
                   "T1=5 T2=40.41 W=7",
                   {{"Fila02", 40}, {"Fila02", 41}, {"Mazzo_Vis", 7}},
                   "040041",
                   0,
                   true},
        TPressCase{"PyramidCoveredCardIgnored", 4, 0, "T1=5 T2=40.41", {{"Fila01", 5}}, "", 0, false},
        TPressCase{"PyramidPressedAgainLeaves", 4, 0, "T1=5 T2=40.41", {{"Fila02", 40}, {"Fila02", 40}}, "", 0, false},
        TPressCase{"PyramidWasteCard", 4, 0, "T1=5 T2=40 W=12", {{"Fila02", 40}, {"Mazzo_Vis", 12}}, "", 2, false},
        TPressCase{"SevensOfThreeCards",
                   83,
                   0,
                   "T1=30 T2=2.5 T3=0.0.0 T4=0.0.0.7",
                   {{"Fila02", 2}, {"Fila02", 5}, {"Fila04", 7}},
                   "",
                   3,
                   false},
        TPressCase{"SevenAlone", 83, 0, "T1=30 T2=0.0 T3=7", {{"Fila03", 7}}, "", 1, false},
        TPressCase{"FourteenAceAndKing", 3, 0, "T1=1 T2=13", {{"Fila01", 1}, {"Fila02", 13}}, "", 2, false},
        TPressCase{"FourteenNotThirteen", 3, 0, "T1=6 T2=7", {{"Fila01", 6}, {"Fila02", 7}}, "006007", 0, false},
        // The one exchange of the game is made, and the pair is still refused.
        TPressCase{
            "FourteenSquareExchangeStillBeeps", 71, 14, "T1=5 T2=7", {{"Fila01", 5}, {"Fila02", 7}}, "", 0, true},
        TPressCase{"ByTotalQueenAndAce", 0, 13, "T1=12 T2=1", {{"Fila01", 12}, {"Fila02", 1}}, "", 2, false},
        TPressCase{"ByTotalKingAlone", 0, 13, "T1=13", {{"Fila01", 13}}, "", 1, false},
        TPressCase{"ElevensCourtTrio",
                   17,
                   11,
                   "T1=11 T2=25 T3=39",
                   {{"Fila01", 11}, {"Fila02", 25}, {"Fila03", 39}},
                   "",
                   3,
                   false},
        TPressCase{"ElevensPipWithCourt", 17, 11, "T1=11 T2=5", {{"Fila01", 11}, {"Fila02", 5}}, "011", 0, true},
        TPressCase{"MonteCarloNeighbours", 8, 1, "T1=5 T2=18", {{"Fila01", 5}, {"Fila02", 18}}, "", 2, false},
        TPressCase{"MonteCarloTooFar", 8, 1, "T1=5 T2=1 T3=18", {{"Fila01", 5}, {"Fila03", 18}}, "005", 0, true},
        TPressCase{"MonteCarloCornerToCorner", 8, 1, "T2=5 T6=18", {{"Fila02", 5}, {"Fila06", 18}}, "", 2, false},
        TPressCase{"MonteCarloNotAcrossTheEdge", 8, 1, "T5=5 T6=18", {{"Fila05", 5}, {"Fila06", 18}}, "005", 0, true},
        TPressCase{"KingAloneInTheGrid", 84, 1, "T1=13", {{"Fila01", 13}}, "", 1, false},
        TPressCase{"ChainClearedByASelectedCard",
                   95,
                   1,
                   "T1=5 T2=6 T3=7",
                   {{"Fila01", 5}, {"Fila02", 6}, {"Fila02", 6}},
                   "",
                   0,
                   false},
        // Two apart: the piles from the right one leftwards go while the row holds cards.
        TPressCase{"PilesTwoApart", 47, 1, "T3=5 T4=9 T5=18", {{"Fila03", 5}, {"Fila05", 18}}, "", 3, false},
        TPressCase{"PilesThreeApart", 47, 1, "T3=5 T6=18", {{"Fila03", 5}, {"Fila06", 18}}, "005", 0, true},
        // Taking the middle card back breaks the run, yet is never refused.
        TPressCase{"ACardAlwaysLeavesTheSelection",
                   23,
                   1,
                   "T1=1.0.2.0.3",
                   {{"Fila01", 1}, {"Fila01", 2}, {"Fila01", 3}, {"Fila01", 2}},
                   "001003",
                   0,
                   false},
        // Side by side in the row, a total of 7 or 14 goes; a card past the run's end is refused.
        TPressCase{"SideBySideSevens", 23, 1, "T1=3.0.4.0.6", {{"Fila01", 3}, {"Fila01", 4}}, "", 2, false},
        TPressCase{"FourteenIsSevenTwice", 23, 1, "T1=1.0.6.0.8", {{"Fila01", 6}, {"Fila01", 8}}, "", 2, false},
        TPressCase{"ACardApartIsRefused", 23, 1, "T1=3.0.6.0.4", {{"Fila01", 3}, {"Fila01", 4}}, "003", 0, true},
        TPressCase{"PairNotThirteenRefused", 75, 1, "T1=2 T2=3 T3=4", {{"Fila01", 2}, {"Fila02", 3}}, "002", 0, true}),
    [](const ::testing::TestParamInfo<TPressCase>& info) { return std::string(info.param.name); });

TEST_F(SelectionPressTest, APressThatFindsNothingLeavesNoStepAndNoMove) {
  fnSetTestParams({{rpSpecialGameCode, 4},
                   {rpTableauCount, 2},
                   {rpTableauFanType, 4},
                   {rpTableauDeal(0), 1},
                   {rpTableauDeal(1), 2},
                   {rpDiscardSlotCount, 1}});
  fnSetTestBoard("T1=5 T2=40.41");
  const TSpecialPressAnswer answer = press({"Fila01", 5});
  EXPECT_TRUE(answer.taken);
  EXPECT_FALSE(answer.result);
  EXPECT_EQ(moves(), 0);
  EXPECT_EQ(fnUndoStepCount(), 0);
}

TEST_F(SelectionPressTest, ARemovedPairIsOneMoveAndOneUndoStep) {
  fnSetTestParams({{rpSpecialGameCode, 17}, {rpSelectionBuffer, 11}, {rpTableauCount, 2}, {rpDiscardSlotCount, 1}});
  fnSetTestBoard("T1=5 T2=6 S=40.41");
  press({"Fila01", 5});
  EXPECT_TRUE(press({"Fila02", 6}).result);
  EXPECT_EQ(moves(), 1);
  EXPECT_EQ(fnUndoStepCount(), 1);
  // The emptied piles are dealt again from the stock.
  EXPECT_EQ(TableauPiles[0], "041");
  EXPECT_EQ(TableauPiles[1], "040");
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(TableauPiles[0], "005");
  EXPECT_EQ(StockPiles[kStockSlot], "040041");
}

// The one exchange of the game stays made when it is undone: the cards come
// back, the offer does not.
TEST_F(SelectionPressTest, TheExchangeIsOfferedOncePerGameEvenAfterItsUndo) {
  fnSetTestParams({{rpSpecialGameCode, 71}, {rpSelectionBuffer, 14}, {rpTableauCount, 4}, {rpDiscardSlotCount, 1}});
  fnSetTestBoard("T1=5 T2=7");
  press({"Fila01", 5});
  ASSERT_TRUE(press({"Fila02", 7}).result);
  ASSERT_EQ(TableauPiles[0], "007");
  ASSERT_TRUE(fnUndoRedo(1));
  ASSERT_EQ(TableauPiles[0], "005");
  press({"Fila01", 5});
  const TSpecialPressAnswer again = press({"Fila02", 7});
  EXPECT_FALSE(again.result);
  EXPECT_TRUE(again.beep);
  EXPECT_EQ(TableauPiles[0], "005") << "no second exchange";
  EXPECT_EQ(MainGame.m_PileDirs1, 1);
  // Redone, it is still the one exchange.
  ASSERT_TRUE(fnUndoRedo(0));
  EXPECT_EQ(TableauPiles[0], "007");
  EXPECT_EQ(MainGame.m_PileDirs1, 1);
}

struct TUndoneGroupRow {
  const char* what;
  int code;
  int selectionTotal;
  const char* board;
  std::vector<TPressStep> presses;
  const char* selectedAfterUndo;
};
void PrintTo(const TUndoneGroupRow& row, std::ostream* out) { *out << row.what; }

class UndoneGroupTest : public TWithSpecialGames<ExecutorTest>,
                        public ::testing::WithParamInterface<TUndoneGroupRow> {};

// The games that keep their selection on the board bring an undone pair back
// selected; the games that remove cards by their total start afresh.
TEST_P(UndoneGroupTest, UndoBringsTheGroupBackAsItWasPressed) {
  const TUndoneGroupRow& row = GetParam();
  fnSetTestParams({{rpSpecialGameCode, row.code},
                   {rpSelectionBuffer, row.selectionTotal},
                   {rpTableauCount, 8},
                   {rpTableauFanType, row.code == 4 || row.code == 83 ? 4 : 0},
                   {rpTableauDeal(0), 1},
                   {rpTableauDeal(1), 2},
                   {rpDiscardSlotCount, 1}});
  // A card stays on the table, so that the game goes on after the group.
  fnSetTestBoard(row.board);
  const std::string before = TableauPiles[0] + "|" + TableauPiles[1] + "|" + TableauPiles[2];
  for (const TPressStep& step : row.presses) {
    TSpecialPress p;
    p.pileName = step.pile;
    p.card = step.card;
    if (RuleParams[rpSelectionBuffer] != 0) fnSpecialGames().pressSelection(p);
    else fnSpecialGames().pressCard(p);
  }
  ASSERT_EQ(FoundationPiles[0], "") << "the group left the table";
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(TableauPiles[0] + "|" + TableauPiles[1] + "|" + TableauPiles[2], before);
  EXPECT_EQ(FoundationPiles[0], row.selectedAfterUndo);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, UndoneGroupTest,
    ::testing::Values(
        TUndoneGroupRow{"Pyramid", 4, 0, "T1=5 T2=40.51", {{"Fila02", 40}, {"Fila02", 51}}, "040051"},
        TUndoneGroupRow{"FourteenOut", 3, 0, "T1=1 T2=13 T3=20", {{"Fila01", 1}, {"Fila02", 13}}, "001013"},
        TUndoneGroupRow{"PyramidOfSevens", 83, 0, "T1=30 T2=2.5", {{"Fila02", 2}, {"Fila02", 5}}, "002005"},
        TUndoneGroupRow{"ByTotal", 0, 13, "T1=12 T2=1 T3=20", {{"Fila01", 12}, {"Fila02", 1}}, ""},
        TUndoneGroupRow{"Elevens", 17, 11, "T1=5 T2=6 T3=20", {{"Fila01", 5}, {"Fila02", 6}}, ""}),
    [](const ::testing::TestParamInfo<TUndoneGroupRow>& info) { return std::string(info.param.what); });

TEST_F(SelectionPressTest, WasteDiscardsFollowTheDiscardPileByOneRank) {
  const struct {
    int code;
    const char* board;
    int card;
    bool playable;
  } cases[] = {{2, "T1=12 D=13", 12, true},      // a Queen on a King
               {2, "T1=1 D=13", 1, false},       // never an Ace on a King in this game
               {15, "T1=1 D=13", 1, true},       // but here
               {12, "T1=13 D=1", 13, true},      // a King on an Ace
               {2, "T1=5.12 D=13", 5, false},    // covered
               {2, "T1=7 D=2", 7, false},        // no rank fits
               {2, "T1=209 D=7", 209, true},     // a joker fits anything
               {12, "T1=209 D=7", 209, false}};  // but not in this game
  for (const auto& c : cases) {
    fnSetTestParams({{rpSpecialGameCode, c.code}, {rpTableauCount, 1}, {rpDiscardSlotCount, 1}});
    fnSetTestBoard(c.board);
    const TSpecialPressAnswer answer = press({"Fila01", c.card});
    EXPECT_EQ(answer.discard, c.playable) << c.code << " " << c.board;
    EXPECT_EQ(answer.beep, !c.playable) << c.code << " " << c.board;
  }
}

}  // namespace
