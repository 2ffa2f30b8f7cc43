// Positions worked out by hand from the placement rules, the guards of the
// divisions, the overlap retry, the fill-in and the tail.
#include "layout_fixture.h"

namespace {

std::vector<int> fnTableauXs(int count) { return std::vector<int>(TableauX, TableauX + count); }

std::vector<int> fnSteps(int first, int step, int count) {
  std::vector<int> xs;
  for (int k = 0; k < count; ++k) xs.push_back(first + k * step);
  return xs;
}

// Klondike's table: stock and waste over piles 1 and 2, foundations over 4-7.
const TParamValues kKlondike = {{rpTableauLayout, 1},       {rpTableauLayoutRow, 2}, {rpTableauCount, 7},
                                {rpStockLayout, 4},         {rpStockLayoutRow, 1},   {rpStockSlotCount, 2},
                                {rpStockPressable, 1},      {rpWastePressable, 1},   {rpFoundationLayout, 7},
                                {rpFoundationLayoutRow, 1}, {rpFoundationCount, 4},  {rpTableauFanType, 1}};

TEST_F(LayoutTest, KlondikeIn800x600) {
  setParams(kKlondike);
  useScreen(800, 600);
  ASSERT_TRUE(placeInWindow(800, 600));
  // Area 798; gap (798 - 7*71) / 8 = 37, kept at 20; first x (798 - 497 - 120) / 2.
  EXPECT_EQ(fnTableauXs(7), fnSteps(90, 91, 7));
  for (int k = 0; k < 7; ++k) EXPECT_EQ(TableauY[k], 131);  // row 2: 10 + 15 + 10 + 96
  EXPECT_EQ(MainGame.GetStockX(0), 90);
  EXPECT_EQ(MainGame.GetStockX(1), 181);
  EXPECT_EQ(MainGame.GetStockY(1), 25);
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(MainGame.GetFoundationX(j), TableauX[3 + j]);
    EXPECT_EQ(MainGame.GetFoundationY(j), 25);
  }
  EXPECT_EQ(MainGame.GetFoundationX(4), kFoundationNotPlaced);
  EXPECT_EQ(MainGame.m_TableauFanHeight, 600 - 131);  // nothing below the tableau row
  EXPECT_EQ(MainGame.m_TableauFanWidth, 71);
}

TEST_F(LayoutTest, ManyPilesOnALowScreenCloseUpFromTheLeft) {
  setParams({{rpTableauLayout, 1}, {rpTableauLayoutRow, 2}, {rpTableauCount, 13}});
  useScreen(800, 600);
  ASSERT_TRUE(placeInWindow(800, 600));
  // 13 piles on a screen lower than 700: gaps of 2 and the row starts at x 2.
  EXPECT_EQ(fnTableauXs(13), fnSteps(2, 73, 13));
}

