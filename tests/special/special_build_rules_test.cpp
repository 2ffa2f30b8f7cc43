// The build rules that ask the special layouts, with the layouts installed.
#include "special/special_fixture.h"

#include "engine/board/undo_history.h"
#include "engine/rules/move_legality.h"
#include "engine/legality_fixture.h"
#include "support/param_names.h"

namespace {

// Puts single moves to the special layouts' build rules and compares each verdict with the
// expected one. The fixture installs the special games around each test, and its helpers ask about
// a tableau pile or a foundation. The questions are answered from shared rule parameters and a
// shared board, so a test sets these before it asks. Most rules are covered by table rows; those
// that depend on direction digits, undo snapshots or the game code have their own tests.
class SpecialRulesTest : public TWithSpecialGames<LegalityTest> {
 protected:
  static bool onTableau(int i, int card, int buildRule) { return fnAskTableau(i, card, buildRule, 0); }
  static bool onFoundation(int i, int card, int buildRule) { return fnAskFoundation(i, card, buildRule, 1); }
};

// One question to a build rule. The board text counts piles from 1 but pileIndex counts from 0, so
// 16 is T17. Cards run hearts 1 to 13, diamonds to 26, clubs to 39 and spades to 52: T2=52 holds
// S(13).
struct TSpecialRow {
  const char* what;
  int buildRule;
  const char* board;
  TParamList params;
  bool foundation;
  int pileIndex;
  int card;
  bool expected;
};

void PrintTo(const TSpecialRow& row, std::ostream* out) { *out << row.what; }

class SpecialRuleRows : public SpecialRulesTest, public ::testing::WithParamInterface<TSpecialRow> {};

TEST_P(SpecialRuleRows, Verdict) {
  const TSpecialRow& row = GetParam();
  fnSetTestParams(row.params);
  fnSetTestBoard(row.board);
  const bool verdict = row.foundation ? onFoundation(row.pileIndex, row.card, row.buildRule)
                                      : onTableau(row.pileIndex, row.card, row.buildRule);
  EXPECT_EQ(verdict, row.expected) << row.what;
}

// Many rows differ from a neighbour in one thing, which then explains the verdict. For rule 209
// piles 0, 8, 16 and 24 form a column: 5 then 7 runs upward, so pile 16 takes an 8 but no 6, and
// pile 24 refuses the 8 because pile 16 is empty. For rule 122 both Twos find their rank in
// foundation 0, but D(2) is red like the 15 there.
const TSpecialRow kRows[] = {
    {"139: King then Ace builds up", 139, "T1=13.1 T16=2", {}, false, 0, H(2), true},
    {"139: Ace then King builds down", 139, "T1=1.13 T16=12", {}, false, 0, H(12), true},
    {"139: Ace then King, not up", 139, "T1=1.13 T16=1", {}, false, 0, H(1) + 52, false},
    {"139: grid line closed", 139, "T1=13.1 T2=5 T10=6 T5=7 T14=8 T16=2", {}, false, 0, H(2), false},
    {"139: empty outer pile on the cell's line", 139, "T16=2", {}, false, 1, H(2), true},
    {"139: empty outer pile off the line", 139, "T16=2", {}, false, 0, H(2), false},
    {"94: not from a reserve with later ones filled", 94, "T1=14 R1=52 R3=5", {}, false, 0, S(13), false},
    {"94: from the last filled reserve", 94, "T1=14 R1=52", {}, false, 0, S(13), true},
    {"170: King on an Ace", 170, "T1=1 T2=52", {}, false, 0, S(13), true},
    {"170: Ace on a King", 170, "T1=13 T2=40", {}, false, 0, S(1), true},
    {"170: not from a distant cell", 170, "T1=13 T12=40", {}, false, 0, S(1), false},
    {"170: empty takes the waste's card", 170, "W=40", {}, false, 0, S(1), true},
    {"169: red from outer onto empty outer", 169, "T1=5 S=30", {}, false, 2, H(5), true},
    {"169: black from inner onto empty inner", 169, "T5=44 S=30", {}, false, 6, S(5), true},
    {"169: red onto an inner pile refused", 169, "T1=5 S=30", {}, false, 4, H(5), false},
    {"208: same rank refused", 208, "T1=5 T4=44", {}, false, 0, S(5), false},
    {"208: adjacent frame cell, one lower", 208, "T1=5 T4=43", {}, false, 0, S(4), true},
    {"208: not adjacent", 208, "T1=5 T5=43", {}, false, 0, S(4), false},
    {"209: up the column from its first two cards", 209, "T1=5 T9=7", {}, false, 16, S(8), true},
    {"209: not down an upward column", 209, "T1=5 T9=7", {}, false, 16, S(6), false},
    {"209: the cell above must hold a card", 209, "T1=5 T9=7", {}, false, 24, S(8), false},
    {"207: on line 0", 207, "T2=1", {}, true, 0, H(1), true},
    {"207: off line 0", 207, "T3=1", {}, true, 0, H(1), false},
    {"160: free left card on a card", 160, "T1=10 T4=9", {}, false, 0, H(9), true},
    {"160: blocked card", 160, "T1=10 T3=9 T4=20", {}, false, 0, H(9), false},
    {"197: equal ranks, both exposed", 197, "T1=5 T10=44", {}, false, 0, S(5), true},
    {"5: start rank on an empty foundation", 5, "", {{55, 1}}, true, 0, S(1), true},
    {"122: rank must be in the foundation before", 122, "F1=1.15", {}, true, 1, S(2), true},
    {"122: colour must differ", 122, "F1=1.15", {}, true, 1, D(2), false},
};

INSTANTIATE_TEST_SUITE_P(Rows, SpecialRuleRows, ::testing::ValuesIn(kRows), TNameByWhat());

// Only the first digit changes between the halves, and it turns pile 2 round. On the Seven of
// clubs, 2111 takes an Eight and 1111 a Six; S(6) has the right rank but is black on black.
TEST_F(SpecialRulesTest, DirectionDigitsOfRule149) {
  fnSetTestBoard("T3=33");
  MainGame.m_PileDirs1 = 2111;
  EXPECT_TRUE(onTableau(2, H(8), 149));
  EXPECT_FALSE(onTableau(2, H(6), 149));
  MainGame.m_PileDirs1 = 1111;
  EXPECT_TRUE(onTableau(2, H(6), 149));
  EXPECT_FALSE(onTableau(2, S(6), 149));
}

TEST_F(SpecialRulesTest, Rule113NextToTheCellFilledLast) {
  fnClearUndoHistory();
  fnSetTestParams({{383, 25}});
  fnSetTestBoard("");
  EXPECT_TRUE(onTableau(12, H(5), 113));
  EXPECT_EQ(MainGame.m_PileDirs1, 12);
  // Taken while m_PileDirs1 is 12, and the later answers are still measured from 12 although
  // asking overwrites that field. Pile 7 is accepted just after 13 was asked about, though in rows
  // of five those two touch only at a corner.
  fnPushUndoSnapshot(true, true);
  fnSetTestBoard("T13=5");
  EXPECT_TRUE(onTableau(13, H(6), 113));
  EXPECT_TRUE(onTableau(7, H(6), 113));
  EXPECT_FALSE(onTableau(18, H(6), 113));
  EXPECT_FALSE(onTableau(12, H(6), 113));
  // Asking twice answers and records the same.
  EXPECT_TRUE(onTableau(17, H(6), 113));
  EXPECT_TRUE(onTableau(17, H(6), 113));
  EXPECT_EQ(MainGame.m_PileDirs1, 17);
  fnClearUndoHistory();
}

TEST_F(SpecialRulesTest, CourtCardsOnlyInGame30) {
  fnSetTestParams({{54, 30}, {55, 11}});
  fnSetTestBoard("T1=1");
  EXPECT_TRUE(onFoundation(0, H(11), 62));
  EXPECT_FALSE(onFoundation(0, S(11), 62));
  // Board, card and rule stay as they were, so the refusal below comes from the game code alone.
  RuleParams[rpSpecialGameCode] = 0;
  EXPECT_FALSE(onFoundation(0, H(11), 62));
}

TEST_F(SpecialRulesTest, WasteTargetByWasteCount) {
  fnSetTestParams({{37, 2}, {388, 5}});
  fnSetTestBoard("W=7.8");
  EXPECT_TRUE(onTableau(3, H(8), 12));
  EXPECT_FALSE(onTableau(4, H(8), 12));
  // The waste still holds two cards, yet pile 3 now refuses: D(7) is card 20, which lies on T1 and
  // not on the waste.
  fnSetTestBoard("W=7.8 T1=20");
  EXPECT_FALSE(onTableau(3, D(7), 12));
}

struct TColumnRow {
  const char* what;
  int rows;
  int columns;
  const char* board;
  int pile;  // from 0
  bool free;
};
void PrintTo(const TColumnRow& row, std::ostream* out) { *out << row.what; }

class ColumnBelowRows : public SpecialRulesTest, public ::testing::WithParamInterface<TColumnRow> {};

// A card of a grid leaves its cell only when nothing lies below it in its column.
TEST_P(ColumnBelowRows, Verdict) {
  const TColumnRow& row = GetParam();
  fnSetTestParams({{rpGridRows, row.rows}, {rpGridColumns, row.columns}, {rpTableauCount, 20}});
  fnSetTestBoard(row.board);
  EXPECT_EQ(fnSpecialGames().isColumnBelowEmpty(row.pile), row.free) << row.what;
}

// Each step down a column adds the number of columns. With 3 rows of 4, pile 1 has piles 5 and 9
// below it, written T6 and T10. With 4 rows of 5, pile 0 reaches down to T16, while T17 belongs to
// the next column.
const TColumnRow kColumnRows[] = {
    {"the bottom row is always free", 3, 4, "T9=5 T10=6 T11=7 T12=8 T5=9", 9, true},
    {"a card over an empty column", 3, 4, "T2=5", 1, true},
    {"a card with the cell right below it filled", 3, 4, "T2=5 T6=6", 1, false},
    {"a card with the cell two rows below filled", 3, 4, "T2=5 T10=6", 1, false},
    {"a filled cell in the next column does not count", 3, 4, "T2=5 T7=6 T11=8", 1, true},
    {"the middle row over a filled bottom cell", 3, 4, "T7=5 T11=6", 6, false},
    {"the middle row over an empty bottom cell", 3, 4, "T7=5 T12=6", 6, true},
    {"the last column", 3, 4, "T4=5 T12=6", 3, false},
    {"a grid of five columns", 4, 5, "T1=5 T16=9", 0, false},
    {"a grid of five columns, another column", 4, 5, "T1=5 T17=9", 0, true},
    {"no rows: always free", 0, 4, "T2=5 T6=6", 1, true},
    {"no columns: always free", 3, 0, "T2=5 T6=6", 1, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, ColumnBelowRows, ::testing::ValuesIn(kColumnRows), TNameByWhat());

// These tables answer from pile numbers alone, so no fixture is needed. In rows of five, 0 and 6
// meet at a corner, while 4 and 5 are consecutive but lie in different rows.
TEST(SpecialPredicates, GridTables) {
  TSpecialGameRules rules;
  EXPECT_TRUE(rules.isGridNeighbour5(0, 6));
  EXPECT_FALSE(rules.isGridNeighbour5(4, 5));
  EXPECT_TRUE(rules.isNeighbourCell12(-3, 5));
  EXPECT_FALSE(rules.isNeighbourCell12(-3, 4));
  EXPECT_TRUE(rules.isOuterPileGroup(10));
  EXPECT_FALSE(rules.isOuterPileGroup(5));
  EXPECT_TRUE(rules.isInGridLine(12, 6));
  EXPECT_FALSE(rules.isInGridLine(12, 9));
}

}  // namespace
