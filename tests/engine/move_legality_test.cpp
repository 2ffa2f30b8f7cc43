// The placement question: the common rule, the empty-pile rules, the stock
// and waste restriction and the foundation distribution check.
#include "engine/rules/move_legality.h"

#include "legality_fixture.h"
#include "support/param_names.h"

namespace {

// One call of fnCanPlaceCard with the board and parameters it depends on. The top is passed as a
// code of its own, so a row has to keep it in step with the board: F1=40 goes with top S(1), since
// 39 + 1 = 40. Cards of a second deck are 52 higher, so H(1) + 52 = 53 is another Ace of hearts.
struct TPlaceRow {
  const char* what;
  const char* board;
  // Applied over the fixture's defaults, so a row names just the parameters that differ from them.
  TParamList params;
  // A top of -1 stands for an empty pile, and then emptyRule decides. On a card, direction 1
  // builds up, 0 down and 2 either way. baseRank marks where the sequence begins and so where it
  // ends: with base 1 going up, an Ace is refused on a King, but with base 7 the King is passed
  // and the Ace follows. On a tableau pile built down, base 7 stops at the Seven and lets a King
  // go on an Ace.
  int top, card, emptyRule, baseRank, direction, buildRule;
  // With endRankFlag set, parameter 255 takes part at the end of a tableau sequence: for base 1,
  // value 1 lets a King go on an Ace and value 2 still refuses it.
  bool onFoundation, endRankFlag;
  // pileIndex counts from 0, so the row with F1 to F3 filled asks about F4 as 3. held is the
  // number of cards being moved: empty rule 86 accepts 1 and refuses 2.
  int pileIndex, held;
  bool expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TPlaceRow. Without it a failing row would be shown as raw bytes instead of its text.
void PrintTo(const TPlaceRow& row, std::ostream* out) { *out << row.what; }

// WithParamInterface adds GetParam to the existing fixture. TestWithParam would bring in a second
// ::testing::Test base beside the one LegalityTest already has.
class MoveLegalityTest : public LegalityTest, public ::testing::WithParamInterface<TPlaceRow> {};

TEST_P(MoveLegalityTest, Verdict) {
  const TPlaceRow& row = GetParam();
  // Both helpers start from a reset, of the parameters and of the board, so nothing from another
  // row can leak into this verdict.
  fnSetTestParams(row.params);
  fnSetTestBoard(row.board);
  EXPECT_EQ(fnCanPlaceCard(row.top, row.card, row.emptyRule, row.baseRank, row.direction, row.buildRule,
                           row.onFoundation, row.endRankFlag, row.pileIndex, row.held),
            row.expected)
      << row.what;
}

// Foundation asks: empty rule and base are its start rule; tableau asks: base 1
// (the first foundation starts with Aces) unless the row says otherwise.
const TPlaceRow kRows[] = {
    {"top equal to card", "", {}, H(5), H(5), -1, -1, 2, 2, false, true, 0, 1, false},
    {"start 1: empty takes an Ace", "", {}, -1, S(1), 1, 1, 1, 0, true, true, 0, 1, true},
    {"start 1: empty refuses a Two", "", {}, -1, S(2), 1, 1, 1, 0, true, true, 0, 1, false},
    {"start 1: Two on its Ace", "F1=40", {}, S(1), S(2), 1, 1, 1, 0, true, true, 0, 1, true},
    {"start 1: other suit refused", "F1=40", {}, S(1), H(2), 1, 1, 1, 0, true, true, 0, 1, false},
    {"start 1: no wrap on the King", "F1=52", {}, S(13), S(1), 1, 1, 1, 0, true, true, 0, 1, false},
    {"start 7: any Seven", "", {}, -1, C(7), 7, 7, 1, 0, true, true, 0, 1, true},
    {"start 7: Ace on its King", "F1=52", {}, S(13), S(1), 7, 7, 1, 0, true, true, 0, 1, true},
    {"down, start 13: nothing on an Ace", "F1=1", {}, H(1), H(13), 13, 13, 0, 0, true, true, 0, 1, false},
    {"down, start -1: King on Ace", "F1=1", {}, H(1), H(13), -1, -1, 0, 0, true, true, 0, 1, true},
    {"tableau: nothing on an Ace (flag 0)", "T1=1", {}, H(1), S(13), -1, 1, 0, 3, false, false, 0, 1, false},
    {"tableau: King on Ace with flag 1", "T1=1", {{255, 1}}, H(1), S(13), -1, 1, 0, 3, false, true, 0, 1, true},
    {"tableau: nothing on Ace with flag 2", "T1=1", {{255, 2}}, H(1), S(13), -1, 1, 0, 3, false, true, 0, 1, false},
    {"tableau: foundations start with Sevens", "T1=7", {}, H(7), S(6), -1, 7, 0, 3, false, false, 0, 1, false},
    {"tableau: Sevens base, King on Ace", "T1=1", {}, H(1), S(13), -1, 7, 0, 3, false, false, 0, 1, true},
    {"direction 2: one above", "T1=5", {}, H(5), C(6), -1, 1, 2, 2, false, false, 0, 1, true},
    {"direction 2: one below", "T1=5", {}, H(5), C(4), -1, 1, 2, 2, false, false, 0, 1, true},
    {"direction 2: foundation Ace on King", "F1=13", {}, H(13), C(1), 7, 7, 2, 2, true, true, 0, 1, true},
    {"direction 2: start 1 no Ace on King", "F1=13", {}, H(13), C(1), 1, 1, 2, 2, true, true, 0, 1, false},
    {"direction 2: Queen by the down part", "F1=13", {}, H(13), C(12), 1, 1, 2, 2, true, true, 0, 1, true},
    {"rule 6: empty follows its rule", "", {}, -1, H(13), 13, 1, 0, 6, false, false, 0, 1, true},
    {"rule 6: nothing on a card", "T1=5", {}, H(5), H(4), -1, 1, 0, 6, false, false, 0, 1, false},
    {"rule 8 is any suit", "T1=5", {}, H(5), S(4), -1, 1, 0, 8, false, false, 0, 1, true},
    {"direction 5 refuses", "T1=5", {}, H(5), H(4), -1, 1, 5, 0, false, false, 0, 1, false},
    {"empty 0 with base -1", "", {}, -1, H(4), 0, -1, 0, 0, false, false, 0, 1, true},
    {"empty 0 takes nothing", "", {}, -1, H(4), 0, 1, 0, 0, false, false, 0, 1, false},
    {"empty 86: a single card", "", {}, -1, H(4), 86, 1, 0, 0, false, false, 0, 1, true},
    {"empty 86: not a run", "", {}, -1, H(4), 86, 1, 0, 0, false, false, 0, 2, false},
    {"empty 96, reserves empty: waste card", "W=4", {}, -1, H(4), 96, 1, 0, 0, false, false, 0, 1, true},
    {"empty 96: no tableau card", "T2=4", {}, -1, H(4), 96, 1, 0, 0, false, false, 0, 1, false},
    {"empty 96, a reserve holds: reserve card", "R1=4 W=5", {}, -1, H(4), 96, 1, 0, 0, false, false, 0, 1, true},
    {"empty 96, a reserve holds: not the waste", "R1=4 W=5", {}, -1, H(5), 96, 1, 0, 0, false, false, 0, 1, false},
    {"empty 92: rank of every base", "F1=5 F2=18", {}, -1, C(5), 92, 92, 1, 0, true, true, 2, 1, true},
    {"empty 92: other rank", "F1=5", {}, -1, C(6), 92, 92, 1, 0, true, true, 2, 1, false},
    {"empty 93: none started, only a reserve card", "R1=6", {}, -1, H(6), 93, 93, 1, 0, true, true, 0, 1, true},
    {"empty 93: none started, waste refused", "W=6", {}, -1, H(6), 93, 93, 1, 0, true, true, 0, 1, false},
    {"empty 88: not from the tableau", "T1=6", {}, -1, H(6), 88, 88, 1, 0, false, false, 1, 1, false},
    {"empty 87: from the waste", "W=6", {}, -1, H(6), 87, 87, 1, 0, false, false, 1, 1, true},
    {"37 = 1: tableau card to tableau", "S=30 T1=8 T2=7", {{37, 1}}, H(8), H(7), -1, 1, 0, 2, false, false, 0, 1, true},
    {"37 = 1: tableau card not to foundation",
     "S=30 T1=6 F1=5",
     {{37, 1}},
     H(5),
     H(6),
     1,
     1,
     1,
     0,
     true,
     true,
     0,
     1,
     false},
    {"37 = 1: stock and waste empty", "T1=6 F1=5", {{37, 1}}, H(5), H(6), 1, 1, 1, 0, true, true, 0, 1, true},
    {"51 = 1: spade on an empty foundation",
     "F1=1 F2=14 F3=27",
     {{51, 1}},
     -1,
     S(1),
     1,
     1,
     1,
     0,
     true,
     true,
     3,
     1,
     true},
    {"51 = 1: second heart refused", "F1=1 F2=14 F3=27", {{51, 1}}, -1, H(1) + 52, 1, 1, 1, 0, true, true, 3, 1, false},
    {"51 = 1: not on a started foundation",
     "F1=1 F2=14 F3=27",
     {{51, 1}},
     H(1),
     H(2),
     1,
     1,
     1,
     0,
     true,
     true,
     0,
     1,
     true},
    {"51 = 3: third red refused", "F1=1 F2=14", {{51, 3}}, -1, H(1) + 52, 1, 1, 1, 0, true, true, 2, 1, false},
};

// Each row becomes a test of its own, named from its text. GoogleTest requires those names to be
// unique, so two rows must not reduce to the same one.
INSTANTIATE_TEST_SUITE_P(Rows, MoveLegalityTest, ::testing::ValuesIn(kRows), TNameByWhat());

// Rule parameter 37 = 2: the waste's card goes only where the waste-target
// rule sends it, which needs the special games; without them no target is
// allowed and no other card may be placed except on a foundation.
TEST_F(LegalityTest, WasteRestrictionBarsEveryOtherCard) {
  fnSetTestParams({{37, 2}});
  fnSetTestBoard("W=5 T1=6 T2=20");
  // H(5) is the waste's own card, one rank below the Six, and is still refused because no target
  // is allowed.
  EXPECT_FALSE(fnCanPlaceCard(H(6), H(5), -1, 1, 0, 12, false, false, 0));
  // D(7) is 13 + 7 = 20, the top of the second tableau pile, so this asks about a card that is not
  // from the waste.
  EXPECT_FALSE(fnCanPlaceCard(H(6), D(7), -1, 1, 0, 12, false, false, 0));
}

}  // namespace
