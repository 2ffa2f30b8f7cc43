/*
 * Checks the stock actions that fnDoPileAction runs by name: turning cards to the waste or discard
 * pile, turning the waste back, dealing to tableau and reserve piles, removing selected cards and
 * closing the gaps of a Monte Carlo layout. A test sets numbered rule parameters, then a board
 * written as text, runs an action and compares pile strings, moves and undo steps. The last card
 * in a board text is the top one, and a pile string gives each card three digits, so S=1.2 is
 * 001002 with card 2 on top. Turning the waste back takes two stages joined by
 * MainGame.m_bStockPressed: the first sets it, the second acts on it.
 */
#include <gtest/gtest.h>

#include "engine/play/undo_redo.h"
#include "engine/board/pile_names.h"
#include "engine/play/pile_action.h"
#include "engine/ports/table_view.h"
#include "engine/board/pile_string.h"
#include "engine/board/seq_lists.h"
#include "engine_test_support.h"
#include "engine/play/stock_actions.h"
#include "executor_fixture.h"
#include "support/param_names.h"

namespace {
// The waste comes out in reverse, since cards leave the stock from the top: three a click from
// 1.2.3.4.5 lifts 5, then 4, then 3, giving 005004003 and leaving 001002.
struct TTurnCase {
  int perClick;
  const char* stock;
  const char* waste;  // after one click
  const char* left;
};

// GoogleTest finds PrintTo through the namespace of its argument and uses it to show the case in a
// failure, so it has to stay beside TTurnCase.
void PrintTo(const TTurnCase& c, std::ostream* out) { *out << c.perClick << " a click from stock " << c.stock; }

class TurnTest : public ExecutorTest, public ::testing::WithParamInterface<TTurnCase> {};

TEST_P(TurnTest, AClickTurnsUpToTheCountAndStopsAtTheEmptyStock) {
  fnSetTestParams({{24, GetParam().perClick}});
  fnSetTestBoard(std::string("S=") + GetParam().stock);
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  EXPECT_EQ(StockPiles[kWasteSlot], GetParam().waste);
  EXPECT_EQ(StockPiles[kStockSlot], GetParam().left);
  // However many cards one click turns, it is a single move and a single undo step.
  EXPECT_EQ(moves(), 1);
  EXPECT_EQ(fnUndoStepCount(), 1);
}

// The first case asks for three cards from a stock of two: both are turned and the action still
// succeeds.
const TTurnCase kTurns[] = {
    {3, "1.2", "002001", ""},
    {1, "1.2.3", "003", "001002"},
    {3, "1.2.3.4.5", "005004003", "001002"},
};
// GoogleTest accepts only letters, digits and underscores in these names, so the dotted stock text
// goes through fnTestNameOf.
INSTANTIATE_TEST_SUITE_P(Counts, TurnTest, ::testing::ValuesIn(kTurns), [](const auto& info) {
  return "Turn" + std::to_string(info.param.perClick) + "OfStock" + fnTestNameOf(info.param.stock);
});

// The action name picks the target: Mazzo_Vis turns to the waste, Mazzo to the discard pile.
TEST_F(ExecutorTest, OtherStockActionsTurnToTheDiscardPile) {
  fnSetTestParams({{24, 1}});
  fnSetTestBoard("S=1.2");
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo"));
  EXPECT_EQ(StockPiles[kDiscardSlot], "002");
}

// The waste turns back while made is below allowed, and a negative allowed lifts the limit: 2 of 3
// turns back, 3 of 3 does not, and 40 with -1 does.
struct TPassCase {
  int allowed;
  int made;
  bool turnsBack;
};

void PrintTo(const TPassCase& c, std::ostream* out) { *out << "pass " << c.made << " of " << c.allowed; }

class PassTest : public ExecutorTest, public ::testing::WithParamInterface<TPassCase> {};

TEST_P(PassTest, TheWasteTurnsBackOnTheReleaseWhilePassesRemain) {
  fnSetTestParams({{24, 1}, {16, GetParam().allowed}});
  fnSetTestBoard("W=1.2.3.4.5.6");
  MainGame.m_PassesMade = static_cast<int16_t>(GetParam().made);
  // The action turns the waste back only if the stock is already marked as pressed. Without this
  // call it would just set the mark and return true.
  fnPressStock();
  EXPECT_EQ(fnDoPileAction(0, "Mazzo_Vis"), GetParam().turnsBack);
  MainGame.m_bStockPressed = 0;
  if (!GetParam().turnsBack) {
    EXPECT_EQ(StockPiles[kWasteSlot], "001002003004005006");
    EXPECT_EQ(MainGame.m_PassesMade, GetParam().made);
    return;
  }
  // The waste's bottom card is back on top of the stock, and turned at once.
  EXPECT_EQ(StockPiles[kStockSlot], "006005004003002");
  EXPECT_EQ(StockPiles[kWasteSlot], "001");
  EXPECT_EQ(MainGame.m_PassesMade, GetParam().made + 1);
  // Turning the waste back and the first turn after it share one step, so one undo restores both
  // the waste order and the pass count.
  EXPECT_EQ(fnUndoStepCount(), 1);
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(StockPiles[kWasteSlot], "001002003004005006");
  EXPECT_EQ(MainGame.m_PassesMade, GetParam().made);
}

const TPassCase kPasses[] = {{1, 1, false}, {2, 1, true}, {3, 2, true}, {3, 3, false}, {-1, 40, true}};
INSTANTIATE_TEST_SUITE_P(Passes, PassTest, ::testing::ValuesIn(kPasses), [](const auto& info) {
  const TPassCase& c = info.param;
  return "Pass" + std::to_string(c.made) + "Of" + (c.allowed < 0 ? "Unlimited" : std::to_string(c.allowed));
});

TEST_F(ExecutorTest, ThePressOfAnEmptyStockChangesNothing) {
  fnSetTestParams({{24, 1}, {16, -1}});
  fnSetTestBoard("W=1.2.3");
  // True here means that the press was accepted, not that a card moved; the waste waits for the
  // release.
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  EXPECT_EQ(MainGame.m_bStockPressed, 1);
  EXPECT_EQ(StockPiles[kWasteSlot], "001002003");
  EXPECT_EQ(fnUndoStepCount(), 0);
  // A fresh test board is already on pass 1, and the press alone does not count another.
  EXPECT_EQ(MainGame.m_PassesMade, 1);
}

TEST_F(ExecutorTest, TheStockTurnedFaceDownWhenTheStockIsShownFaceDown) {
  // A count of 1 a click would send card 1 straight on to the waste, as in PassTest. With 0 both
  // cards stay in the stock, where their faces can be checked.
  fnSetTestParams({{24, 0}, {16, -1}, {7, 1}});
  fnSetTestBoard("W=1.2");
  MainGame.m_bStockPressed = 1;
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  EXPECT_TRUE(fnIsCardFaceDown(1));
  EXPECT_TRUE(fnIsCardFaceDown(2));
}

TEST_F(ExecutorTest, AnEmptyStockWithNothingToTurnReportsNoMove) {
  // One pass is allowed and the first is already under way, so the empty stock has nothing to wait
  // for and the action returns false instead of accepting the press.
  fnSetTestParams({{24, 1}, {16, 1}});
  fnSetTestBoard("W=1.2");
  EXPECT_FALSE(fnDoPileAction(0, "Mazzo_Vis"));
  EXPECT_EQ(moves(), 0);
}

// Deal values per pile, the stock's top card dealt first.
struct TDealCase {
  const char* action;
  // Deal values of piles 1 to 3, set as parameters 295 to 297. Under Add_Tableaus, 1 and 6 deal a
  // card, 0 and 17 deal none, and 7 deals only to a pile that already holds a card.
  int value1, value2, value3;
  const char* before;  // tableau piles 1 to 3, "-" for empty
  // Card counts of the three piles run together as digits: 221 is two, two and one.
  const char* after;
  // How a card lies and how it flew are checked apart: value 6 gives both under Add_Tableaus, but
  // only the flight under Add_Tableau_01.
  const char* faceDown;   // piles whose new card lies face down: "1", "" ...
  const char* flownBack;  // piles whose new card flew showing its back
};

void PrintTo(const TDealCase& c, std::ostream* out) {
  *out << c.action << " " << c.value1 << " " << c.value2 << " " << c.value3 << " on " << c.before;
}

// The piles whose dealt card flew showing its back, as "13".
class TBackFlightView : public TTableView {
 public:
  // Digits are added in flight order, so 13 also says that pile 1 was served before pile 3.
  // Flights that show the face or end elsewhere leave no trace.
  void flyCard(int, const std::string&, const std::string& toPile, bool showBack) override {
    for (int t = 0; t < 3; ++t)
      if (showBack && toPile == fnTableauPileName(t + 1)) backs += char('1' + t);
  }
  std::string backs;
};

class PlayDealTest : public ExecutorTest, public ::testing::WithParamInterface<TDealCase> {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    fnSetTableView(&view_);
  }
  void TearDown() override {
    // The view is a member of this fixture, so it must be unregistered before the fixture is
    // destroyed, or the table would keep a dangling pointer.
    fnSetTableView(nullptr);
    ExecutorTest::TearDown();
  }
  TBackFlightView view_;
};