TEST_F(LayoutTest, SpreadRowsThatDoNotFitANarrowScreen) {
  struct TCase {
    int layout;
    int firstX;
    int step;
  };
  // 10 piles in 640 x 480: area 628, the row would start at -59; the gaps
  // stay at 4 after giving up trunc(62 / 9 + 0.99) = 7.
  const std::vector<TCase> cases = {{15, 15, 71 + 3}, {14, 3 - 2, 71 + 4}, {1, 3, 71 + 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    RuleParams.fill(0);
    setParams({{rpTableauLayout, c.layout}, {rpTableauLayoutRow, 2}, {rpTableauCount, 10}});
    useScreen(640, 480);
    ASSERT_TRUE(placeInWindow(640, 480));
    EXPECT_EQ(fnTableauXs(10), fnSteps(c.firstX, c.step, 10));
  }
}

TEST_F(LayoutTest, RowBesideStockOnASmallScreenNarrowsTheStockGap) {
  setParams({{rpTableauLayout, 3},
             {rpTableauLayoutRow, 2},
             {rpTableauCount, 7},
             {rpStockLayout, 3},
             {rpStockLayoutRow, 1},
             {rpStockSlotCount, 1},
             {rpStockPressable, 1}});
  useScreen(640, 480);
  ASSERT_TRUE(placeInWindow(640, 480));
  // Form lower than 500: area 628 and row gaps of 5. Stock gap 10 and left
  // column 15; the row starts at 15 + 71 + 15 + 2*10 with gaps of 4.
  EXPECT_EQ(fnTableauXs(7), fnSteps(121, 75, 7));
  EXPECT_EQ(TableauY[0], 20 + 5 + 96 + 15);
  EXPECT_EQ(MainGame.GetStockX(0), 121 - 71 - 2 * 10);
  EXPECT_EQ(MainGame.GetStockY(0), 20);
}

TEST_F(LayoutTest, RowThatMeetsTheLastReserveIsLaidOutAgainRightOfIt) {
  setParams({{rpTableauLayout, 2},
             {rpTableauLayoutRow, 1},
             {rpTableauCount, 7},
             {rpReserveLayout, 5},
             {rpReserveLayoutRow, 1},
             {rpReserveCount, 4}});
  ASSERT_TRUE(placeInWindow(1024, 768));
  for (int j = 0; j < 4; ++j) EXPECT_EQ(MainGame.GetReserveX(j), 5 + 76 * j);
  // The first pass put pile 1 at 232, beside reserve 4 at 233.
  EXPECT_EQ(fnTableauXs(7), fnSteps(233 + 71 + 86, 81, 7));
  EXPECT_EQ(TableauY[0], MainGame.GetReserveY(3));
}

TEST_F(LayoutTest, RowWithoutTheRetryIgnoresTheOverlap) {
  setParams({{rpTableauLayout, 1},
             {rpTableauLayoutRow, 1},
             {rpTableauCount, 7},
             {rpReserveLayout, 5},
             {rpReserveLayoutRow, 1},
             {rpReserveCount, 4}});
  ASSERT_TRUE(placeInWindow(1024, 768));
  // Gap (1022 - 497) / 8 = 65, kept at 20; the same row as without reserves.
  EXPECT_EQ(fnTableauXs(7), fnSteps((1022 - 497 - 120) / 2, 91, 7));
}

TEST_F(LayoutTest, Layout015PacksTheTopRowsUnderTheToolbar) {
  setParams({{rpTableauLayout, 15},
             {rpTableauLayoutRow, 1},
             {rpTableauCount, 8},
             {rpFoundationLayout, 7},
             {rpFoundationLayoutRow, 2},
             {rpFoundationCount, 4},
             {rpTableauFanType, 1}});
  TLayoutArea area;
  area.AreaWidth = 1024;
  area.FormHeight = 768;
  area.AreaBottom = 740;
  area.StatusBarHeight = 20;
  area.TopOffset = 30;
  fnMarkPilesNotPlaced();
  std::string reason;
  ASSERT_TRUE(fnPlacePiles(fnLayoutCodesOfGame(RuleParams), area, reason)) << reason;
  EXPECT_EQ(TableauY[0], 45);
  EXPECT_EQ(MainGame.GetFoundationY(0), 45 + 5 + 96);
  EXPECT_EQ(MainGame.m_TableauFanHeight, 5 + 96);  // down to the foundations' row
}

TEST_F(LayoutTest, GridRowsFollowTheCentredRowSeries) {
  struct TCase {
    int layout;
    std::vector<int> xs;
    int firstRowY;
    int secondRowY;
  };
  // 1024 x 768, size B, 8 piles in two grid rows of 4. Layout 010: gap
  // trunc(0.85 * 71) = 60 from x 15, rows from (767 - 288 - 20) / 2.
  // Layout 018: gap (1022 - 284 - 2) / 5 = 147 from x 5 + 10, rows from
  // (767 - 384 - 30) / 2.
  const std::vector<TCase> cases = {
      {10, {15, 146, 277, 408, 15, 146, 277, 408}, 229, 229 + 106},
      {18, {15, 233, 451, 669, 15, 233, 451, 669}, 176, 176 + 106},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    RuleParams.fill(0);
    setParams({{rpTableauLayout, c.layout}, {rpTableauLayoutRow, 1}, {rpTableauCount, 8}, {rpTableauGridRows, 2}});
    ASSERT_TRUE(placeInWindow(1024, 768));
    EXPECT_EQ(fnTableauXs(8), c.xs);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(TableauY[k], k < 4 ? c.firstRowY : c.secondRowY) << k;
  }
}

TEST_F(LayoutTest, Layout020CentresTheRowUnderTheFoundations) {
  setParams({{rpTableauLayout, 20},
             {rpTableauLayoutRow, 2},
             {rpTableauCount, 7},
             {rpFoundationLayout, 2},
             {rpFoundationLayoutRow, 1},
             {rpFoundationCount, 4}});
  ASSERT_TRUE(placeInWindow(1024, 768));
  // Foundations from (1022 - 284 - 12) / 2 = 363 with gaps of 4; the shift
  // (363 + 225 + 71 - 363 - 497 - 60) / 2 = -261 / 2 truncates to -130.
  EXPECT_EQ(MainGame.GetFoundationX(3), 363 + 3 * 75);
  EXPECT_EQ(fnTableauXs(7), fnSteps(363 - 130, 81, 7));
}

TEST_F(LayoutTest, StockRulesFollowThePressableSwitches) {
  struct TCase {
    int layout;
    int stockPressable;
    int wastePressable;
    int slot0;  // 0 not placed, else 1 + offset from pile 1's x in slot0Offset
    int slot0Offset;
    int slot1;
    int slot1Offset;
  };
  constexpr int kNot = 0;
  constexpr int kFromT1 = 1;
  constexpr int kFromT2 = 2;
  const std::vector<TCase> cases = {
      {4, 0, 0, kNot, 0, kNot, 0},
      {4, 1, 0, kFromT1, 0, kNot, 0},
      {4, 0, 1, kNot, 0, kFromT1, 0},
      {4, 1, 1, kFromT1, 0, kFromT2, 0},
      {16, 0, 0, kNot, 0, kFromT1, -71 - 30},
      {16, 1, 0, kFromT1, -71 - 30, kNot, 0},
      {19, 0, 1, kNot, 0, kFromT1, -71 - 60},
      {23, 1, 0, kNot, 0, kNot, 0},
      {23, 1, 1, kFromT1, 0, kFromT1, 71 + 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.layout) + " " + std::to_string(c.stockPressable) + std::to_string(c.wastePressable));
    RuleParams.fill(0);
    setParams({{rpTableauLayout, 12},
               {rpTableauLayoutRow, 2},
               {rpTableauCount, 7},
               {rpStockLayout, c.layout},
               {rpStockLayoutRow, 1},
               {rpStockSlotCount, 2},
               {rpStockPressable, c.stockPressable},
               {rpWastePressable, c.wastePressable}});
    ASSERT_TRUE(placeInWindow(1024, 768));
    auto expected = [](int base, int offset) {
      return base == kNot ? int{kStockNotPlaced} : TableauX[base - 1] + offset;
    };
    EXPECT_EQ(MainGame.GetStockX(0), expected(c.slot0, c.slot0Offset));
    EXPECT_EQ(MainGame.GetStockX(1), expected(c.slot1, c.slot1Offset));
    EXPECT_EQ(MainGame.GetStockY(1), MainGame.GetStockY(0));  // placed or filled in
  }
}

