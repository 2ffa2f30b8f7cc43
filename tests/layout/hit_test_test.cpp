#include "layout/hit_test.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "layout/pile_geometry.h"

namespace {

class HitTest : public TBoardFixture {
 protected:
  void TearDown() override { fnSetBareTableTest(nullptr); }
};

// Every card's visible strip of a pile of five (two face down) for the
// fan types a point can pick a card from; the hit test must name that card.
TEST_F(HitTest, TheCardUnderEachVisibleStripIsThatCard) {
  for (const int fanType : {1, 2, 4, 6, 10, 12, 13}) {
    SCOPED_TRACE(fanType);
    RuleParams[rpTableauFanType] = static_cast<int16_t>(fanType);
    TableauPiles[2] = pileOf({"7d", "8d", "9", "10", "11"});
    const int count = 5;
    for (int i = 0; i < count; ++i) {
      const int depth = count - 1 - i;
      const int x = fnCardLeftInPile("Fila3", 2, depth, false);
      const int y = fnCardTopInPile("Fila3", 2, depth, false);
      // A left fan shows the right-hand edge of a covered card.
      const int px = fanType == 10 ? x + CardWidth - 1 : x + 1;
      const TPileHit hit = fnPileAtPoint(px, y + 1, false);
      EXPECT_EQ(hit.pileName, "Fila3") << i;
      EXPECT_EQ(hit.card, 7 + i) << i;
      EXPECT_EQ(hit.rect.left, x) << i;
      EXPECT_EQ(hit.rect.top, y) << i;
      EXPECT_EQ(hit.rect.right, x + CardWidth);
    }
  }
}

TEST_F(HitTest, StackedPilesAnswerTheirTopCardAndLeftFansOnlyTheTopCard) {
  RuleParams[rpTableauFanType] = 3;
  TableauPiles[0] = pileOf({"4", "5", "6"});
  EXPECT_EQ(fnPileAtPoint(150, 250, false).card, 6);
  RuleParams[rpTableauFanType] = 10;
  const int topX = fnCardLeftInPile("Fila1", 0, 0, false);
  EXPECT_EQ(fnPileAtPoint(topX + 2, 210, false).card, 6);
  // A covered card shows its right-hand strip, and that strip selects it.
  const struct {
    int x, card, left;
  } strips[] = {{topX, 6, 70}, {topX + CardWidth - 1, 6, 70}, {150, 5, 85}, {100 + CardWidth - 1, 4, 100}};
  for (const auto& s : strips) {
    const TPileHit hit = fnPileAtPoint(s.x, 210, false);
    EXPECT_EQ(hit.card, s.card) << s.x;
    EXPECT_EQ(hit.rect.left, s.left) << s.x;
  }
}

TEST_F(HitTest, EmptyPilesAndGapsBetweenPiles) {
  TableauPiles[0].clear();
  TPileHit hit = fnPileAtPoint(110, 210, false);
  EXPECT_TRUE(hit.pileName.empty());
  EXPECT_EQ(hit.rect.right, 0);
  hit = fnPileAtPoint(110, 210, true);
  EXPECT_EQ(hit.pileName, "Fila1");
  EXPECT_EQ(hit.card, 0);
  EXPECT_EQ(hit.rect.left, 100);
  EXPECT_EQ(hit.rect.top, 200);
  EXPECT_EQ(hit.rect.bottom, 200 + CardHeight);
  // Between pile 1 (ends at 171) and pile 2 (starts at 200).
  TableauPiles[0] = pileOf({"4"});
  TableauPiles[1] = pileOf({"5"});
  EXPECT_TRUE(fnPileAtPoint(185, 210, true).pileName.empty());
  // The box includes both edges; the top card's strip ends one row above the bottom edge.
  EXPECT_EQ(fnPileAtPoint(100 + CardWidth, 200 + CardHeight - 1, false).card, 4);
  EXPECT_EQ(fnPileAtPoint(100, 200, false).card, 4);
}

TEST_F(HitTest, StockSlotsAndFoundationsNameThePileEvenWhenEmpty) {
  TPileHit hit = fnPileAtPoint(120, 40, false);
  EXPECT_EQ(hit.pileName, "Mazzo");
  EXPECT_EQ(hit.card, 0);
  StockPiles[1] = pileOf({"30", "31"});
  EXPECT_EQ(fnPileAtPoint(210, 40, false).card, 31);
  FoundationPiles[1] = pileOf({"1", "2"});
  hit = fnPileAtPoint(510, 30, false);
  EXPECT_EQ(hit.pileName, "Dest2");
  EXPECT_EQ(hit.card, 2);
  EXPECT_EQ(fnPileAtPoint(410, 30, false).pileName, "Dest1");
}

TEST_F(HitTest, SpreadPilesThatOverlapGiveTheHigherPile) {
  RuleParams[rpTableauFanType] = 4;
  TableauPiles[0] = pileOf({"4", "5"});  // reaches x = 100 + 75 + 71
  TableauPiles[1] = pileOf({"6"});       // starts at 200
  EXPECT_EQ(fnPileAtPoint(210, 210, false).pileName, "Fila2");
  EXPECT_EQ(fnPileAtPoint(150, 210, false).card, 4);
}

TEST_F(HitTest, ARotatedFoundationIsNamedOnlyOffTheBareTable) {
  MainGame.SetFoundationAngle(2, 45);
  MainGame.SetRotatedCardRect(2, TRect{-20, -10, 120, 130});
  FoundationPiles[2] = pileOf({"1"});
  bool bare = true;
  fnSetBareTableTest([&bare](int, int) { return bare; });
  EXPECT_TRUE(fnPileAtPoint(600, 40, false).pileName.empty());
  bare = false;
  const TPileHit hit = fnPileAtPoint(600, 40, false);
  EXPECT_EQ(hit.pileName, "Dest3");
  EXPECT_EQ(hit.card, 1);
  // An upright card centred in the box (580..700 by 10..140).
  EXPECT_EQ(hit.rect.left, 580 + (120 - CardWidth) / 2);
  EXPECT_EQ(hit.rect.top, 10 + (130 - CardHeight) / 2);
}

TEST_F(HitTest, AFannedReserveKeepsTheBoxEdgesUnlessTheShapeRuleSaysCard) {
  RuleParams[rpReserveFanType] = 1;
  ReservePiles[0] = pileOf({"20", "21", "22"});
  TPileHit hit = fnPileAtPoint(1210, 205, false);
  EXPECT_EQ(hit.card, 20);
  EXPECT_EQ(hit.rect.bottom, fnPileBottom("Appogg1"));
  RuleParams[rpReserveShape] = -11;
  hit = fnPileAtPoint(1210, 205, false);
  EXPECT_EQ(hit.rect.bottom, 200 + CardHeight);
}

TEST_F(HitTest, CoveredCardsHaveAPositionButNoVisibleRectangle) {
  TableauPiles[3] = pileOf({"7d", "8", "9"});
  TRect rect;
  EXPECT_FALSE(fnFindCardRect(8, rect));
  EXPECT_EQ(rect.right, 0);
  ASSERT_TRUE(fnFindCardRect(9, rect));
  EXPECT_EQ(rect.left, 400);
  EXPECT_EQ(rect.top, 200 + 6 + 20);
  int x = 0, y = 0, angle = 5;
  ASSERT_TRUE(fnFindCardPosition(8, x, y, angle));
  EXPECT_EQ(x, 400);
  EXPECT_EQ(y, 206);
  EXPECT_EQ(angle, 0);
  EXPECT_FALSE(fnFindCardPosition(50, x, y, angle));
  EXPECT_EQ(x, -1);
  StockPiles[0] = pileOf({"40", "41"});
  ASSERT_TRUE(fnFindCardRect(40, rect));
  EXPECT_EQ(rect.left, 100);
  FoundationPiles[0] = pileOf({"1"});
  ASSERT_TRUE(fnFindCardRect(1, rect));
  EXPECT_EQ(rect.left, 400);
}

TEST_F(HitTest, GridAndHorizontalSpreadCardsAreFoundInTheirOwnPile) {
  RuleParams[rpTableauFanType] = 9;
  TableauY[1] = 400;
  TableauPiles[0] = pileOf({"1", "2"});
  TableauPiles[1] = pileOf({"3", "4"});
  TRect rect;
  ASSERT_TRUE(fnFindCardRect(4, rect));
  EXPECT_EQ(rect.left, 200 + 74);
  const TPileHit hit = fnPileAtPoint(200 + 74 + 5, 410, false);
  EXPECT_EQ(hit.pileName, "Fila2");
  EXPECT_EQ(hit.card, 4);
  RuleParams[rpTableauFanType] = 8;
  RuleParams[rpGridRowCards] = 4;
  TableauPiles[0] = pileOf({"1", "0", "2", "0", "3"});
  ASSERT_TRUE(fnFindCardRect(3, rect));
  EXPECT_EQ(rect.left, 100 + 2 * 83);
  EXPECT_EQ(fnPileAtPoint(100 + 83 + 3, 203, false).card, 2);
}

// In the game whose cards leave their places empty, a card shows through the
// empty places lying directly on it, and only through those: a card further
// down the pile keeps its own strip.
TEST_F(HitTest, AGapGameCardOwnsTheEmptyPlacesDirectlyOnIt) {
  RuleParams[rpSpecialGameCode] = 114;
  RuleParams[rpTableauFanType] = 12;
  TableauPiles[0] = pileOf({"3", "5", "0", "0", "0", "0", "0", "7"});
  TableauPiles[1] = pileOf({"3", "5", "0", "0", "0", "0", "0"});
  const struct {
    int x, y, card;
  } presses[] = {{110, 201, 3}, {110, 219, 3},
                 {110, 221, 5}, {110, 339, 5},
                 {110, 341, 7}, {110, 340 + CardHeight - 2, 7},
                 {210, 221, 5}, {210, 220 + CardHeight - 2, 5}};
  for (const auto& p : presses) {
    const TPileHit hit = fnPileAtPoint(p.x, p.y, false);
    EXPECT_EQ(hit.card, p.card) << p.x << "," << p.y;
  }
  // The driver and the mouse both aim at a card's own top strip.
  EXPECT_EQ(fnPileAtPoint(110, fnCardTopInPile("Fila1", 0, 0, false) + 1, false).card, 7);
}

}  // namespace
