// The predicates of the pairing games on small boards: pyramid freedom both
// ways, neighbours in the row, the row pair and the grid pair.
#include "special/selection_rules.h"

#include "engine/legality_fixture.h"
#include "special/special_fixture.h"

namespace {

using SelectionRulesTest = TWithSpecialGames<LegalityTest>;

struct TFreedomCase {
  const char* board;
  int firstRow, secondRow;  // cards dealt to the first two rows
  int card;
  bool free;
};

void PrintTo(const TFreedomCase& c, std::ostream* out) { *out << c.board << " card " << c.card; }

class PyramidFreedomTest : public SelectionRulesTest, public ::testing::WithParamInterface<TFreedomCase> {};

TEST_P(PyramidFreedomTest, ACardIsFreeWhenBothCoveringSlotsAreEmpty) {
  const TFreedomCase& c = GetParam();
  fnSetTestParams({{rpTableauCount, 3}, {rpTableauDeal(0), c.firstRow}, {rpTableauDeal(1), c.secondRow}});
  fnSetTestBoard(c.board);
  EXPECT_EQ(fnIsCardFree(c.card, false), c.free);
}

// Widening: row 1 holds one card, slot p covered by p and p + 1 below.
// Narrowing: row 1 holds three cards, slot p covered by p - 1 and p below.
INSTANTIATE_TEST_SUITE_P(
    BothOrientations, PyramidFreedomTest,
    ::testing::Values(
        TFreedomCase{"T1=1 T2=2.3 T3=4.5.6", 1, 2, 6, true}, TFreedomCase{"T1=1 T2=2.3 T3=4.5.6", 1, 2, 2, false},
        TFreedomCase{"T1=1 T2=2.3 T3=0.0.6", 1, 2, 2, true}, TFreedomCase{"T1=1 T2=2.3 T3=0.0.6", 1, 2, 3, false},
        TFreedomCase{"T1=1 T2=0.0 T3=0.0.0", 1, 2, 1, true}, TFreedomCase{"T1=1 T2=0.3 T3=0.0.0", 1, 2, 1, false},
        TFreedomCase{"T1=4.5.6 T2=2.3 T3=1", 3, 2, 4, false}, TFreedomCase{"T1=4.5.6 T2=0.3 T3=0", 3, 2, 4, true},
        TFreedomCase{"T1=4.5.6 T2=0.3 T3=0", 3, 2, 5, false}, TFreedomCase{"T1=4.5.6 T2=0.3 T3=0", 3, 2, 6, false},
        TFreedomCase{"T1=4.5.6 T2=2.0 T3=0", 3, 2, 6, true}, TFreedomCase{"T1=4.5.6 T2=2.3 T3=1", 3, 2, 7, false}));

TEST_F(SelectionRulesTest, TheFirstSelectedCardMayStillCoverInTheHeldPyramids) {
  fnSetTestParams({{rpTableauCount, 3}, {rpTableauDeal(0), 1}, {rpTableauDeal(1), 2}});
  fnSetTestBoard("T1=1 T2=2.3 T3=0.5.6 F1=5");
  EXPECT_FALSE(fnIsCardFree(2, false));
  EXPECT_TRUE(fnIsCardFree(2, true));
  fnSetTestBoard("T1=1 T2=2.3 T3=0.5.6 F1=6");
  EXPECT_FALSE(fnIsCardFree(2, true));
}

TEST_F(SelectionRulesTest, TwoPyramidsAreJudgedEachOnItsOwnRows) {
  // Rows 1-2 the upper pyramid, rows 3-4 the lower one.
  fnSetTestParams({{rpTableauCount, 4}});
  fnSetTestBoard("T1=1 T2=2.3 T3=4 T4=5.6");
  EXPECT_TRUE(fnIsCardFreeTwoHalves(2));
  EXPECT_FALSE(fnIsCardFreeTwoHalves(1));
  EXPECT_FALSE(fnIsCardFreeTwoHalves(4));
  EXPECT_TRUE(fnIsCardFreeTwoHalves(6));
  EXPECT_FALSE(fnIsCardFreeTwoHalves(7));
}

struct TRowCase {
  const char* board;  // the row in T1, the selection in F1
  bool contiguous;
  bool neighboursMatch;
};

void PrintTo(const TRowCase& c, std::ostream* out) { *out << c.board; }

class RowNeighboursTest : public SelectionRulesTest, public ::testing::WithParamInterface<TRowCase> {};

TEST_P(RowNeighboursTest, SelectionInTheRow) {
  fnSetTestBoard(GetParam().board);
  EXPECT_EQ(fnIsSelectionContiguous(), GetParam().contiguous);
  EXPECT_EQ(fnAreSelectionNeighboursMatched(), GetParam().neighboursMatch);
}

// Row: 5H 9D 2C 5S 7H (gaps between neighbours).
INSTANTIATE_TEST_SUITE_P(
    Rows, RowNeighboursTest,
    ::testing::Values(TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=22", true, false},     // 5H . 5S: rank, but 2 cards away
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=22.28", true, true},   // flanked by 5H and 5S
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=28.22", true, true},   // press order does not matter
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=22.44", false, true},  // a card between them
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=5", true, false},      // at the start of the row
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=7", true, false},      // at its end
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=44", true, false},     // 2C and 7H: neither
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7", false, false},
                      // a court card from a foundation beside two neighbours of the row
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=24.22.28 F2=24", true, false},
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=24.22.44 F2=24", false, false},
                      TRowCase{"T1=5.0.22.0.28.0.44.0.7 F1=24 F2=24", false, false}));

TEST_F(SelectionRulesTest, RowPairsLieOneOrThreePlacesApartAndMatch) {
  // Row: 5H 9D 2C 5S 7H 9H.
  const struct {
    const char* selection;
    bool valid;
  } cases[] = {{"F1=44.28", false},  // 5S beside 2C: neither rank nor suit
               {"F1=44.5", true},    // three apart, ranks equal
               {"F1=5.44", true},    // either order
               {"F1=9.22", false},   // two apart
               {"F1=7.9", true},     // neighbours of one suit
               {"F1=7", false}};
  for (const auto& c : cases) {
    fnSetTestBoard(std::string("T1=5.0.22.0.28.0.44.0.7.0.9 ") + c.selection);
    EXPECT_EQ(fnIsRowPairSelectionValid(false), c.valid) << c.selection;
  }
}

TEST_F(SelectionRulesTest, PerformedRowPairLeavesTheRightCardInTheLeftPlace) {
  fnSetTestBoard("T1=5.0.22.0.28.0.44 F1=44.5");
  ASSERT_TRUE(fnIsRowPairSelectionValid(true));
  EXPECT_EQ(TableauPiles[0], "044000022000028");
  EXPECT_EQ(FoundationPiles[0], "");
  EXPECT_EQ(FoundationPiles[1], "005");
}

TEST_F(SelectionRulesTest, GridPairsAreAroundTheFirstCardInTheSnake) {
  // Eleven cards a row: places 0 to 10 left to right (the Jack of clubs, then
  // hearts 2 to 10 and the Jack), place 11 under place 10 (the Jack of diamonds).
  std::string row = "T1=" + std::to_string(C(11));
  for (int rank = 2; rank <= 11; ++rank) row += ".0." + std::to_string(H(rank));
  row += ".0." + std::to_string(D(11));
  fnSetTestBoard(row);
  EXPECT_TRUE(fnIsGridPairSelectionValid(D(11), H(11)));   // above it, one rank
  EXPECT_TRUE(fnIsGridPairSelectionValid(H(11), D(11)));   // and the other way round
  EXPECT_FALSE(fnIsGridPairSelectionValid(D(11), H(10)));  // around it, but no match
  EXPECT_FALSE(fnIsGridPairSelectionValid(D(11), C(11)));  // a match far away
  EXPECT_TRUE(fnIsGridPairSelectionValid(H(9), H(10)));    // neighbours in the row
}

TEST_F(SelectionRulesTest, ChainsRunFromTheLeftColumnToTheRightOne) {
  fnSetTestParams({{rpTableauCount, 28}});
  // The grid is seven cards wide: T1 and T8 form the left column, T7 the right.
  bool complete = false;
  fnSetTestBoard("T1=5 T2=6 T3=7 T4=8 T5=9 T6=10 T7=11 F1=5.6.7.8.9.10.11");
  EXPECT_TRUE(fnIsValidSelectionChain(complete));
  EXPECT_TRUE(complete);
  fnSetTestBoard("T1=5 T2=6 T3=7 T4=8 T5=9 T6=10 T7=11 F1=6.7");
  EXPECT_FALSE(fnIsValidSelectionChain(complete));
  fnSetTestBoard("T1=5 T2=6 T3=7 T8=6 F1=5.6.7");
  EXPECT_TRUE(fnIsValidSelectionChain(complete));
  EXPECT_FALSE(complete);
  fnSetTestBoard("T1=5 T2=6 T8=7 F1=5.6.7");
  EXPECT_FALSE(fnIsValidSelectionChain(complete));  // back to the left column
  fnSetTestBoard("T1=5 T3=6 F1=5.6");
  EXPECT_FALSE(fnIsValidSelectionChain(complete));  // not around the card before
}

}  // namespace