TEST_F(LayoutTest, Slot2Layout016StandsBelowTheRowAboveItsOwn) {
  struct TCase {
    int row;
    int y;
  };
  // 1024 x 768, size B: centred row 3 is (767 - 288 - 20) / 2 + 2 * 106.
  const std::vector<TCase> cases = {{1, 96 + 20}, {0, 441 + 96 + 20}, {3, 131 + 96 + 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    RuleParams.fill(0);
    setParams({{rpStockLayout, 5},
               {rpStockLayoutRow, 1},
               {rpStockSlotCount, 1},
               {rpDiscardLayout, 16},
               {rpDiscardLayoutRow, c.row},
               {rpDiscardSlotCount, 1}});
    ASSERT_TRUE(placeInWindow(1024, 768));
    EXPECT_EQ(MainGame.GetStockX(2), MainGame.GetStockX(0));
    EXPECT_EQ(MainGame.GetStockY(2), c.y);
  }
}

TEST_F(LayoutTest, FillInTakesOnlyPositionsLeftAtMinus10000) {
  setParams({{rpTableauLayout, 30},
             {rpTableauLayoutRow, 2},
             {rpTableauCount, 7},
             {rpFoundationCount, 4},
             {rpReserveLayout, 30},
             {rpReserveCount, 2}});
  fnMarkPilesNotPlaced();
  TableauY[2] = kHiddenPosition;  // as a layout that hides a pile leaves it
  std::string reason;
  ASSERT_TRUE(fnPlacePilesForArea(fnWholeWindowArea(1024, 768), reason));
  EXPECT_EQ(TableauY[2], TableauY[0]);
  EXPECT_EQ(TableauY[1], kTableauNotPlaced);
  // Layout numbers without a rule give the group's first pile its row's y only.
  EXPECT_EQ(TableauX[0], kTableauNotPlaced);
  EXPECT_EQ(MainGame.GetFoundationY(0), 10);
  EXPECT_EQ(MainGame.GetFoundationY(1), kFoundationNotPlaced);
  EXPECT_EQ(MainGame.GetReserveY(0), 0);  // reserve row 0 is y 0
  EXPECT_EQ(MainGame.GetReserveY(1), kReserveNotPlaced);
}

TEST_F(LayoutTest, TailRecordsFanWidthBaseCopiesAndScroll) {
  setParams(kKlondike);
  setParams({{rpTableauFanType, 2}});
  screen_.scrollPosition = 40;
  ASSERT_TRUE(placeInWindow(800, 600));
  EXPECT_EQ(MainGame.m_TableauFanWidth, 91);
  EXPECT_EQ(MainGame.m_TableauFanHeight, 96);
  EXPECT_EQ(MainGame.m_ScrollOffset, 40);
  EXPECT_EQ(MainGame.m_BasePos[1], 181);
  EXPECT_EQ(MainGame.m_BasePos[4], 25 - 40);
  EXPECT_EQ(MainGame.m_BasePos[8], 25);
  EXPECT_EQ(MainGame.m_BasePos[12 + 3], 636);
  EXPECT_EQ(MainGame.m_BasePos[29 + 3], 25 - 40);
  EXPECT_EQ(MainGame.m_BasePos[46 + 3], 25);
  EXPECT_EQ(MainGame.m_BasePos[12 + 4], kFoundationNotPlaced);
  EXPECT_EQ(MainGame.GetStockY(0), 25 - 40);  // the getters answer window coordinates

  // Piles on several rows measure the fan to the first foundation instead.
  RuleParams.fill(0);
  setParams({{rpTableauLayout, 10},
             {rpTableauCount, 3},
             {rpTableauGridRows, 3},
             {rpTableauFanType, 2},
             {rpFoundationLayout, 1},
             {rpFoundationLayoutRow, 1},
             {rpFoundationCount, 1}});
  ASSERT_TRUE(placeInWindow(800, 600));
  EXPECT_EQ(MainGame.m_TableauFanWidth, MainGame.m_FoundationX[0] - TableauX[0]);
}

// Data the catalogue refuses still must not divide by zero or run off a
// table: the placement guards it.
TEST_F(LayoutTest, GuardedDivisions) {
  struct TCase {
    const char* what;
    TParamValues params;
    int areaWidth;
  };
  const std::vector<TCase> cases = {
      {"014 with one pile too wide for the area", {{rpTableauLayout, 14}, {rpTableauCount, 1}}, 60},
      {"015 with one pile too wide for the area", {{rpTableauLayout, 15}, {rpTableauCount, 1}}, 60},
      {"010 with no grid rows", {{rpTableauLayout, 10}, {rpTableauCount, 8}}, 1024},
      {"010 with more grid rows than piles",
       {{rpTableauLayout, 10}, {rpTableauCount, 8}, {rpTableauGridRows, 9}},
       1024},
      {"018 with no grid rows", {{rpTableauLayout, 18}, {rpTableauCount, 8}}, 1024},
      {"018 with grid rows below 0", {{rpTableauLayout, 18}, {rpTableauCount, 8}, {rpTableauGridRows, -2}}, 1024},
      {"018 with more grid rows than piles",
       {{rpTableauLayout, 18}, {rpTableauCount, 8}, {rpTableauGridRows, 20}},
       1024},
      {"018 in row 0",
       {{rpTableauLayout, 18}, {rpTableauLayoutRow, 0}, {rpTableauCount, 8}, {rpTableauGridRows, 4}},
       1024},
      {"foundations over more piles than there are",
       {{rpTableauLayout, 1},
        {rpTableauLayoutRow, 2},
        {rpTableauCount, 2},
        {rpFoundationLayout, 7},
        {rpFoundationCount, 8}},
       1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RuleParams.fill(0);
    setParams(c.params);
    ASSERT_TRUE(placeInWindow(c.areaWidth, 768));
    const auto shown = fnShownPiles();
    for (int j = 1; j <= RuleParams[rpTableauCount]; ++j) EXPECT_TRUE(fnIsShown(shown, fnTableauPileName(j))) << j;
    EXPECT_TRUE(fnOverlaps(shown).empty()) << fnJoined(fnOverlaps(shown));
  }
  // A single pile that does not fit keeps its gap and starts at the left column.
  RuleParams.fill(0);
  setParams({{rpTableauLayout, 14}, {rpTableauCount, 1}});
  ASSERT_TRUE(placeInWindow(60, 768));
  EXPECT_EQ(TableauX[0], 3);
}

TEST_F(LayoutTest, RefusedCodesWriteNothing) {
  struct TCase {
    TParamValues params;
    const char* expected;
  };
  const std::vector<TCase> cases = {
      {{{rpStockLayoutRow, 7}}, "row digit 0..6"},     {{{rpReserveLayoutRow, -1}}, "'-000'"},
      {{{rpTableauLayout, 1000}}, "three digits"},     {{{rpTableauCount, 41}}, "tableau pile count 41"},
      {{{rpStockSlotCount, 4}}, "stock slot count 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    RuleParams.fill(0);
    setParams({{rpTableauLayout, 1}, {rpTableauCount, 4}});
    setParams(c.params);
    fnMarkPilesNotPlaced();
    std::string reason;
    EXPECT_FALSE(fnPlacePilesForArea(fnWholeWindowArea(1024, 768), reason));
    EXPECT_NE(reason.find(c.expected), std::string::npos) << reason;
    EXPECT_TRUE(fnShownPiles().empty());
  }
}

}  // namespace

// The bottom row (digit 5) stands on the bottom edge of the table a
// maximised window has: the window's menu, toolbar and status bar (its frame
// around the table) are not taken off the table a second time.
TEST_F(LayoutTest, TheBottomRowStandsOnTheTableOfAMaximisedWindow) {
  setParams({{rpTableauLayout, 2}, {rpTableauLayoutRow, 5}, {rpTableauCount, 4}});
  screen_.width = 1024;
  screen_.height = 768;
  screen_.frameHeight = 100;
  for (const auto& [width, height] : {std::pair{1024, 668}, std::pair{600, 400}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    ASSERT_TRUE(placeInWindow(width, height));
    EXPECT_EQ(TableauY[0], 668 - 5 - 96);
  }
}
