// Poker hands and the score of the poker square's grid.
#include "special/poker_hands.h"

#include <gtest/gtest.h>

#include "engine/legality_fixture.h"

namespace {

// Checks a five-card hand evaluator against a table of hands, then a scorer that adds up the
// finished lines of a five by five grid. The grid tests share one board with a full row and a full
// column. The scorer's second argument is the card just placed: it decides which finished lines
// are recorded for display, but does not change the total.
struct THandRow {
  const char* what;
  std::array<int, 5> cards;
  int points;
  const char* name;
};
void PrintTo(const THandRow& row, std::ostream* out) { *out << row.what; }

// A suited run may wrap past the Ace, while an unsuited one needs the Ace at an end: A-2-J-Q-K
// pays 75 in one suit and 0 in mixed suits.
const THandRow kHands[] = {
    {"royal flush, any order", {S(12), S(1), S(13), S(10), S(11)}, 100, "Royal Flush"},
    {"straight flush in the middle", {H(5), H(6), H(7), H(8), H(9)}, 75, "Straight Flush"},
    {"suited A-2-J-Q-K turns the corner", {C(1), C(2), C(11), C(12), C(13)}, 75, "Straight Flush"},
    {"suited A-2-3-Q-K", {D(1), D(2), D(3), D(12), D(13)}, 75, "Straight Flush"},
    {"suited A-2-3-4-K", {D(1), D(2), D(3), D(4), D(13)}, 75, "Straight Flush"},
    {"suited A-2-3-4-5", {D(1), D(2), D(3), D(4), D(5)}, 75, "Straight Flush"},
    {"flush", {H(2), H(4), H(7), H(9), H(13)}, 20, "Flush"},
    {"unsuited A-2-3-4-5 is a straight", {H(1), S(2), H(3), C(4), D(5)}, 15, "Straight"},
    {"unsuited A-10-J-Q-K is a straight", {H(1), S(10), H(11), C(12), D(13)}, 15, "Straight"},
    {"unsuited A-2-J-Q-K scores nothing", {H(1), S(2), H(11), C(12), D(13)}, 0, ""},
    {"unsuited A-2-3-4-K scores nothing", {H(1), S(2), H(3), C(4), D(13)}, 0, ""},
    {"four of a kind", {H(7), S(7), D(7), C(7), D(2)}, 50, "Four of a Kind"},
    {"full house", {H(7), S(7), D(7), C(2), D(2)}, 25, "Full House"},
    {"three of a kind", {H(7), S(7), D(7), C(3), D(2)}, 10, "Three of a Kind"},
    {"two pair", {H(7), S(7), D(3), C(3), D(13)}, 5, "Two Pair"},
    {"one pair", {H(7), S(7), D(3), C(4), D(13)}, 2, "One Pair"},
    {"nothing", {H(7), S(9), D(3), C(4), D(13)}, 0, ""},
    {"a second deck's cards count by rank and suit", {S(1) + 52, S(10), S(11), S(12) + 52, S(13)}, 100, "Royal Flush"},
};

class PokerHandRows : public ::testing::TestWithParam<THandRow> {};

TEST_P(PokerHandRows, ScoreAndName) {
  const THandRow& row = GetParam();
  const TPokerHand hand = fnEvaluatePokerHand(row.cards);
  EXPECT_EQ(hand.points, row.points) << row.what;
  EXPECT_EQ(hand.name, row.name) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Hands, PokerHandRows, ::testing::ValuesIn(kHands));

// Row 0 is a flush of hearts 2-4-6-8-10; column 0 holds H2 and four sevens.
TPokerGrid crossOfRowAndColumn() {
  TPokerGrid grid{};
  // Cells run row by row, five to a row, so cell 0 belongs to both row 0 and column 0, and the
  // column goes on at 5, 10, 15 and 20.
  grid[0] = H(2);
  grid[1] = H(4);
  grid[2] = H(6);
  grid[3] = H(8);
  grid[4] = H(10);
  grid[5] = S(7);
  grid[10] = D(7);
  grid[15] = C(7);
  grid[20] = H(7);
  return grid;
}

TEST(PokerGrid, ACardCompletingARowAndAColumnShowsTheRowFirstThenTheColumn) {
  const TPokerGridScore score = fnScorePokerGrid(crossOfRowAndColumn(), H(2));
  // The flush gives 20 and the four sevens 50.
  EXPECT_EQ(score.total, 70);
  ASSERT_EQ(score.placedLines.size(), 2u);
  EXPECT_EQ(score.placedLines[0].hand.name, "Flush");
  EXPECT_EQ(score.placedLines[0].cells, (std::array<int, 5>{0, 1, 2, 3, 4}));
  EXPECT_EQ(score.placedLines[1].hand.name, "Four of a Kind");
  EXPECT_EQ(score.placedLines[1].cells, (std::array<int, 5>{0, 5, 10, 15, 20}));
  // The totals follow the order of placedLines: 20 after the row, then 20 + 50 after the column.
  EXPECT_EQ(fnPokerRunningTotals(score), (std::vector<int>{20, 70}));
}

TEST(PokerGrid, ARepaintScoresWithoutRecordingLinesAndIncompleteLinesCountNothing) {
  TPokerGrid grid = crossOfRowAndColumn();
  // No card is -1, so no line counts as just completed, yet both are still scored.
  EXPECT_TRUE(fnScorePokerGrid(grid, -1).placedLines.empty());
  EXPECT_EQ(fnScorePokerGrid(grid, -1).total, 70);
  // Without the Seven of hearts column 0 has four cards and loses its 50 points; the Seven of
  // spades in cell 5 then lies on no full line.
  grid[20] = 0;
  EXPECT_EQ(fnScorePokerGrid(grid, -1).total, 20);
  // A card outside the completed lines records none of them.
  EXPECT_TRUE(fnScorePokerGrid(grid, S(7)).placedLines.empty());
}

TEST(PokerGrid, AnEmptyGridScoresNothing) {
  const TPokerGridScore score = fnScorePokerGrid(TPokerGrid{}, -1);
  EXPECT_EQ(score.total, 0);
  EXPECT_FALSE(score.anyLineScored);
}

}  // namespace