TEST_P(PlayDealTest, DealValuesDecideWhichPilesGetACard) {
  const TDealCase& c = GetParam();
  fnSetTestParams({{383, 3}, {295, c.value1}, {296, c.value2}, {297, c.value3}});
  std::string board = "S=30.31.32";
  const std::string before = c.before;
  // Cards already on the piles get codes 1 to 3, well below the stock's 30 to 32, so a code alone
  // tells a dealt card from an old one.
  for (int t = 0; t < 3; ++t)
    if (before[static_cast<size_t>(t)] != '-') board += " T" + std::to_string(t + 1) + "=" + std::to_string(t + 1);
  fnSetTestBoard(board);
  EXPECT_TRUE(fnDoPileAction(1, c.action));
  std::string after;
  for (int t = 0; t < 3; ++t) after += std::to_string(fnPilePositionCount(TableauPiles[static_cast<size_t>(t)]));
  EXPECT_EQ(after, c.after);
  const std::string faceDown = c.faceDown;
  for (int t = 0; t < 3; ++t) {
    const int top = fnPileTopCode(TableauPiles[static_cast<size_t>(t)]);
    // The top card was there before the deal, or the pile is empty, so there is no new card whose
    // face could be checked.
    if (top < 30) continue;
    EXPECT_EQ(fnIsCardFaceDown(top), faceDown.find(char('1' + t)) != std::string::npos) << t;
  }
  EXPECT_EQ(view_.backs, c.flownBack);
}

