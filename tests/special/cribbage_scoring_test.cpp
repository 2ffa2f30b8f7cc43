// The cribbage counts of hands, cribs and rows with their starter.
#include "special/cribbage_scoring.h"

#include <gtest/gtest.h>

#include "engine/legality_fixture.h"

namespace {

// Stands in the starter's place when a row has no starter, so that only the four cards score.
constexpr int kNone = -1;

struct TCribRow {
  const char* what;
  // Picks hand or crib scoring. Four hearts with a spade starter flush for 4 in a hand but 0 in a
  // crib, and a starter Jack gives its 2 only in a hand.
  bool isHand;
  std::array<int, 5> cards;  // four cards, then the starter
  TCribbageCounts expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TCribRow; a failing row is then shown by its text.
void PrintTo(const TCribRow& row, std::ostream* out) { *out << row.what; }

// The arguments are points, not numbers of combinations, and fill TCribbageCounts by position, so
// their order must follow its fields.
TCribbageCounts counts(int fifteens, int pairs, int runs, int flush, int nobs) {
  return {fifteens, pairs, runs, flush, nobs};
}

// In the first row the Jack makes fifteen with each of four fives, and so do any three fives (4
// ways): 8 x 2 = 16. Six pairs give 12 and the Jack 1. In the row with two Jacks of spades, each
// makes fifteen with the Two and the Three, hence 4.
const TCribRow kHands[] = {
    {"29: three fives, the Jack of the starter's suit, a five starter",
     true,
     {H(5), D(5), C(5), S(11), S(5)},
     counts(16, 12, 0, 0, 1)},
    {"3-4-4-5 with a King: a double run", true, {H(3), D(4), C(4), S(5), S(13)}, counts(2, 2, 6, 0, 0)},
    {"3-3-4-4 with a five: four runs of three", true, {H(3), D(3), C(4), S(4), H(5)}, counts(4, 4, 12, 0, 0)},
    {"3-3-3-4-5: a triple run", true, {H(3), D(3), C(3), S(4), H(5)}, counts(6, 6, 9, 0, 0)},
    {"3-4-5-5-6: a double run of four", true, {H(3), D(4), C(5), S(5), H(6)}, counts(4, 2, 8, 0, 0)},
    {"2-3-4-5-9: one run of four", true, {H(2), D(3), C(4), S(5), H(9)}, counts(2, 0, 4, 0, 0)},
    {"A-2-3-4 with a five: a run of five alone", true, {H(1), D(2), C(3), S(4), H(5)}, counts(2, 0, 5, 0, 0)},
    {"King, Ace, Two is no run", true, {H(13), D(1), C(2), S(7), H(9)}, counts(0, 0, 0, 0, 0)},
    {"four hearts in a hand", true, {H(2), H(4), H(6), H(12), S(8)}, counts(0, 0, 0, 4, 0)},
    {"four hearts and a heart starter", true, {H(2), H(4), H(6), H(12), H(8)}, counts(0, 0, 0, 5, 0)},
    {"four hearts in a crib score nothing", false, {H(2), H(4), H(6), H(12), S(8)}, counts(0, 0, 0, 0, 0)},
    {"five hearts in a crib", false, {H(2), H(4), H(6), H(12), H(8)}, counts(0, 0, 0, 5, 0)},
    {"a starter Jack scores 2 on the hand's nobs", true, {H(2), D(4), C(6), S(8), C(11)}, counts(0, 0, 0, 0, 2)},
    {"a starter Jack scores nothing in the crib", false, {H(2), D(4), C(6), S(8), C(11)}, counts(0, 0, 0, 0, 0)},
    {"only the first Jack of the suit counts", true, {S(11), S(11) + 52, H(2), D(9), S(3)}, counts(4, 2, 0, 0, 1)},
    {"no starter: four hearts flush 4, the Jack no nobs",
     true,
     {H(11), H(4), H(5), H(6), kNone},
     counts(4, 0, 3, 4, 0)},
    {"no starter: nothing adds up with it", true, {H(10), D(2), C(9), S(8), kNone}, counts(0, 0, 3, 0, 0)},
};

class CribbageRows : public ::testing::TestWithParam<TCribRow> {};

// Each category is compared on its own, since two wrong categories could still add up to the right
// total.
TEST_P(CribbageRows, Counts) {
  const TCribRow& row = GetParam();
  const auto& c = row.cards;
  const TCribbageCounts got = fnScoreCribbageHand(row.isHand, c[0], c[1], c[2], c[3], c[4]);
  EXPECT_EQ(got.fifteens, row.expected.fifteens) << row.what;
  EXPECT_EQ(got.pairs, row.expected.pairs) << row.what;
  EXPECT_EQ(got.runs, row.expected.runs) << row.what;
  EXPECT_EQ(got.flush, row.expected.flush) << row.what;
  EXPECT_EQ(got.nobs, row.expected.nobs) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Hands, CribbageRows, ::testing::ValuesIn(kHands));

TEST(CribbageScoring, TheBestHandTotals29) {
  EXPECT_EQ(fnScoreCribbageHand(true, H(5), D(5), C(5), S(11), S(5)).total(), 29);
}

}  // namespace
