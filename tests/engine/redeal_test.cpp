/*
 * Presses the stock through fnDoPileAction and checks what a redeal does to the piles, the pass
 * count, the undo history and the move count. Parameter 17 picks the redeal method and 16 the
 * passes allowed, -1 for no limit. Each test sets the parameters, then the board, then
 * m_bStockPressed, which is set again before every press. The last tests call the after-move rules
 * directly, without a press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/card_codes.h"
#include "engine/play/after_move_rules.h"
#include "engine/play/pile_action.h"
#include "engine/board/pile_string.h"
#include "engine/deal/redeal.h"
#include "engine/board/seq_lists.h"
#include "engine_test_support.h"
#include "executor_fixture.h"
#include "support/param_names.h"

namespace {
TEST(RedealOrderTest, TheFixedReorderings) {
  // The input is 1 to 10, so each expected value is also the place its card came from: the sixth
  // card goes first, the ninth second.
  EXPECT_EQ(fnRedealReorder({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), (std::vector<int>{6, 9, 1, 4, 2, 7, 3, 10, 5, 8}));
  EXPECT_EQ(fnRedealReorder({7}), std::vector<int>{7});
  EXPECT_TRUE(fnRedealReorder({}).empty());
  // A plain TEST has no fixture to prepare the board, so the stock group gets its size here before
  // kStockSlot is used, and is emptied again at the end.
  StockPiles.assign(kStockGroupSize, {});
  StockPiles[kStockSlot] = fnPileOfCodes({1, 2, 3, 4, 5, 6});
  fnRemixStock();
  EXPECT_EQ(StockPiles[kStockSlot], fnPileOfCodes({4, 1, 2, 3, 5, 6}));
  StockPiles.assign(kStockGroupSize, {});
}

// A board dealt from a seed: eight tableau piles, three reserves and the
// waste, with the stock empty, as a redeal finds it.
void dealSeed(unsigned seed) {
  std::vector<int> cards(52);
  std::iota(cards.begin(), cards.end(), 1);
  std::mt19937 random(seed);
  // The standard fixes the numbers mt19937 yields but not how std::shuffle uses them, so a seed
  // may deal another board with another library. Tests on this deal can only check what holds for
  // any order.
  std::shuffle(cards.begin(), cards.end(), random);
  fnInitBoard();
  size_t next = 0;
  // The eight piles get 1, 2, 3, 4, 5, 1, 2 and 3 cards, 21 in all. Three more go to the reserves
  // and the last 28 to the waste.
  for (int t = 0; t < 8; ++t)
    for (int k = 0; k <= t % 5; ++k) fnAddCardToPile(TableauPiles, t, cards[next++], k % 2 ? "1" : "0");
  for (int r = 0; r < 3; ++r) fnAddCardToPile(ReservePiles, r, cards[next++], "1");
  while (next < 52) fnAddCardToPile(StockPiles, kWasteSlot, cards[next++], "1");
}

class RedealMethodTest : public ExecutorTest, public ::testing::WithParamInterface<int> {};

TEST_P(RedealMethodTest, NoCardIsLostOrDoubled) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    fnSetTestParams({{17, GetParam()}, {16, -1}, {24, 1}, {382, 4}, {383, 8}, {384, 3}, {390, 4}, {430, 1}});
    dealSeed(seed);
    MainGame.m_PassesMade = 2;
    MainGame.m_bStockPressed = 1;
    fnClearUndoHistory();
    fnDoPileAction(0, "Mazzo_Vis");
    const auto seen = cardsOnBoard();
    // The size counts distinct codes, so a lost card lowers it, but a doubled one shows only in
    // the counts checked next.
    EXPECT_EQ(seen.size(), 52u) << "seed " << seed;
    for (const auto& [code, count] : seen) EXPECT_EQ(count, 1) << "card " << code << " seed " << seed;
  }
}

// Range leaves out its end, so this runs methods 1 to 30.
INSTANTIATE_TEST_SUITE_P(Methods, RedealMethodTest, ::testing::Range(1, 31),
                         [](const auto& info) { return "Method" + std::to_string(info.param); });

TEST_F(ExecutorTest, ARedealIsOneStepWithItsPassAndMark) {
  fnSetTestParams({{17, 2}, {16, 3}, {383, 2}, {390, 2}, {430, 2}});
  fnSetTestBoard("T1=1.2 T2=3.4");
  MainGame.m_bStockPressed = 1;
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  // The count stands at 1 before any redeal, as the refused redeal in the next test shows, so one
  // redeal makes it 2.
  EXPECT_EQ(MainGame.m_PassesMade, 2);
  EXPECT_EQ(fnUndoStepCount(), 1);
  EXPECT_EQ(UndoSeqList, "003,");
  EXPECT_EQ(fnPilePositionCount(TableauPiles[0]) + fnPilePositionCount(TableauPiles[1]), 4);
  EXPECT_EQ(moves(), 1);
}

TEST_F(ExecutorTest, Method19WithOnePileLeftIsRefusedWithoutATrace) {
  TMessageCapture capture;
  fnSetTestParams({{17, 19}, {16, -1}, {383, 8}});
  fnSetTestBoard("T3=1.2");
  // One undo step and a filled redo stock are in place before the press, so the checks below would
  // show a refusal that left its own step or dropped the redo.
  fnPushUndoSnapshot(true, true);
  fnPushUndoSnapshot(false, false);
  const std::string marks = UndoSeqList;
  MainGame.m_bStockPressed = 1;
  EXPECT_FALSE(fnDoPileAction(0, "Mazzo_Vis"));
  ASSERT_EQ(capture.messages.shown.size(), 1u);
  EXPECT_EQ(capture.messages.shown[0], "Only one pile left.  There are no more redeals.");
  EXPECT_EQ(MainGame.m_PassesMade, 1);
  EXPECT_EQ(fnUndoStepCount(), 1);
  EXPECT_EQ(UndoSeqList, marks);
  EXPECT_EQ(moves(), 0);
  EXPECT_FALSE(RedoStock.empty());
}

TEST_F(ExecutorTest, Method19MovesTopCardsAlongTheRowByTheRedealCount) {
  fnSetTestParams({{17, 19}, {16, -1}, {383, 8}});
  fnSetTestBoard("T1=1 T2=2 T3=3");
  MainGame.m_bStockPressed = 1;
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  EXPECT_EQ(StateInts[siRedealCount], 1);
  // Odd count: the top of pile 1 onto 2, then the top of 2 onto 3, and so on.
  EXPECT_TRUE(TableauPiles[0].empty());
  // Each step works on the piles as the step before left them. Card 1 lands on pile 2, is then its
  // top card, moves on to pile 3 and so travels to pile 8, while 2 and 3 stay where they were.
  EXPECT_EQ(TableauPiles[1], "002");
  EXPECT_EQ(TableauPiles[2], "003");
  EXPECT_EQ(TableauPiles[7], "001");
}

TEST_F(ExecutorTest, Method13StartsWithPileOneOnTheFirstRedeal) {
  fnSetTestParams({{17, 13}, {16, -1}, {383, 3}});
  fnSetTestBoard("T1=1.2.3 T2=4 T3=5");
  MainGame.m_bStockPressed = 1;
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  // Pile text has three digits a card, bottom first. Pile 1 keeps its top card 3, then the cards
  // under it are dealt: 1 back to pile 1, 2 onto the 4, and none is left for pile 3.
  EXPECT_EQ(TableauPiles[0], "003001");
  EXPECT_EQ(TableauPiles[1], "004002");
  EXPECT_EQ(TableauPiles[2], "005");
}

TEST_F(ExecutorTest, Method20OnlyOnce) {
  fnSetTestParams({{17, 20}, {16, -1}, {384, 8}});
  fnSetTestBoard("W=1.2.3");
  MainGame.m_bStockPressed = 1;
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  EXPECT_EQ(ReservePiles[0], "001");
  EXPECT_EQ(ReservePiles[2], "003");
  // A new board does not give the method a second turn: card 4 stays on the waste after another
  // press.
  fnSetTestBoard("W=4");
  MainGame.m_bStockPressed = 1;
  fnDoPileAction(0, "Mazzo_Vis");
  EXPECT_EQ(StockPiles[kWasteSlot], "004");
}

TEST_F(ExecutorTest, Method8KeepsTheRunFromTheTwoAndRefillsTheRow) {
  fnSetTestParams({{17, 8}, {16, -1}, {383, 2}, {390, 6}});
  fnSetTestBoard("T1=41.42.43.9.10.11 T2=50.51");
  MainGame.m_bStockPressed = 1;
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  const std::vector<int> row = fnPileCodes(TableauPiles[0]);
  ASSERT_EQ(row.size(), 6u);
  // 41, 42 and 43 are the Two, Three and Four of one suit, so they stay. The gap takes the fourth
  // place and two gathered cards fill the row up to the six of parameter 390.
  EXPECT_EQ((std::vector<int>{row[0], row[1], row[2], row[3]}), (std::vector<int>{41, 42, 43, 0}));
  // Six and two cards were set out and a gap is no card, so eight means that the cards without a
  // place in a row were kept too.
  EXPECT_EQ(cardsOnBoard().size(), 8u);
}

TEST_F(ExecutorTest, Method6InterleavesTheWasteAndPlaysTheAces) {
  fnSetTestParams({{17, 6}, {16, -1}, {382, 4}, {383, 2}, {390, 3}, {430, 3}});
  fnSetTestBoard("T1=2.3 T2=15 W=1.4 S=30");
  MainGame.m_bStockPressed = 1;
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  // Gathered 3 2 15; the waste's 1 and 4 go in at places 0 and 3: 1 3 2 4 15,
  // reordered 2 1 3 4 15; the Ace comes first and leaves for foundation 1.
  EXPECT_EQ(FoundationPiles[0], "001");
  EXPECT_EQ(TableauPiles[0], "002003004");
  EXPECT_EQ(TableauPiles[1], "015");
  EXPECT_EQ(StockPiles[kWasteSlot], "");
  EXPECT_EQ(StockPiles[kStockSlot], "030");
}

// Past 54 cards the new order has no room: its last cards wait on the waste.
TEST_F(ExecutorTest, Method6KeepsFiftyFourCardsAndLeavesTheRestOnTheWaste) {
  // Pile 1 may take 60 cards, so its deal count is not what holds any back.
  fnSetTestParams({{17, 6}, {16, -1}, {382, 4}, {383, 1}, {390, 60}, {430, 60}});
  std::vector<int> pile;
  // Codes 2 to 55 without the Aces 14, 27, 40 and 53 make 50 cards. With the six on the waste that
  // is 56, two more than the order holds, and no Ace leaves for a foundation to change the sum.
  for (int code = 2; pile.size() < 50; ++code)
    if (fnCardRank(code) != 1) pile.push_back(code);
  fnSetTestBoard("W=56.57.58.59.60.61");
  TableauPiles[0] = fnPileOfCodes(pile);
  MainGame.m_bStockPressed = 1;
  EXPECT_TRUE(fnDoPileAction(0, "Mazzo_Vis"));
  EXPECT_EQ(fnPileCodes(TableauPiles[0]),
            (std::vector<int>{31, 28, 21, 18, 11, 8,  2,  56, 58, 59, 61, 42, 35, 32, 23, 19, 10, 6,
                              55, 52, 60, 44, 36, 30, 20, 15, 4,  54, 47, 43, 33, 25, 12, 5,  57, 49,
                              38, 29, 13, 3,  51, 46, 26, 17, 50, 41, 16, 48, 22, 45, 7,  39, 37, 9}));
  // Both leftover cards come from the tableau pile; the six that lay on the waste all found a
  // place in the new order.
  EXPECT_EQ(StockPiles[kWasteSlot], fnPileOfCodes({24, 34}));
}

struct TRunCase {
  int startRule;
  bool descendingFromTop;  // King on top down to the Ace
  bool sevenFaceDown;
  // True when all 13 cards go to foundation 1, false when none does.
  bool moves;
};

void PrintTo(const TRunCase& c, std::ostream* out) {
  *out << "rule " << c.startRule << (c.descendingFromTop ? ", King on top" : ", Ace on top")
       << (c.sevenFaceDown ? ", Seven face down" : "");
}

class CompletedRunTest : public ExecutorTest, public ::testing::WithParamInterface<TRunCase> {};

TEST_P(CompletedRunTest, ThirteenInOrderFromTheTopGoToTheFoundation) {
  const TRunCase& c = GetParam();
  fnSetTestParams({{55, c.startRule}, {382, 1}});
  std::string pile = "T1=20";
  // Card 20 lies under the run. With the King on top the ranks are added from 1 up to 13,
  // otherwise from 13 down to 1.
  for (int k = 0; k < 13; ++k) pile += "." + std::to_string(S(c.descendingFromTop ? k + 1 : 13 - k));
  fnSetTestBoard(pile);
  if (c.sevenFaceDown) fnSetCardFace(CardTable, S(7), "0");
  fnMoveCompletedRunToFoundation(0);
  EXPECT_EQ(fnPilePositionCount(FoundationPiles[0]), c.moves ? 13 : 0);
  // Comparing two truth values covers both outcomes: card 20 is left alone exactly when the run
  // has moved.
  EXPECT_EQ(TableauPiles[0] == "020", c.moves);
}

// Rule 83 takes a run with the Ace on top, rule 95 one with the King on top. Rule 1 moves nothing,
// even for a complete run.
const TRunCase kRuns[] = {
    {83, false, false, true},
    {83, false, true, false},
    {95, true, false, true},
    {95, false, false, false},
    // Rule 99 asks the whole pile to be one run; the card under the King breaks it.
    {99, false, false, false},
    {1, false, false, false},
};
INSTANTIATE_TEST_SUITE_P(Rules, CompletedRunTest, ::testing::ValuesIn(kRuns), [](const auto& info) {
  const TRunCase& c = info.param;
  return "Rule" + std::to_string(c.startRule) + (c.descendingFromTop ? "KingOnTop" : "AceOnTop") +
         (c.sevenFaceDown ? "SevenFaceDown" : "");
});

TEST_F(ExecutorTest, NoFreeRunFoundationMovesNothing) {
  fnSetTestParams({{55, 83}, {382, 1}});
  std::string pile = "T1=13";
  for (int rank = 12; rank >= 1; --rank) pile += "." + std::to_string(rank);
  // The run is one that rule 83 would take, but the single foundation in use already holds card
  // 40.
  fnSetTestBoard(pile + " F1=40");
  fnMoveCompletedRunToFoundation(0);
  EXPECT_EQ(FoundationPiles[0], "040");
}

TEST_F(ExecutorTest, TrailingGapsAreCutInnerGapsStay) {
  fnSetTestBoard("T1=12.0.34.0.0 T2=0");
  fnStripTrailingGaps();
  EXPECT_EQ(TableauPiles[0], "012000034");
  EXPECT_TRUE(TableauPiles[1].empty());
}

TEST_F(ExecutorTest, TurnDownCountsAndTurnsEveryFaceUpCard) {
  fnSetTestBoard("T1=1.2 T2=3");
  const int before = MainGame.m_TurnDownCount;
  fnTurnTableauCardsDown();
  // The count goes up by 1 for the call, not by 3 for the cards turned.
  EXPECT_EQ(MainGame.m_TurnDownCount, before + 1);
  for (int card : {1, 2, 3}) EXPECT_TRUE(fnIsCardFaceDown(card));
}
}  // namespace