// Value 6 flies the back onto its pile whatever the action deals by.
const TDealCase kDeals[] = {
    {"Add_Tableaus", 1, 1, 1, "xxx", "222", "", ""},      {"Add_Tableaus", 6, 1, 0, "xxx", "221", "1", "1"},
    {"Add_Tableau_01", 6, 1, 1, "xxx", "211", "", "1"},   {"Add_Tableau_03", 1, 1, 1, "xxx", "112", "", ""},
    {"Add_Tableaus", 7, 7, 1, "x-x", "202", "", ""},      {"Add_Tableaus", 0, 17, 1, "xxx", "112", "", ""},
    {"Add_Tableaus_Last", 0, 0, 0, "xxx", "222", "", ""}, {"Add_Tableaus_Last", 6, 0, 6, "xxx", "222", "", "13"},
    {"Fill_Tableaus", 0, 0, 0, "-x-", "111", "", ""},     {"Fill_Tableaus", 6, 6, 6, "-x-", "111", "", "13"},
};
// The name leaves out the starting board, so two cases that differ only in before would clash.
INSTANTIATE_TEST_SUITE_P(Values, PlayDealTest, ::testing::ValuesIn(kDeals), [](const auto& info) {
  const TDealCase& c = info.param;
  return fnTestNameOf(c.action) + "_" + std::to_string(c.value1) + "_" + std::to_string(c.value2) + "_" +
         std::to_string(c.value3);
});

TEST_F(ExecutorTest, FillTableausPushesNoStepOfItsOwn) {
  fnSetTestParams({{383, 2}});
  fnSetTestBoard("S=30.31 T1=1");
  // Pile 2 is the only gap and takes the top card, 31. A caller that wants the fill to be undoable
  // has to provide the step itself.
  EXPECT_TRUE(fnDoPileAction(0, "Fill_Tableaus"));
  EXPECT_EQ(TableauPiles[1], "031");
  EXPECT_EQ(fnUndoStepCount(), 0);
}

