// Drop acceptance on every pile kind and the ranking of drop targets.
#include "engine/board/card_metrics.h"
#include "engine/rules/drop_rules.h"
#include "engine/play/drop_search.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/board/pile_names.h"
#include "legality_fixture.h"
#include "support/param_names.h"

namespace {

// One drop to judge. The board text lists each pile bottom first with dots between card codes,
// card is the lowest card being moved and held is how many move: card 6 with held 2 on "T2=6.31"
// moves 6 and the 31 lying on it.
struct TDropRow {
  const char* what;
  const char* board;
  TParamList params;
  const char* pile;
  int card;
  int held;
  bool expected;
};

// GoogleTest finds this overload by the argument's type and prints the row's text in place of its
// raw bytes.
void PrintTo(const TDropRow& row, std::ostream* out) { *out << row.what; }

// LegalityTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class DropTest : public LegalityTest, public ::testing::WithParamInterface<TDropRow> {};

TEST_P(DropTest, Verdict) {
  const TDropRow& row = GetParam();
  fnSetTestParams(row.params);
  fnSetTestBoard(row.board);
  // A held top card left from another test could make the target count as the run's own pile and
  // turn the verdict.
  MainGame.m_HeldTopCard = 0;
  EXPECT_EQ(fnCanDropOnPile(row.card, row.pile, row.held), row.expected) << row.what;
}

// kRows copies this list while it is initialised, so the list must stay defined above it.
const TParamList kKlondike{{55, 1}, {56, 1}, {71, 1}, {72, 1}, {135, 13}, {136, 13}, {215, 3}, {216, 3}, {2, 1}};

// Neighbouring rows differ in one point, so a failure shows which condition broke. In the run rows
// 31 and 18 are both Fives, but 18 is red like the Six under it. For reserve 193, 6 + 7 = 13
// passes in one suit and fails with 20, the Seven of another. H(1) + 52 is the same Ace in the
// second deck.
const TDropRow kRows[] = {
    {"run on a foundation", "F1=1 T1=2.1", kKlondike, "Dest1", H(2), 2, false},
    {"single card on a foundation", "F1=1 T1=2", kKlondike, "Dest1", H(2), 1, true},
    {"rule 10: Queen on empty", "T1=12", {{87, 10}}, "Dest1", H(12), 1, true},
    {"rule 10: Queen on a card", "F1=5 T1=12", {{87, 10}}, "Dest1", H(12), 1, false},
    {"34 = 13: full foundation",
     "F1=1.2.3.4.5.6.7.8.9.10.11.12.13 T1=53",
     {{55, 1}, {71, 1}, {87, 12}},
     "Dest1",
     H(1) + 52,
     1,
     false},
    {"34 = 13: rule 20 goes on",
     "F1=1.2.3.4.5.6.7.8.9.10.11.12.13 T1=53",
     {{55, 1}, {71, 1}, {87, 20}},
     "Dest1",
     H(1) + 52,
     1,
     true},
    {"35 = 5: five cards refuse", "T1=13.51.11.49.9 T2=47", {{35, 5}, {215, 2}, {135, -1}}, "Fila1", S(8), 1, false},
    {"35 = 5: empty pile ignores it", "T2=47", {{35, 5}, {215, 2}, {135, -1}}, "Fila1", S(8), 1, true},
    {"Klondike: red Six on black Seven", "T1=33 T2=6", kKlondike, "Fila1", H(6), 1, true},
    {"Klondike: valid run", "T1=33 T2=6.31", kKlondike, "Fila1", H(6), 2, true},
    {"Klondike: broken run", "T1=33 T2=6.18", kKlondike, "Fila1", H(6), 2, false},
    {"34 refuses a run on a card", "T1=33 T2=6.31", {{215, 34}, {135, -1}}, "Fila1", H(6), 2, false},
    {"reserve 12 accepts a run", "T1=5.4", {{335, 12}}, "Appogg1", H(5), 2, true},
    {"reserve default: one card to empty", "T1=5", {}, "Appogg1", H(5), 1, true},
    {"reserve default: not a run", "T1=5.4", {}, "Appogg1", H(5), 2, false},
    {"reserve 193: same suit adding to 13", "R1=6 T1=7", {{335, 193}}, "Appogg1", H(7), 1, true},
    {"reserve 193: other red suit", "R1=6 T1=20", {{335, 193}}, "Appogg1", D(7), 1, false},
    {"reserve 9: a face card", "T1=11", {{335, 9}}, "Appogg1", H(11), 1, true},
    {"reserve 9: not a Ten", "T1=10", {{335, 9}}, "Appogg1", H(10), 1, false},
    {"reserve 81: not from the tableau", "T1=10", {{335, 81}}, "Appogg1", H(10), 1, false},
    {"reserve 81: from the waste", "W=10", {{335, 81}}, "Appogg1", H(10), 1, true},
    {"reserve 4 never", "W=10", {{335, 4}}, "Appogg1", H(10), 1, false},
    {"unknown name", "W=10", {}, "Mazzo", H(10), 1, false},
};

// GoogleTest needs unique names within a suite, so no two rows may lead to the same one.
INSTANTIATE_TEST_SUITE_P(Rows, DropTest, ::testing::ValuesIn(kRows), TNameByWhat());

TEST_F(LegalityTest, RunNeverLandsBackOnItsOwnPile) {
  fnSetTestParams({{215, 2}, {135, -1}});
  fnSetTestBoard("T1=9.8");
  // The Eight is the top card of pile 1 itself, which marks that pile as the run's own. Once the
  // mark is cleared, the same pile accepts a Seven.
  MainGame.m_HeldTopCard = H(8);
  EXPECT_FALSE(fnCanBuildOnTableau(TableauPiles, 0, H(9), 1));
  MainGame.m_HeldTopCard = 0;
  EXPECT_TRUE(fnCanBuildOnTableau(TableauPiles, 0, H(7), 1));
}

TEST_F(LegalityTest, HeldCountFromTheDragImage) {
  fnSetTestBoard("T1=9.8.7");
  // The drag image height is a global, so it is put back at the end for later tests.
  const int savedHeight = DragImageHeight;
  DragImageHeight = CardHeight;
  EXPECT_EQ(fnHeldCountFromDrag(H(9)), 1);
  DragImageHeight = CardHeight + 20;
  // An image taller than one card stands for the run from the Nine to the top of its pile: 9, 8,
  // 7.
  EXPECT_EQ(fnHeldCountFromDrag(H(9)), 3);
  DragImageHeight = savedHeight;
}

// Piles in a row, 100 apart; tableau piles below the foundations.
class TRowGeometry : public TPileGeometry {
 public:
  TCardPlace cardPlace(const std::string& name, int depth, bool nextCard) override {
    // The pile number counts from 1 and is 0 when the prefix does not match, so a failed match
    // falls through to the next kind. Cards 71 wide at steps of 100 leave gaps of 29.
    if (const int n = fnPileNumberOfName(name, kFoundationPrefix, 16)) return {100 * (n - 1), 0};
    if (const int n = fnPileNumberOfName(name, kTableauPrefix, 40)) return {100 * (n - 1), 200};
    if (const int n = fnPileNumberOfName(name, kReservePrefix, 16)) return {100 * (n - 1), 400};
    if (name == kWasteName) return {wasteX, 600};
    return {};
  }
  int wasteX = 0;
};

class DropSearchTest : public LegalityTest {
 protected:
  void SetUp() override {
    LegalityTest::SetUp();
    fnSetTestParams({{382, 4}, {383, 4}, {384, 2}});
    fnSetPileGeometry(&geometry);
    // The rectangles in the tests below are worked out for cards of this size.
    CardWidth = 71;
    CardHeight = 96;
  }
  void TearDown() override {
    // The geometry is a member of this fixture, so the port must drop its pointer before the
    // fixture is destroyed.
    fnSetPileGeometry(nullptr);
    LegalityTest::TearDown();
  }
  TRowGeometry geometry;
};

TEST_F(DropSearchTest, LargestOverlapFirstThenKindThenIndex) {
  // Over tableau pile 2 mostly, pile 1 a little.
  std::vector<TDropTarget> targets = fnFindDropTargets(140, 210, 211, 306);
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].kind, pkTableau);
  // Indexes count from 0. The rectangle covers 31 points of the width of the pile at x 100 and 11
  // of the one at x 200, over the same height, so index 1 comes first.
  EXPECT_EQ(targets[0].index, 1);
  EXPECT_EQ(targets[1].index, 2);
  // Bare table.
  EXPECT_TRUE(fnFindDropTargets(1000, 1000, 1071, 1096).empty());
}

