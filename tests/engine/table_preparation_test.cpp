/*
 * Runs the preparation of a table and checks what reaches the placement, the shell and the
 * messages, all of them recorded by the fixture. A test picks a game code and number with
 * chooseGame, then calls fnPrepareTable itself or lets fnStartGame do it. Successful runs are
 * judged by the area and pile positions the placement was given, refused ones by what stayed as it
 * was and by the message shown.
 */
#include "engine/game/table_preparation.h"

#include "engine/game/game_start.h"
#include "engine/game/unplaced_piles.h"
#include "game_start_fixture.h"

namespace {

using TablePreparationTest = GameStartFixture;

// Puts a stray value into each kind of pile, at the last index in TableauX (39), so that a reset
// that skips a kind shows up. No card is moved, so board() reads the same before and after.
void scatterPiles() {
  MainGame.m_StockX[2] = 300;
  MainGame.m_FoundationY[15] = 40;
  TableauX[39] = 500;
  MainGame.m_ReserveY[0] = 12;
  MainGame.m_ReserveAngle[3] = 90;
}

TEST_F(TablePreparationTest, EveryPileIsResetBeforeTheWindowsAreaIsLaidOut) {
  scatterPiles();
  chooseGame(0, "1");
  ASSERT_TRUE(fnPrepareTable());
  EXPECT_EQ(placement_.calls, 1);
  EXPECT_EQ(placement_.positions,
            (std::vector<int>{kStockNotPlaced, kFoundationNotPlaced, kTableauNotPlaced, kReserveNotPlaced, 0}));
  EXPECT_EQ(placement_.area.AreaWidth, 1024);
  EXPECT_EQ(placement_.area.FormHeight, 768);
  // The bottom is the last row inside the window, 768 - 1 = 767.
  EXPECT_EQ(placement_.area.AreaBottom, 767);
  EXPECT_EQ(placement_.area.TopOffset, 0);
  EXPECT_EQ(MainGame.m_HorzSpreadStep, 2);
  EXPECT_EQ(MainGame.m_PanelX, -1);
  EXPECT_EQ(MainGame.m_LoadedSuitRule, RuleParams[rpFaceVariant]);
  // The commands learn of the rules loaded.
  EXPECT_TRUE(shell_.called("state changed, not in progress"));
}

TEST_F(TablePreparationTest, PreviewIsLaidOutInThePreviewPicture) {
  chooseGame(0, "1");
  MainGame.m_bPreviewMode = 1;
  shell_.previewWidth = 320;
  shell_.previewHeight = 240;
  ASSERT_TRUE(fnPrepareTable());
  const TLayoutArea& a = placement_.area;
  // Unlike the window, the preview's bottom equals its full height, 240 and not 239.
  EXPECT_EQ((std::vector<int>{a.AreaWidth, a.FormHeight, a.AreaBottom, a.StatusBarHeight, a.TopOffset, a.LeftOffset}),
            (std::vector<int>{320, 240, 240, 0, 3, 3}));
}

TEST_F(TablePreparationTest, GameWithoutCatalogueColumnIsRefusedAndChangesNothing) {
  chooseGame(0, "1");
  ASSERT_TRUE(fnPrepareTable());
  ASSERT_TRUE(fnStartGame(true, false, kStoredNumber, true));
  const TRuleParams rules = RuleParams;
  const TBoardSnapshot dealt = board();
  scatterPiles();
  // Emptied here so that the refusal's message is the only one compared below.
  capture_.messages.shown.clear();

  const int placed = placement_.calls;
  fnWriteCfgField(m_GameCode, "999");
  EXPECT_FALSE(fnPrepareTable());
  EXPECT_EQ(RuleParams, rules);
  EXPECT_EQ(board(), dealt);
  EXPECT_EQ(placement_.calls, placed);
  // The stray 500 is still there, so the refusal comes before any reset of the piles.
  EXPECT_EQ(TableauX[39], 500);
  EXPECT_EQ(capture_.messages.shown, std::vector<std::string>{"Game 999 is not in the game catalogue."});
}

// A deal with no rules loaded prepares the table itself, so a bad code
// stops the start too.
TEST_F(TablePreparationTest, StartWithoutRulesOfABadCodeIsRefused) {
  chooseGame(999, "1");
  EXPECT_FALSE(fnStartGame(true, false, kStoredNumber, true));
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
}

TEST_F(TablePreparationTest, LayoutThePlacementRefusesIsReported) {
  placement_.refuse = true;
  chooseGame(0, "1");
  EXPECT_FALSE(fnPrepareTable());
  ASSERT_EQ(capture_.messages.shown.size(), 1u);
  EXPECT_NE(capture_.messages.shown[0].find("layout 051 is drawn by hand"), std::string::npos);
}

}  // namespace
