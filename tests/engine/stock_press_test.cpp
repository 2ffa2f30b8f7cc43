// The press on the stock: which actions the rules choose, and that a deal of
// several cards is one move and one undo step.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/state.h"
#include "engine/board/pile_string.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "engine/play/undo_redo.h"
#include "engine/play/stock_actions.h"
#include "engine/play/stock_press.h"
#include "engine_test_support.h"
#include "executor_fixture.h"

namespace {

// One press and its release on a given board. The case's params follow the shared ones, so a case
// can replace a default, as {383, 8} does for the number of tableau piles.
struct TPressCase {
  const char* name;
  TParamList params;
  const char* board;
  // What fnPressStockPile returns, which is not the same as whether cards moved: the last deal
  // with value 14 returns false although it deals five cards.
  bool result;
  const char* piles;  // cards of tableau piles 1 to 3 and reserves 1 to 2 after the press
  // Moves and undo steps are counted apart: a row plus a deal to the reserves is two moves in one
  // step, and a redeal under parameter 17 is a step without a move.
  int moves;
  int undoSteps;
};

// Gives one digit per pile, such as 222/11. Wider layouts are seen only in part: a row of eight
// piles still reads 111/00.
std::string pileCounts() {
  std::string counts;
  for (int t = 0; t < 3; ++t) counts += std::to_string(fnPilePositionCount(TableauPiles[static_cast<size_t>(t)]));
  counts += "/";
  for (int r = 0; r < 2; ++r) counts += std::to_string(fnPilePositionCount(ReservePiles[static_cast<size_t>(r)]));
  return counts;
}

void PrintTo(const TPressCase& c, std::ostream* out) { *out << c.name; }

class StockPressTest : public ExecutorTest, public ::testing::WithParamInterface<TPressCase> {};

TEST_P(StockPressTest, ThePressDealsAsTheRulesSayInOneStep) {
  const TPressCase& c = GetParam();
  // The defaults are three tableau piles, two reserves, one card a turn and no limit on passes.
  TParamList params = {{383, 3}, {384, 2}, {24, 1}, {16, -1}};
  params.insert(params.end(), c.params.begin(), c.params.end());
  fnSetTestParams(params);
  fnSetTestBoard(c.board);
  EXPECT_EQ(fnPressStockPile(), c.result);
  // A press on an empty stock only marks it, and the waste turns back here. After a press that
  // dealt cards, the release must add no move or step.
  fnReleasePressedStock();
  EXPECT_EQ(pileCounts(), c.piles);
  EXPECT_EQ(moves(), c.moves);
  EXPECT_EQ(fnUndoStepCount(), c.undoSteps);
  EXPECT_EQ(MainGame.m_bStockPressed, 0);
}

// Two cases worked through. TopUpThenTurn has seven stock cards: pile 1 is full, pile 2 takes two
// and pile 3 takes three, which leaves two, and one of those turns to the waste. With value 14 and
// five tableau piles, six stock cards outnumber the piles and make a row; five do not, so one goes
// to pile 1 and four to the reserves, giving five moves.
const TPressCase kPresses[] = {
    {"RowToEveryPile", {{295, 1}, {296, 1}, {297, 1}}, "S=30.31.32.33 T1=1 T2=2 T3=3", true, "222/00", 1, 1},
    {"RowOnlyWithoutGaps", {{295, 2}, {296, 2}, {297, 2}}, "S=30.31.32 T1=1 T3=3", false, "101/00", 0, 0},
    {"RowAndReservesOneStepTwoMoves",
     {{295, 1}, {296, 1}, {297, 1}, {351, 5}, {352, 5}},
     "S=30.31.32.33.34.35 T1=1 T2=2 T3=3",
     true,
     "222/11",
     2,
     1},
    {"ThreeCardsToOneReserve", {{351, 4}}, "S=30.31.32.33", true, "000/30", 1, 1},
    {"FourToEachMarkedPile", {{295, 8}, {296, 8}}, "S=30.31.32.33.34.35.36.37.38", true, "440/00", 1, 1},
    {"OneCardToEveryPile", {{295, 11}, {296, 11}, {297, 11}}, "S=30.31.32.33", true, "111/00", 1, 1},
    {"TheLastCardAloneStillCountsAMove", {{295, 11}, {296, 11}, {297, 11}}, "S=30", true, "100/00", 1, 1},
    {"RedealWhenTheStockIsEmpty", {{17, 1}}, "W=1.2", true, "000/00", 0, 1},
    {"TurnToTheWaste", {{11, 1}}, "S=1.2.3", true, "000/00", 1, 1},
    {"NoTurnWhileTheWasteHoldsACard", {{11, 1}, {18, 1}}, "S=1.2 W=3", false, "000/00", 0, 0},
    {"TheEmptyStockTurnsTheWasteBackOnTheRelease", {{11, 1}}, "W=1.2.3", true, "000/00", 1, 1},
    // Deal value 3: eight cards left make the last row, fewer or more go to the reserves twice.
    {"EightCardsLeftMakeTheLastRow", {{351, 3}, {352, 3}}, "S=30.31.32.33.34.35.36.37", true, "111/00", 1, 1},
    {"OtherwiseTwoDealsToTheReserves", {{351, 3}, {352, 3}}, "S=30.31.32.33.34", true, "000/22", 2, 2},
    // Deal value 9: piles below three cards are topped up, then the stock turns; one step, one move.
    {"TopUpThenTurn",
     {{11, 1}, {295, 9}, {296, 9}, {297, 9}},
     "S=30.31.32.33.34.35.36 T1=1.2.3 T2=4",
     true,
     "333/00",
     1,
     1},
    {"TopUpWithFullPilesIsATurn",
     {{11, 1}, {295, 9}, {296, 9}, {297, 9}},
     "S=30.31 T1=1.2.3 T2=4.5.6 T3=7.8.9",
     true,
     "333/00",
     1,
     1},
    // Deal value 10: the first press deals one card to each of piles 1 to 8.
    {"RowOfEightFirstRow",
     {{383, 8}, {295, 10}, {296, 10}, {297, 10}, {298, 10}, {299, 10}, {300, 10}, {301, 10}, {302, 10}},
     "S=30.31.32.33.34.35.36.37.38",
     true,
     "111/00",
     1,
     1},
    // Deal value 14: a row while the stock outnumbers the piles; the last
    // deal feeds the first piles and four reserves, one step, a move each.
    {"LastDealToReservesARowWhileTheStockLasts",
     {{383, 5}, {384, 4}, {295, 14}, {296, 14}, {297, 14}, {298, 14}, {299, 14}, {351, 14}, {354, 14}},
     "S=30.31.32.33.34.35",
     true,
     "111/00",
     1,
     1},
    {"LastDealToReservesTheLastDeal",
     {{383, 5},
      {384, 4},
      {295, 14},
      {296, 14},
      {297, 14},
      {298, 14},
      {299, 14},
      {351, 14},
      {352, 14},
      {353, 14},
      {354, 14}},
     "S=30.31.32.33.34",
     false,
     "100/11",
     5,
     1},
    // Deal value 16: five empty reserves get a card each; one step, five moves.
    {"FiveEmptyReservesEachGetACard",
     {{384, 5}, {351, 16}, {352, 16}, {353, 16}, {354, 16}, {355, 16}},
     "S=30.31.32.33.34.35",
     true,
     "000/11",
     5,
     1},
    {"FiveReservesWaitUntilAllAreEmpty",
     {{384, 5}, {351, 16}, {352, 16}, {353, 16}, {354, 16}, {355, 16}},
     "S=30.31.32.33.34.35 R3=1",
     false,
     "000/00",
     0,
     0},
};
INSTANTIATE_TEST_SUITE_P(Rules, StockPressTest, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExecutorTest, AMergedDealIsUndoneByOneUndo) {
  fnSetTestParams({{383, 3}, {295, 11}, {296, 11}, {297, 11}});
  fnSetTestBoard("S=30.31.32.33 T1=1");
  ASSERT_TRUE(fnPressStockPile());
  // The row put a card on all three piles, yet one undo brings the four stock cards back. The
  // second undo fails because the deal left no further step behind.
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(pileCounts(), "100/00");
  EXPECT_EQ(fnPilePositionCount(StockPiles[kStockSlot]), 4);
  EXPECT_FALSE(fnUndoRedo(1));
}

TEST_F(ExecutorTest, TheDealPressesCountTheirRowsAndMarkTheStep) {
  fnSetTestParams({{383, 3}, {295, 11}, {296, 11}, {297, 11}});
  fnSetTestBoard("S=30.31.32.33.34.35");
  ASSERT_TRUE(fnPressStockPile());
  ASSERT_TRUE(fnPressStockPile());
  EXPECT_EQ(StateInts[siRedealCount], 2);
  // Each row leaves its own mark in the sequence list, so two presses give two marks, in line with
  // the counter.
  EXPECT_EQ(fnSeqListCountCode(1, kMarkRedealCount), 2);
}

TEST_F(ExecutorTest, AHintDealsNothingAndCountsNothing) {
  fnSetTestParams({{383, 3}, {295, 11}, {296, 11}, {297, 11}});
  fnSetTestBoard("S=30.31.32.33");
  // With the tutor state set, the press works out a hint: it must leave the piles, the moves, the
  // undo history and the row counter untouched.
  MainGame.m_TutorState = 1;
  fnPressStockPile();
  EXPECT_EQ(pileCounts(), "000/00");
  EXPECT_EQ(moves(), 0);
  EXPECT_EQ(fnUndoStepCount(), 0);
  EXPECT_EQ(StateInts[siRedealCount], 0);
}

TEST_F(ExecutorTest, DraggingOffThePressedStockTurnsNothingOnTheRelease) {
  fnSetTestParams({{11, 1}, {24, 1}, {16, -1}});
  fnSetTestBoard("W=1.2.3");
  fnPressStockPile();
  // Without this check the test would also pass if the press had never marked the stock.
  ASSERT_EQ(MainGame.m_bStockPressed, 1);
  // Clearing the mark is what dragging off the stock amounts to; the release then finds no press
  // to finish and leaves the waste alone.
  MainGame.m_bStockPressed = 0;
  fnReleasePressedStock();
  EXPECT_EQ(StockPiles[kWasteSlot], "001002003");
  EXPECT_EQ(fnUndoStepCount(), 0);
}

TEST_F(ExecutorTest, TheThirdRowOfEightGoesToPiles17To24AndIsMarked) {
  TParamList params = {{383, 24}};
  // Deal values of tableau piles lie side by side from parameter 295, so pile 24 has 318.
  for (int pile = 0; pile < 24; ++pile) params.push_back({295 + pile, 10});
  fnSetTestParams(params);
  fnSetTestBoard("S=30.31.32.33.34.35.36.37.38.39");
  // The counter picks the group of eight piles: after two rows the next starts at pile 2 * 8 + 1 =
  // 17. Eight of the ten cards are dealt.
  StateInts[siRedealCount] = 2;
  ASSERT_TRUE(fnPressStockPile());
  for (int pile = 1; pile <= 24; ++pile)
    EXPECT_EQ(fnPilePositionCount(TableauPiles[static_cast<size_t>(pile - 1)]), pile >= 17 ? 1 : 0) << pile;
  EXPECT_EQ(StateInts[siRedealCount], 3);
  // There is one mark although the counter reads 3, because the first two rows were set by hand
  // and not dealt.
  EXPECT_EQ(fnSeqListCountCode(1, kMarkRedealCount), 1);
  EXPECT_EQ(fnUndoStepCount(), 1);
  EXPECT_EQ(moves(), 1);
}

TEST_F(ExecutorTest, DealValue15DealsThreeMarkedRowsThenTurns) {
  fnSetTestParams({{383, 3}, {11, 1}, {24, 1}, {16, -1}, {295, 15}, {296, 15}, {297, 15}});
  // Twelve cards: three rows of three use nine and leave three. Those would be enough for a fourth
  // row, so it is the number of rows dealt, not a short stock, that ends the dealing.
  fnSetTestBoard("S=30.31.32.33.34.35.36.37.38.39.40.41");
  for (int press = 0; press < 3; ++press) ASSERT_TRUE(fnPressStockPile()) << press;
  EXPECT_EQ(pileCounts(), "333/00");
  EXPECT_EQ(fnSeqListCountCode(1, kMarkRedealCount), 3);
  // Turning is allowed by parameter 11, but no card may reach the waste while rows are still due.
  EXPECT_TRUE(StockPiles[kWasteSlot].empty());
  ASSERT_TRUE(fnPressStockPile());
  fnReleasePressedStock();
  EXPECT_EQ(pileCounts(), "333/00");
  EXPECT_EQ(fnPilePositionCount(StockPiles[kWasteSlot]), 1);
}

TEST_F(ExecutorTest, FiveReservesHoldingACardAskToPlayThemFirst) {
  THeadlessMessages messages;
  fnSetMessageService(&messages);
  fnSetTestParams({{384, 5}, {351, 16}, {355, 16}});
  // A single card in the last of the five reserves is enough to hold back the whole deal.
  fnSetTestBoard("S=30.31.32.33.34.35 R5=1");
  EXPECT_FALSE(fnPressStockPile());
  // The service is a local object, so it is unregistered before the test ends. The check above is
  // an EXPECT, which does not return on failure, so this line is reached either way.
  fnSetMessageService(nullptr);
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{"You must play all the cards from the Reserve piles before dealing."});
  // The refusal comes before any card leaves the stock.
  EXPECT_EQ(fnPilePositionCount(StockPiles[kStockSlot]), 6);
}

}  // namespace
