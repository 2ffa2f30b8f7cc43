// The arithmetic of the rank games and the geometry of the jump games.
#include <gtest/gtest.h>

#include <ostream>

#include "core/cfg_register.h"
#include "engine/deal/deal.h"
#include "engine/deal/deal_number.h"
#include "engine/legality_fixture.h"
#include "special/arithmetic_games.h"
#include "special/arithmetic_rules.h"
#include "special/special_fixture.h"
#include "support/param_names.h"

namespace {

// One row is a chain of four ranks joined by three operators, with rank 0 standing for an empty
// cell. `result` and `solved` are separate because a chain can reach its target and still not
// count: a lone 12 with target 12 gives 12, unsolved.
struct TChainRow {
  const char* what;
  TOperands ranks;
  TOperators ops;
  int target;
  int result;
  bool solved;
};

// GoogleTest finds this overload by the namespace of the row type, so it must stay beside the
// struct; without it a failing row would print as raw bytes.
void PrintTo(const TChainRow& row, std::ostream* out) { *out << row.what; }

class OperatorChains : public ::testing::TestWithParam<TChainRow> {};

TEST_P(OperatorChains, CombineLeftToRightAndMeetTheTarget) {
  const TChainRow& row = GetParam();
  EXPECT_EQ(fnCombineOperators(row.ranks, row.ops).result, row.result);
  EXPECT_EQ(fnIsOperatorSumSolved(row.ranks, row.ops, row.target), row.solved);
}

// Each operator applies to the running result: 5 * 3 = 15, 15 - 2 = 13, 13 + 4 = 17. In the
// negative row 2 - 9 = -7, and -7 / 2 gives -3, not -4. With the first cell empty, 6 + 6 still
// combines to 12, yet the board is not solved.
const TChainRow kChains[] = {
    {"times minus plus, no precedence", {5, 3, 2, 4}, {opMultiply, opSubtract, opAdd}, 17, 17, true},
    {"division truncates", {7, 2, 0, 0}, {opDivide, opAdd, opAdd}, 3, 3, true},
    {"negative results truncate toward zero", {2, 9, 2, 0}, {opSubtract, opDivide, opAdd}, 1, -3, false},
    {"an empty cell ends the chain", {4, 5, 0, 9}, {opAdd, opAdd, opAdd}, 9, 9, true},
    {"one card alone never solves", {12, 0, 0, 0}, {opAdd, opAdd, opAdd}, 12, 12, false},
    {"an empty board is never solved", {0, 0, 0, 0}, {opAdd, opAdd, opAdd}, 0, 0, false},
    {"cards without a target are not solved", {3, 4, 0, 0}, {opSubtract, opAdd, opAdd}, 0, -1, false},
    {"the chain starts at the first cell", {0, 6, 6, 0}, {opAdd, opAdd, opAdd}, 12, 12, false},
    {"an unknown operator gives 0", {6, 6, 0, 0}, {7, opAdd, opAdd}, 12, 0, false},
    {"the highest target", {13, 11, 1, 0}, {opMultiply, opSubtract, opAdd}, 142, 142, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, OperatorChains, ::testing::ValuesIn(kChains), TNameByWhat());

TEST(ApplyOperator, ZeroOnTheRightGivesZeroWhateverTheOperator) {
  // This also covers division by zero. Since even 9 + 0 gives 0 here, a chain has to stop before
  // an empty cell rather than apply it: 7 / 2 followed by empty cells stays 3. The loop relies on
  // the operators being consecutive values.
  for (int op = opAdd; op <= opDivide; ++op) EXPECT_EQ(fnApplyOperator(9, 0, op), 0) << op;
  // The two ranks are read as tens and units, so 1 and 7 make 17; a missing tens card leaves just
  // the units.
  EXPECT_EQ(fnOperatorTarget(1, 7), 17);
  EXPECT_EQ(fnOperatorTarget(0, 7), 7);
}

struct TDigitsRow {
  const char* what;
  const char* number;
  const char* digits;
  int total;
};

void PrintTo(const TDigitsRow& row, std::ostream* out) { *out << row.what; }

class TargetDigits : public ::testing::TestWithParam<TDigitsRow> {};

TEST_P(TargetDigits, FiveDistinctDigitsAndTheirTotal) {
  const TDigitsRow& row = GetParam();
  const std::string digits = fnBuildTargetDigits(fnNormalizeDealNumber(row.number));
  EXPECT_EQ(digits, row.digits);
  // A digit 0 counts as ten in the total: 35802 gives 3 + 5 + 8 + 10 + 2 = 28.
  EXPECT_EQ(fnTargetTotal(digits), row.total);
}

// A digit already taken is raised by one until a free one is found, so five 1s become 1, 2, 3, 4,
// 5. After 9 comes 0: a second 9 becomes 0, and the digits after it move on to 1, 2 and 3.
const TDigitsRow kDigits[] = {
    {"digits 3, 5, 8, 0, 2 total 28", "0030500800020", "35802", 28},
    {"repeats move on to the next free digit", "1111111111111", "12345", 15},
    {"nine wraps to zero", "0090909090909", "90123", 25},
    {"a short game number is filled with zeros on the left", "12345", "01234", 20},
    {"a one-digit game number", "7", "01234", 20},
    {"an empty game number", "", "01234", 20},
};

INSTANTIATE_TEST_SUITE_P(Rows, TargetDigits, ::testing::ValuesIn(kDigits), TNameByWhat());

TEST(GroupSumsAndMagicSquare, EveryGroupAndLineCounts) {
  const std::array<int, 16> cells{1, 2, 3, 4, 5, 5, 5, 5, 10, 1, 1, 1, 9, 9, 9, 9};
  EXPECT_TRUE(fnGroupSumsHold(cells, {10, 20, 13, 36}));
  EXPECT_FALSE(fnGroupSumsHold(cells, {10, 20, 13, 35}));
  std::array<int, 16> gap = cells;
  // The first group now adds up to 9 and its target below is lowered to 9 as well, so only the
  // empty cell can make the check fail.
  gap[0] = 0;
  EXPECT_FALSE(fnGroupSumsHold(gap, {9, 20, 13, 36}));

  EXPECT_TRUE(fnIsMagicSquare({2, 7, 6, 9, 5, 1, 4, 3, 8}));
  // Only the diagonal from the top right fails: still a magic square here.
  EXPECT_TRUE(fnIsMagicSquare({1, 1, 13, 1, 13, 1, 13, 1, 1}));
  // Rows and columns hold, the diagonal from the top left does not.
  EXPECT_FALSE(fnIsMagicSquare({13, 1, 1, 1, 13, 1, 1, 1, 13}));
  EXPECT_FALSE(fnIsMagicSquare({5, 5, 5, 5, 5, 5, 5, 5, 0}));
}

// Boards of the games: the checks read the cells as the table holds them.
class ArithmeticBoardTest : public TWithSpecialGames<LegalityTest> {};

TEST_F(ArithmeticBoardTest, FiveFoundationsMustAllHoldOneCardTotallingTheTarget) {
  fnSetTestParams({{54, 58}});
  // This deal number yields the digits 35802, so the foundations must total 28.
  fnWriteCfgField(m_DealNumber, "0030500800020");
  int score = 0;
  fnSetTestBoard("F1=3 F2=5 F3=8 F4=10 F5=2");
  EXPECT_TRUE(fnCheckFiveFoundationSum(score));
  EXPECT_EQ(score, 23);
  // The card numbers add up to 28, but card 18 is a Five by rank, and the fourth foundation is
  // empty.
  fnSetTestBoard("F1=3 F2=5 F3=18 F5=2");
  EXPECT_FALSE(fnCheckFiveFoundationSum(score));
  // A failed check still writes the score, replacing the 23 left by the call before.
  EXPECT_EQ(score, -52);
  // All five foundations hold one card, but the total is 27, one short.
  fnSetTestBoard("F1=3 F2=5 F3=8 F4=9 F5=2");
  EXPECT_FALSE(fnCheckFiveFoundationSum(score));
}

TEST_F(ArithmeticBoardTest, GroupSumsAndMagicSquareNeedOneCardInEveryCell) {
  fnSetTestParams({{54, 57}});
  // These four fields serve as the targets of the four groups in order: 4, 8, 12 and 16.
  MainGame.m_PileDirs1 = 4, MainGame.m_PileDirs2 = 8, MainGame.m_TargetSum1 = 12, MainGame.m_TargetSum2 = 16;
  const std::string groups = "T1=1 T2=1 T3=1 T4=1 T5=2 T6=2 T7=2 T8=2 T9=3 T10=3 T11=3 T12=3 T13=4 T14=4 T15=4";
  int score = 0;
  fnSetTestBoard(groups + " T16=4");
  EXPECT_TRUE(fnCheckGroupSums(score));
  EXPECT_EQ(score, 48);
  // Cards 1 and 3 add up to the 4 they replace, so summing whole piles would still reach 16; the
  // cell fails because it holds two cards.
  fnSetTestBoard(groups + " T16=1.3");
  EXPECT_FALSE(fnCheckGroupSums(score));
  EXPECT_EQ(score, -52);

  fnSetTestParams({{54, 81}, {52, 150}});
  fnSetTestBoard("T1=2 T2=7 T3=6 T4=9 T5=5 T6=1 T7=4 T8=3 T9=8");
  EXPECT_TRUE(fnCheckMagicSquare(score));
  EXPECT_EQ(score, 150);
}

TEST_F(ArithmeticBoardTest, CardsInTheFirstEightPilesScoreFiveEach) {
  fnSetTestParams({{54, 82}});
  fnSetTestBoard("T1=1.2.3 T8=4 T9=5.6");
  // Every card in a pile counts, not just the top one: three on pile 1 and one on pile 8 add 20 to
  // -104. The two on pile 9 lie outside the first eight.
  EXPECT_EQ(fnScoreTableauCards(), -104 + 5 * 4);
}

TEST_F(ArithmeticBoardTest, OperatorsLeaveAnUnsolvedBoardAlone) {
  fnSetTestParams({{54, 108}, {383, 11}, {384, 2}});
  fnSetTestBoard("");
  EXPECT_FALSE(fnEvaluateOperators());
  // The operands are piles 8 to 11, not pile 1. With every box at "+" they make 5 + 3 + 2 + 4 =
  // 14, while the reserve asks for 7.
  fnSetTestBoard("T1=9 T8=5 T9=3 T10=2 T11=4 R2=7");
  EXPECT_FALSE(fnEvaluateOperators());
  EXPECT_EQ(TableauPiles[0], "009");
}

TEST_F(ArithmeticBoardTest, ASolvedSumSendsTheWholeTableToTheDiscardPile) {
  fnSetTestParams({{54, 108}, {383, 11}, {384, 2}});
  // A card left in the stock keeps the game from ending.
  fnSetTestBoard("T1=9 T8=5 T9=3 T10=2 T11=4 R1=1 R2=7 S=20");
  fnPlaceOperatorBoxes(1);
  // A click evaluates the sum by itself. Here 5 * 3 + 2 + 4 = 21 misses the target 17, so nothing
  // is discarded yet.
  fnOperatorBoxClick(0, opMultiply);
  EXPECT_TRUE(StockPiles[kDiscardSlot].empty());
  // Now 5 * 3 - 2 + 4 = 17 meets the target, the third box still being "+".
  fnOperatorBoxClick(1, opSubtract);
  // Piles keep three characters per card. The seven are pile 1, the four operands and the two
  // reserve cards; the stock card stays out.
  EXPECT_EQ(StockPiles[kDiscardSlot].size(), 7u * 3);
  EXPECT_TRUE(TableauPiles[0].empty());
  EXPECT_TRUE(ReservePiles[0].empty());
  // A solved sum puts every box back to "+".
  EXPECT_EQ(fnCurrentOperators(), (TOperators{opAdd, opAdd, opAdd}));
}

struct TJumpRow {
  const char* what;
  bool diamond;
  const char* board;
  int from;  // cell from 0
  int to;
  int over;  // -1: no jump
};

void PrintTo(const TJumpRow& row, std::ostream* out) { *out << row.what; }

// The base already brings in GoogleTest's Test class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class JumpGeometry : public TWithSpecialGames<LegalityTest>, public ::testing::WithParamInterface<TJumpRow> {};

TEST_P(JumpGeometry, TheCellJumpedOver) {
  const TJumpRow& row = GetParam();
  fnSetTestParams({{30, 7}, {54, row.diamond ? 102 : 0}});
  fnSetTestBoard(row.board);
  // No row expects -2, so a hook that reports a jump without setting the cell fails the comparison
  // below.
  int over = -2;
  TSpecialGameHooks& hooks = fnSpecialGames();
  // The hooks take the starting cell counted from 1 but the target cell, and the cell they report,
  // from 0.
  const bool found = row.diamond ? hooks.findJumpedCellDiamond(row.from + 1, row.to, over)
                                 : hooks.findJumpedCell(row.from + 1, row.to, over);
  EXPECT_EQ(found, row.over >= 0);
  if (found) {
    EXPECT_EQ(over, row.over);
  }
}

// Every cell holds a card; the rows say which are empty where it matters.
constexpr const char* kFullGrid =
    "T1=1 T2=2 T3=3 T4=4 T5=5 T6=6 T7=7 T8=8 T9=9 T10=10 T11=11 T12=12 T13=13 T14=14 T15=15 T16=16 T17=17";

// The grid is seven wide, so a cell is row * 7 + column: 2 to 16 is two rows down in column 2,
// over 9, while 5 to 7 crosses a row's end. On the full board the landing cell is occupied too, so
// these hooks judge only the geometry and the card jumped over.
const TJumpRow kJumps[] = {
    {"grid: no wrap from row 0 to row 1", false, kFullGrid, 5, 7, -1},
    {"grid: along row 1", false, kFullGrid, 7, 9, 8},
    {"grid: leftwards along a row", false, kFullGrid, 13, 11, 12},
    {"grid: down a column", false, kFullGrid, 2, 16, 9},
    {"grid: up a column", false, kFullGrid, 16, 2, 9},
    {"grid: over an empty cell", false, "T8=8 T10=10", 7, 9, -1},
    {"grid: no diagonal jumps", false, kFullGrid, 0, 16, -1},
    {"grid: three apart is no jump", false, kFullGrid, 0, 3, -1},
    {"diamond: along row 2", true, kFullGrid, 1, 3, 2},
    {"diamond: along row 4", true, kFullGrid, 8, 10, 9},
    {"diamond: along row 3", true, kFullGrid, 5, 7, 6},
    {"diamond: top to row 3", true, kFullGrid, 0, 5, 2},
    {"diamond: bottom to row 3", true, kFullGrid, 12, 7, 10},
    {"diamond: rows one apart", true, kFullGrid, 0, 4, -1},
    {"diamond: rows three apart", true, kFullGrid, 1, 12, -1},
    {"diamond: two rows apart off the table", true, kFullGrid, 1, 10, -1},
    {"diamond: over an empty cell", true, "T1=1 T6=6", 0, 5, -1},
};

INSTANTIATE_TEST_SUITE_P(Rows, JumpGeometry, ::testing::ValuesIn(kJumps), TNameByWhat());

}  // namespace
