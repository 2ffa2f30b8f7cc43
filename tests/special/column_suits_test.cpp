// The one row laid eight to a line, each column with its own suit: which
// column a card stands in, which exchanges are allowed, and how the row
// closes up behind a card that leaves.
#include <ostream>
#include <string>

#include "special/column_suits.h"

#include "engine/legality_fixture.h"

namespace {

// Cards 1..n of the row as the codes n, with a gap after every card.
TRowCodes rowOf(int cards) {
  TRowCodes row;
  for (int code = 1; code <= cards; ++code) row.insert(row.end(), {code, 0});
  return row;
}

TEST(ColumnSuitsTest, ColumnsRunLeftToRightThenBack) {
  const TRowCodes row = rowOf(20);
  const struct { int card, column; } cases[] = {{1, 1}, {8, 8}, {9, 8}, {10, 7}, {16, 1}, {17, 1}, {20, 4}, {21, -1}};
  for (const auto& c : cases) EXPECT_EQ(fnRowColumnOf(row, c.card), c.column) << "card " << c.card;
  EXPECT_EQ(fnRowCardAt(row, 9), 9) << "gaps are not counted";
  EXPECT_EQ(fnRowCardAt(row, 21), 0);
}

// An exchange: the row, the card dragged and the card it is dropped on (by
// its number in the row), and the answer. Columns 1..8 take hearts,
// diamonds, clubs and spades, twice over.
struct TSwapCase {
  const char* name;
  TRowCodes row;
  int card;
  int onto;
  bool allowed;
};

void PrintTo(const TSwapCase& c, std::ostream* out) { *out << c.name; }

class ColumnSwapTest : public ::testing::TestWithParam<TSwapCase> {};

TEST_P(ColumnSwapTest, BothCardsMustLandInAColumnOfTheirSuit) {
  const TColumnSuits suits{-1, 0, 1, 2, 3, 0, 1, 2, 3};
  const TSwapCase& c = GetParam();
  EXPECT_EQ(fnCanSwapColumnCards(c.row, suits, c.card, c.onto), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ColumnSwapTest,
    ::testing::Values(TSwapCase{"neighbours that suit each other's column", {D(5), 0, H(7)}, D(5), 2, true},
                      TSwapCase{"only the dragged card would fit", {D(5), 0, C(7)}, D(5), 2, false},
                      TSwapCase{"only the other card would fit", {S(5), 0, H(7)}, S(5), 2, false},
                      TSwapCase{"a card onto itself", {D(5), 0, H(7)}, D(5), 1, false},
                      TSwapCase{"no card at that number", {D(5), 0, H(7)}, D(5), 3, false},
                      TSwapCase{"the second line runs back: its first card is in column 8",
                                {S(2), C(1), C(2), C(3), C(4), C(5), C(6), C(7), H(2)},
                                S(2),
                                9,
                                true}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(ColumnSuitsTest, TheRowClosesUpBehindACardThatLeaves) {
  const TRowCodes row{H(1), 0, H(2), 0, H(3)};
  EXPECT_EQ(fnRowWithoutCard(row, H(1)), (TRowCodes{H(2), 0, H(3)})) << "the first card takes the gap after it";
  EXPECT_EQ(fnRowWithoutCard(row, H(2)), (TRowCodes{H(1), 0, H(3)}));
  EXPECT_EQ(fnRowWithoutCard(row, H(3)), (TRowCodes{H(1), 0, H(2)}));
  EXPECT_EQ(fnRowWithoutCard({H(4)}, H(4)), TRowCodes{});
  EXPECT_EQ(fnRowWithoutCard(row, S(9)), row);
}

TEST(ColumnSuitsTest, OrderInTheRow) {
  const TRowCodes row{H(1), 0, H(2), 0, H(3)};
  EXPECT_TRUE(fnIsBeforeInRow(row, H(3), H(1)));
  EXPECT_FALSE(fnIsBeforeInRow(row, H(1), H(3)));
  EXPECT_TRUE(fnIsBeforeInRow(row, H(1), S(9))) << "a card not in the row stands before the first";
}

}  // namespace