TEST_F(ExecutorTest, MoreDealtPilesThanStockCardsStopsAtTheEmptyStock) {
  fnSetTestParams({{383, 3}, {295, 1}, {296, 1}, {297, 1}});
  // One card for three piles: pile 1 gets it and the action succeeds. The second call finds no
  // card, returns false and adds no step.
  fnSetTestBoard("S=30");
  EXPECT_TRUE(fnDoPileAction(1, "Add_Tableaus"));
  EXPECT_EQ(TableauPiles[0], "030");
  EXPECT_TRUE(TableauPiles[1].empty());
  EXPECT_FALSE(fnDoPileAction(1, "Add_Tableaus"));
  EXPECT_EQ(fnUndoStepCount(), 1);
}

TEST_F(ExecutorTest, FaceDownReserveDealsWithUnlimitedPasses) {
  fnSetTestParams({{384, 2}, {351, 5}, {352, 5}, {16, -1}});
  fnSetTestBoard("S=30.31.32");
  // Seven passes would be over a limit such as the 2 used below; -1 switches that check off.
  MainGame.m_PassesMade = 7;
  EXPECT_TRUE(fnDoPileAction(1, "Add_Reserves"));
  EXPECT_EQ(ReservePiles[0], "032");
  EXPECT_EQ(ReservePiles[1], "031");
  // Deal value 5 lays the cards face down, and they stay so because card 30 is still in the stock.
  EXPECT_TRUE(fnIsCardFaceDown(32));
  // With a limit the passes used up stop the deal.
  fnSetTestParams({{384, 2}, {351, 5}, {352, 5}, {16, 2}});
  fnSetTestBoard("S=30.31.32");
  MainGame.m_PassesMade = 2;
  fnDoPileAction(1, "Add_Reserves");
  EXPECT_TRUE(ReservePiles[0].empty());
  // The last card dealt turns every reserve face up.
  fnSetTestParams({{384, 2}, {351, 5}, {352, 5}, {16, -1}});
  fnSetTestBoard("S=30.31");
  EXPECT_TRUE(fnDoPileAction(1, "Add_Reserves"));
  EXPECT_FALSE(fnIsCardFaceDown(31));
  EXPECT_FALSE(fnIsCardFaceDown(30));
}

TEST_F(ExecutorTest, Method18DealsFewerReservesEachPassAndRefusesOverGaps) {
  TMessageCapture capture;
  fnSetTestParams({{17, 18}, {383, 2}, {384, 3}, {351, 1}, {352, 1}, {353, 1}});
  fnSetTestBoard("S=30.31.32 T1=1 T2=2");
  // On pass 2 one of the three reserves is left out: cards 32 and 31 go to reserves 1 and 2, and
  // card 30 stays in the stock.
  MainGame.m_PassesMade = 2;
  EXPECT_TRUE(fnDoPileAction(1, "Add_Reserves"));
  EXPECT_EQ(ReservePiles[0], "032");
  EXPECT_EQ(ReservePiles[1], "031");
  EXPECT_TRUE(ReservePiles[2].empty());

  // Tableau pile 2 is empty now, and that gap is what refuses the deal.
  fnSetTestBoard("S=30.31.32 T1=1 R1=5");
  fnClearUndoHistory();
  // This step is there for the refusal to take back: afterwards the undo count is 0 and the redo
  // side holds something, while the move count and the marks in UndoSeqList are as before.
  fnPushUndoSnapshot(false, false);
  const std::string undoMarks = UndoSeqList;
  const int movesBefore = moves();
  EXPECT_FALSE(fnDoPileAction(1, "Add_Reserves"));
  ASSERT_EQ(capture.messages.shown.size(), 1u);
  EXPECT_EQ(capture.messages.shown[0], "Fill in any gaps in the tableau before dealing.");
  EXPECT_EQ(StockPiles[kStockSlot], "030031032");
  EXPECT_EQ(moves(), movesBefore);
  EXPECT_EQ(fnUndoStepCount(), 0);
  EXPECT_EQ(UndoSeqList, undoMarks);
  EXPECT_FALSE(RedoStock.empty());
}