TEST_F(DropSearchTest, EqualOverlapPrefersHigherKindAndIndex) {
  // Straddles foundation 1 and tableau pile 1 by the same area.
  std::vector<TDropTarget> targets = fnFindDropTargets(0, 48, 71, 144 + 104);
  ASSERT_GE(targets.size(), 2u);
  // Both overlaps are 71 by 48: the foundation from y 48 to 96 and the tableau pile from 200 to
  // 248. The kind alone decides.
  EXPECT_EQ(targets[0].kind, pkFoundation);
  EXPECT_EQ(targets[1].kind, pkTableau);
  targets = fnFindDropTargets(50, 210, 121, 306);
  ASSERT_EQ(targets.size(), 2u);
  // From x 50 to 121 the rectangle covers 21 points of each pile, and the higher index wins the
  // tie.
  EXPECT_EQ(targets[0].index, 1);
}

TEST_F(DropSearchTest, WasteOnlyWhenShownAndAllowed) {
  geometry.wasteX = 300;
  EXPECT_EQ(fnFindDropTargets(300, 600, 371, 696).at(0).kind, pkWaste);
  RuleParams[rpWasteDropRule] = 4;
  EXPECT_TRUE(fnFindDropTargets(300, 600, 371, 696).empty());
  // The rule is cleared again so that the last check fails to find the waste because of its place
  // alone.
  RuleParams[rpWasteDropRule] = 0;
  geometry.wasteX = -10000;
  EXPECT_TRUE(fnFindDropTargets(300, 600, 371, 696).empty());
}

TEST_F(DropSearchTest, AtMostFourCandidates) {
  // A tall rectangle over one column meets foundation, tableau, reserve and waste.
  geometry.wasteX = 0;
  RuleParams[rpFoundationCount] = 16;
  // At x 0 stands one pile of each of the four kinds. The other 15 foundations lie at x 100 and
  // beyond, outside the rectangle.
  EXPECT_EQ(fnFindDropTargets(0, 0, 71, 700).size(), 4u);
}

}  // namespace
