// Build rules 4 to 212 that decide without the special games.
#include "core/cfg_register.h"
#include "core/state.h"
#include "engine/board/seq_lists.h"
#include "engine/rules/move_legality.h"
#include "legality_fixture.h"
#include "support/param_names.h"

namespace {

enum TTarget { kTableau, kFoundation };

struct TRuleRow {
  const char* what;
  int buildRule;
  const char* board;
  TParamList params;
  TTarget target;
  int pileIndex;  // 0-based
  int card;
  bool expected;
  int direction = 0;
};

void PrintTo(const TRuleRow& row, std::ostream* out) { *out << row.what; }

bool ask(const TRuleRow& row) {
  return row.target == kFoundation ? fnAskFoundation(row.pileIndex, row.card, row.buildRule, row.direction)
                                   : fnAskTableau(row.pileIndex, row.card, row.buildRule, row.direction);
}

class BuildRuleTest : public LegalityTest, public ::testing::WithParamInterface<TRuleRow> {};

TEST_P(BuildRuleTest, Verdict) {
  const TRuleRow& row = GetParam();
  fnSetTestParams(row.params);
  fnSetTestBoard(row.board);
  EXPECT_EQ(ask(row), row.expected) << row.what;
}

const TRuleRow kRows[] = {
    {"4 refuses even an any-card empty pile", 4, "", {{135, -1}}, kTableau, 0, H(5), false},
    {"12 accepts anything", 12, "T1=5", {}, kTableau, 0, S(11), true},
    {"14: Ace on Queen", 14, "T1=12", {}, kTableau, 0, S(1), true},
    {"14: King on Jack", 14, "T1=11", {}, kTableau, 0, S(13), true},
    {"16: Ace on Ten", 16, "T1=10", {}, kTableau, 0, C(1), true},
    {"14: empty pile by its empty rule", 14, "", {{135, 13}}, kTableau, 0, C(13), true},
    {"14: empty pile refuses other ranks", 14, "", {{135, 13}}, kTableau, 0, C(2), false},
    {"7: red Six on black Seven", 7, "T2=33", {}, kTableau, 1, H(6), true},
    {"7: black Six refused", 7, "T2=33", {}, kTableau, 1, S(6), false},
    {"7: red Five refused", 7, "T2=33", {}, kTableau, 1, H(5), false},
    {"7: not while pile 0 holds a card", 7, "T1=1 T2=33", {}, kTableau, 1, H(6), false},
    {"26: three cards refuse", 26, "T1=5.6.9", {}, kTableau, 0, H(8), false},
    {"26: one Nine takes an Eight", 26, "T1=9", {}, kTableau, 0, S(8), true},
    {"26: one Nine takes a Ten", 26, "T1=9", {}, kTableau, 0, C(10), true},
    {"27: card from a reserve refused", 27, "T1=47 R1=7", {}, kTableau, 0, H(7), false},
    {"27: waste red Seven on black Eight", 27, "T1=47 W=7", {}, kTableau, 0, H(7), true},
    {"27: waste black Seven refused", 27, "T1=47 W=33", {}, kTableau, 0, C(7), false},
    {"37: Ace on a Seven", 37, "F1=7", {}, kFoundation, 0, S(1), true, 1},
    {"37: Three on an Eight", 37, "F1=8", {}, kFoundation, 0, S(3), true, 1},
    {"37: Jack on a Queen", 37, "F1=12", {}, kFoundation, 0, S(11), true, 1},
    {"37: King before 48 cards", 37, "F1=12", {}, kFoundation, 0, S(13), false, 1},
    {"42: King refused beyond the group", 42, "F11=12", {}, kFoundation, 10, H(13), false, 1},
    {"73: foundation 4 takes Fives", 73, "F5=40", {}, kFoundation, 4, C(5), true},
    {"73: foundation 4 refuses Sixes", 73, "", {}, kFoundation, 4, C(6), false},
    {"77: seven cards take a Two", 77, "F1=1.14.27.40.53.66.79", {}, kFoundation, 0, S(2), true},
    {"77: eight cards take a Three", 77, "F1=1.14.27.40.53.66.79.92", {}, kFoundation, 0, S(3), true},
    {"86: a club on a heart", 86, "F1=1", {}, kFoundation, 0, C(2), true},
    {"86: a diamond on a heart refused", 86, "F1=1", {}, kFoundation, 0, D(2), false},
    {"87: a heart on a spade", 87, "T1=45", {}, kTableau, 0, H(5), true},
    {"94: King on Ace of diamonds", 94, "T1=14", {}, kTableau, 0, S(13), true},
    {"94: nothing on Ace of hearts, deck 1", 94, "T1=1", {}, kTableau, 0, S(13), false},
    {"95: Ace on King of spades, deck 1", 95, "F1=52", {}, kFoundation, 0, S(1) + 52, true},
    {"95: nothing on King of spades, deck 4", 95, "F1=208", {}, kFoundation, 0, S(1), false},
    {"98: Seven on Ace of hearts", 98, "F1=1", {}, kFoundation, 0, H(7), true},
    {"98: Two on Ace of hearts", 98, "F1=1", {}, kFoundation, 0, H(2), true},
    {"98: Three refused", 98, "F1=1", {}, kFoundation, 0, H(3), false},
    {"100: pile 1 from pile 9", 100, "T10=5", {}, kTableau, 1, H(5), true},
    {"100: pile 1 not from pile 17", 100, "T18=5", {}, kTableau, 1, H(5), false},
    {"100: pile 1 not the waste's card", 100, "W=5", {}, kTableau, 1, H(5), false},
    {"100: pile 25 the waste's card", 100, "W=5", {}, kTableau, 25, H(5), true},
    {"100: pile 25 not from the tableau", 100, "T2=5", {}, kTableau, 25, H(5), false},
    {"104: foundation 3 nothing on a Three", 104, "F4=3", {}, kFoundation, 3, H(4), false},
    {"104: foundation 0 nothing on a Queen", 104, "F1=12", {}, kFoundation, 0, H(13), false},
    {"104: otherwise one up in suit", 104, "F1=5", {}, kFoundation, 0, H(6), true},
    {"109: pile 3 free while reserve 3 empty", 109, "F1=5 T4=6 T12=30", {}, kFoundation, 0, H(6), true},
    {"109: pile 3 held by reserve 3 and pile 11", 109, "F1=5 T4=6 T12=30 R4=31", {}, kFoundation, 0, H(6), false},
    {"109: pile 35 always free", 109, "F1=5 T36=6 T28=30", {}, kFoundation, 0, H(6), true},
    {"110: Seven on the Ace", 110, "F1=1 T1=7", {}, kFoundation, 0, H(7), true},
    {"110: Eight on the Seven", 110, "F1=1.7 T1=8", {}, kFoundation, 0, H(8), true},
    {"110: Two on the Ace refused", 110, "F1=1 T1=2", {}, kFoundation, 0, H(2), false},
    {"117: pile 0 needs 3, 4, 5 empty", 117, "T1=1 T5=30", {}, kFoundation, 0, H(1), false},
    {"117: pile 0 free", 117, "T1=1", {}, kFoundation, 0, H(1), true},
    {"117: pile 9 never", 117, "T10=1", {}, kFoundation, 0, H(1), false},
    {"125: third heart base refused", 125, "F1=1 F2=53", {{57, 1}}, kFoundation, 2, H(1) + 104, false},
    {"125: first spade base", 125, "F1=1 F2=53", {{57, 1}}, kFoundation, 2, S(1), true},
    {"133: Queen on Ace", 133, "T1=1", {}, kTableau, 0, S(12), true},
    {"133: King on Two", 133, "T1=2", {}, kTableau, 0, S(13), true},
    {"133: Seven on Nine", 133, "T1=9", {}, kTableau, 0, S(7), true},
    {"155: King of the suit on the Ace", 155, "T1=40", {{135, 1}}, kTableau, 0, S(13), true},
    {"155: thirteenth is the Seven",
     155,
     "T1=40.52.41.51.42.50.43.49.44.48.45.47",
     {{135, 1}},
     kTableau,
     0,
     S(7),
     true},
    {"162: Ace on the base", 162, "F1=5", {{55, 5}}, kFoundation, 0, H(1), true},
    {"162: then the Jack", 162, "F1=5.1", {{55, 5}}, kFoundation, 0, H(11), true},
    {"162: then the Two", 162, "F1=5.1.11", {{55, 5}}, kFoundation, 0, H(2), true},
    {"173: eight cards on a Two take a Three", 173, "F1=1.14.27.40.2.15.28.41", {}, kFoundation, 0, C(3), true},
    {"173: seven cards on a Two take a Two", 173, "F1=1.14.27.40.2.15.28", {}, kFoundation, 0, S(2), true},
    {"173: empty foundation 0 refuses", 173, "", {}, kFoundation, 0, S(1), false},
    {"183: Jack from cell 1 to cell 8", 183, "T1=11", {}, kTableau, 7, H(11), true},
    {"183: Jack from cell 1 to cell 12", 183, "T1=11", {}, kTableau, 11, H(11), true},
    {"183: not to cell 2", 183, "T1=11", {}, kTableau, 1, H(11), false},
    {"184: pile 12 takes Three of clubs", 184, "", {}, kTableau, 12, C(3), true},
    {"184: pile 12 refuses Three of hearts", 184, "", {}, kTableau, 12, H(3), false},
    {"184: pile 39 takes Ten of spades", 184, "", {}, kTableau, 39, S(10), true},
    {"185: base Five takes a Ten", 185, "F3=5", {}, kTableau, 2, S(10), true},
    {"185: base Nine takes a Five", 185, "F3=9", {}, kTableau, 2, S(5), true},
    {"185: missing base refuses", 185, "", {}, kTableau, 2, S(5), false},
    {"188: Ace on Queen, step 2", 188, "T2=12", {}, kTableau, 1, S(1), true},
    {"188: King on Jack, step 2", 188, "T2=11", {}, kTableau, 1, S(13), true},
    {"188: same colour never", 188, "T2=11", {}, kTableau, 1, D(13), false},
    {"199: Four on a Three", 199, "T1=3", {}, kTableau, 0, S(4), true},
    {"199: Jack on a Three", 199, "T1=3", {}, kTableau, 0, S(11), true},
    {"199: empty pile 4 takes a Five", 199, "", {}, kTableau, 4, S(5), true},
    {"212: Ace of hearts on Ace of clubs", 212, "F1=27", {}, kFoundation, 0, H(1), true},
    {"212: not on Ace of diamonds", 212, "F1=14", {}, kFoundation, 0, H(1), false},
    {"120: foundation below 8 refuses", 120, "", {}, kFoundation, 2, H(13), false},
    {"120: King of the partner's suit", 120, "F1=1", {}, kFoundation, 8, H(13), true},
    {"180 is the common rule", 180, "T1=9", {}, kTableau, 0, S(8), true},
};

INSTANTIATE_TEST_SUITE_P(Rows, BuildRuleTest, ::testing::ValuesIn(kRows), TNameByWhat());

// Code 40 reads the redeal count.
TEST_F(LegalityTest, RedealCountChoosesTheRank) {
  fnSetTestBoard("S=2.3");
  const auto accepts = [](int card) { return fnCanPlaceCard(-1, card, -1, -1, 0, 40, true, true, 0); };
  const int saved = fnGetStateInt(siRedealCount);
  const std::string savedLog = fnSeqListGet(1);
  fnSeqListSet(1, "002,");  // the last step turned a card
  fnSetStateInt(siRedealCount, 0);
  EXPECT_TRUE(accepts(S(13)));
  EXPECT_FALSE(accepts(S(1)));
  fnSetStateInt(siRedealCount, 1);
  EXPECT_TRUE(accepts(S(1)));
  fnSetStateInt(siRedealCount, 13);
  EXPECT_TRUE(accepts(S(13)));
  // A hit went home since: the card it uncovers was turned under another call.
  fnSeqListSet(1, "002,,");
  EXPECT_FALSE(accepts(S(13)));
  fnSetTestBoard("S=2");
  EXPECT_TRUE(accepts(S(5)));
  fnSetStateInt(siRedealCount, saved);
  fnSeqListSet(1, savedLog);
}

// Code 153: a built-in game builds up in suit; a custom game keeps the pile's
// own direction and any suit.
TEST_F(LegalityTest, BuiltInAndCustomGamesUnderRule153) {
  fnSetTestBoard("T1=5");
  const std::string saved = fnReadCfgField(m_GameCode);
  fnWriteCfgField(m_GameCode, "0018");
  EXPECT_TRUE(fnCanPlaceCard(H(5), H(6), -1, 1, 0, 153, false, false, 0));
  EXPECT_FALSE(fnCanPlaceCard(H(5), S(4), -1, 1, 0, 153, false, false, 0));
  fnWriteCfgField(m_GameCode, "8001");
  EXPECT_TRUE(fnCanPlaceCard(H(5), S(4), -1, 1, 0, 153, false, false, 0));
  fnWriteCfgField(m_GameCode, saved);
}

}  // namespace
