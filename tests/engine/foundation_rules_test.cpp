// Foundation start rules and the row and grid predicates.
#include "engine/rules/foundation_rules.h"

#include "engine/rules/move_legality.h"
#include "legality_fixture.h"
#include "support/param_names.h"

namespace {

struct TStartRow {
  const char* what;
  const char* board;
  // Given both to the call and to parameters 55 to 58, so the stored rules agree with the rule
  // being asked about.
  int startRule;
  int card;
  bool expected;
};

void PrintTo(const TStartRow& row, std::ostream* out) { *out << row.what; }

class StartFoundationTest : public LegalityTest, public ::testing::WithParamInterface<TStartRow> {};

TEST_P(StartFoundationTest, Verdict) {
  const TStartRow& row = GetParam();
  fnSetTestParams({{382, 4}, {55, row.startRule}, {56, row.startRule}, {57, row.startRule}, {58, row.startRule}});
  fnSetTestBoard(row.board);
  EXPECT_EQ(fnCanStartFoundation(row.startRule, row.card), row.expected) << row.what;
}

// Codes run through hearts, diamonds, spades and clubs, 13 each, and a second deck adds 52. So 1
// and 14 are the two red Aces, after which another red card tips the balance and a black one does
// not. Code 53 is again the Ace of hearts, which is why rule 85 refuses H(1) there but lets S(1)
// pass.
const TStartRow kStartRows[] = {
    {"81: black Ace after two red", "F1=1 F2=14", 81, S(1), true},
    {"81: third red Ace refused", "F1=1 F2=14", 81, H(1) + 52, false},
    {"85: Ace of hearts twice refused", "F1=53", 85, H(1), false},
    {"85: other suit passes", "F1=53", 85, S(1), true},
    {"84: Queen refused by rank", "", 84, S(12), false},
    {"82: no rank condition", "F1=1", 82, S(7), true},
    {"82: only the balance", "F1=1 F2=14", 82, D(7), false},
    {"a card alone always balances", "", 81, H(1), true},
};

INSTANTIATE_TEST_SUITE_P(Rows, StartFoundationTest, ::testing::ValuesIn(kStartRows), TNameByWhat());

// With 0 as last argument the pair Ace and Two passes and King and Queen does not; with 1 King and
// Queen passes. Ace and King is refused there, so the turn does not wrap round.
TEST_F(LegalityTest, EndRankTurnsAtAceAndKing) {
  fnSetTestParams({{255, 2}, {175, 1}, {256, 2}, {176, 0}});
  EXPECT_TRUE(fnCanPlaceOnEndRank(H(1), S(2), 0));
  EXPECT_FALSE(fnCanPlaceOnEndRank(H(13), S(12), 0));
  EXPECT_TRUE(fnCanPlaceOnEndRank(H(13), S(12), 1));
  EXPECT_FALSE(fnCanPlaceOnEndRank(H(1), S(13), 1));
  // Through the placement question: the turn joins the ordinary step.
  fnSetTestBoard("T1=1");
  EXPECT_TRUE(fnCanPlaceCard(H(1), S(2), -1, 1, 1, 2, false, true, 0));
  EXPECT_FALSE(fnCanPlaceCard(H(1), S(13), -1, 1, 1, 2, false, true, 0));
}

TEST_F(LegalityTest, SuitsDistinctReplacesTheSlot) {
  fnSetTestBoard("F1=1 F2=14 F3=27");
  // Slot 2, counted from 0, is the third foundation. The club takes the place of spade 27 there,
  // leaving hearts, diamonds and clubs, while H(2) would repeat the heart on F1. With slot -1 even
  // the club is refused.
  EXPECT_TRUE(fnFoundationSuitsDistinct(0, 1, 2, 3, C(2), 2));
  EXPECT_FALSE(fnFoundationSuitsDistinct(0, 1, 2, 3, H(2), 2));
  EXPECT_FALSE(fnFoundationSuitsDistinct(0, 1, 2, 3, C(2), -1));
}

TEST_F(LegalityTest, ColoursBalancedAndPattern) {
  fnSetTestBoard("F1=1 F3=14");
  // Codes 1 and 14 are both red, so a third red card is refused and a black one accepted; the
  // empty foundations between them do not matter.
  EXPECT_FALSE(fnFoundationColoursBalanced(0, 1, 2, 3, H(5)));
  EXPECT_TRUE(fnFoundationColoursBalanced(0, 1, 2, 3, S(5)));
  fnSetTestParams({{382, 6}});
  fnSetTestBoard("F3=1");
  // The red card on the third foundation, index 2, fixes the pattern for all six: red on even
  // indexes, black on odd ones.
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(fnFoundationColourPattern(H(2), j), j % 2 == 0) << j;
    EXPECT_EQ(fnFoundationColourPattern(S(2), j), j % 2 == 1) << j;
  }
  fnSetTestBoard("");
  // With no foundation started there is no pattern to break, so a black card may open index 0.
  EXPECT_TRUE(fnFoundationColourPattern(S(2), 0));
}

TEST_F(LegalityTest, SuitCountsOverFoundationBases) {
  fnSetTestBoard("F1=1 F2=2.3 F3=40");
  // Judged by the bottom cards, hearts have started twice, with 1 and 2, and spades not yet.
  EXPECT_TRUE(fnSuitStartedLessThanTwice(S(4)));
  EXPECT_FALSE(fnSuitStartedLessThanTwice(H(4)));
  EXPECT_TRUE(fnFoundationSuitCountOk(S(4), 2));
  EXPECT_FALSE(fnFoundationSuitCountOk(C(4), 2));
  // The row holds the Aces of hearts and diamonds, so a spade is a new suit and a diamond repeats
  // one.
  EXPECT_TRUE(fnRowSuitsDistinct("001014", S(2)));
  EXPECT_FALSE(fnRowSuitsDistinct("001014", D(2)));
}

TEST(GridCells, NeighboursAndLines) {
  // Cells count row by row from 0. With three columns, cells 2 and 3 are consecutive but lie at
  // the end of one row and the start of the next, so they do not touch; 2 and 5 lie one above the
  // other. Diagonal cells, such as 0 and 4, are no neighbours, and neither is a cell of itself.
  EXPECT_FALSE(fnIsGridNeighbour(2, 3, 3));
  EXPECT_TRUE(fnIsGridNeighbour(2, 5, 3));
  EXPECT_FALSE(fnIsGridNeighbour(0, 4, 3));
  EXPECT_TRUE(fnIsGridNeighbour(4, 3, 3));
  EXPECT_FALSE(fnIsGridNeighbour(1, 1, 3));
  // With four columns, 0 and 8 share the first column, 4 and 7 share the second row, and 0 and 5
  // share neither.
  EXPECT_TRUE(fnSameRowOrColumn(0, 8, 4));
  EXPECT_TRUE(fnSameRowOrColumn(4, 7, 4));
  EXPECT_FALSE(fnSameRowOrColumn(0, 5, 4));
  EXPECT_FALSE(fnSameLineOf20(0, 20));
  EXPECT_TRUE(fnSameLineOf20(3, 13));
  EXPECT_TRUE(fnSameLineOf20(4, 7));
}

}  // namespace