TEST_F(ExecutorTest, SelectionRemovalEmptiesTheBufferAndNothingWithoutOne) {
  fnSetTestParams({{41, 1}});
  fnSetTestBoard("T1=5 T2=8");
  EXPECT_FALSE(fnDoPileAction(0, "Selezionate_Dest_Deck"));
  EXPECT_EQ(fnUndoStepCount(), 0);
  EXPECT_EQ(moves(), 0);
  // Foundation 1 serves as the selection buffer, so a selected card is listed twice, on its own
  // pile and in F1. The removal has to clear both places and put one copy on the discard pile.
  fnSetTestBoard("T1=5 T2=8 F1=5.8");
  EXPECT_TRUE(fnDoPileAction(0, "Selezionate_Dest_Deck"));
  EXPECT_EQ(StockPiles[kDiscardSlot], "005008");
  EXPECT_TRUE(fnIsCardFaceDown(5));
  EXPECT_TRUE(fnIsCardFaceDown(8));
  EXPECT_TRUE(FoundationPiles[0].empty());
  EXPECT_TRUE(TableauPiles[0].empty());
  EXPECT_EQ(moves(), 1);
}

TEST_F(ExecutorTest, RowGameClosesTheRowWithoutDoublingACardFromElsewhere) {
  fnSetTestParams({{41, 1}, {3, 8}});
  // Card 6 is selected from the row and card 9 from the waste; 0 is a gap. Taking 6 out leaves
  // 5.0.0.0.7, and the neighbouring gaps close to one: 005000007.
  fnSetTestBoard("T1=5.0.6.0.7 W=9 F1=6.9");
  EXPECT_TRUE(fnDoPileAction(0, "Selezionate_Dest"));
  const auto seen = cardsOnBoard();
  for (const auto& [code, count] : seen) EXPECT_EQ(count, 1) << code;
  EXPECT_EQ(TableauPiles[0], "005000007");
  EXPECT_EQ(StockPiles[kDiscardSlot], "006009");
}

TEST_F(ExecutorTest, MonteCarloClosesGapsToTheLeftThenFillsFromTheStock) {
  fnSetTestParams({{383, 6}});
  // Cards 3, 5 and 6 slide to piles 2, 3 and 4, then the stock's top card 31 fills pile 5 and 30
  // fills pile 6. The selection in F1 is merely dropped: card 3 stays in play.
  fnSetTestBoard("T1=1 T3=3 T5=5 T6=6 S=30.31 F1=1.3");
  EXPECT_TRUE(fnDoPileAction(0, "Stock_To_Pile_Monte_Carlo"));
  EXPECT_EQ(TableauPiles[1], "003");
  EXPECT_EQ(TableauPiles[2], "005");
  EXPECT_EQ(TableauPiles[3], "006");
  EXPECT_EQ(TableauPiles[4], "031");
  EXPECT_EQ(TableauPiles[5], "030");
  EXPECT_TRUE(FoundationPiles[0].empty());
}

TEST_F(ExecutorTest, MonteCarloClosingIsOneStepAndUndoLeavesThePairRemovedBeforeIt) {
  fnSetTestParams({{383, 4}, {41, 1}});
  fnSetTestBoard("T1=1 T2=14 T3=3 T4=4 S=30.31 F1=1.14");
  ASSERT_TRUE(fnDoPileAction(0, "Selezionate_Dest"));
  const TPileGroup afterRemoval = TableauPiles;
  const int movesAfterRemoval = moves();
  ASSERT_TRUE(fnDoPileAction(0, "Stock_To_Pile_Monte_Carlo"));
  EXPECT_EQ(TableauPiles[0], "003");
  // Removing the pair and closing the gaps are separate steps, so the undo below puts the cards
  // back in their gapped places but leaves 1 and 14 discarded.
  EXPECT_EQ(fnUndoStepCount(), 2);
  EXPECT_EQ(moves(), movesAfterRemoval + 1);
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(TableauPiles, afterRemoval);
  EXPECT_EQ(StockPiles[kStockSlot], "030031");
  EXPECT_EQ(StockPiles[kDiscardSlot], "001014");
}

TEST_F(ExecutorTest, MonteCarloWithNoGapToCloseChangesNothing) {
  fnSetTestParams({{383, 3}});
  // The first board is full. In the second, pile 3 is empty, but no card lies after it to slide
  // left and the stock has none to fill it.
  for (const char* board : {"T1=1 T2=2 T3=3 S=30.31", "T1=1 T2=2 S="}) {
    SCOPED_TRACE(board);
    fnSetTestBoard(board);
    const int before = moves();
    EXPECT_FALSE(fnDoPileAction(0, "Stock_To_Pile_Monte_Carlo"));
    EXPECT_EQ(moves(), before);
    EXPECT_EQ(fnUndoStepCount(), 0);
  }
}
}  // namespace
