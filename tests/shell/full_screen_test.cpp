// Full screen: the window loses its menu bar and status bar and shows a
// restore button; leaving gives back what was there.
#include <QAction>
#include <QMenuBar>
#include <QStatusBar>

#include "core/cfg_file.h"
#include "engine/board/main_game.h"
#include "main_window_fixture.h"

namespace {

class FullScreenTest : public TMainWindowFixture {
 protected:
  void SetUp() override {
    TMainWindowFixture::SetUp();
    // A child of a hidden window reports isVisible() as false, so the checks below need the window
    // itself on screen.
    window_->show();
  }
};

TEST_F(FullScreenTest, EnteringHidesMenuAndStatusBarAndShowsTheRestoreButton) {
  window_->mnuFullScreenClick();
  EXPECT_TRUE(window_->fullScreen());
  EXPECT_TRUE(window_->action("mnuFullScreen")->isChecked());
  EXPECT_FALSE(window_->menuBar()->isVisible());
  EXPECT_FALSE(window_->statusBar()->isVisible());
  // There is one restore button for each toolbar size, and the one that fits the toolbar in use
  // must show.
  EXPECT_TRUE(window_->restoreButton(window_->largeToolbarShown())->isVisible());
  EXPECT_EQ(messages_.shown.size(), 1u);
  // The panels make room for the restore button.
  EXPECT_LT(window_->timePanel()->geometry().right(), window_->restoreButton(true)->x());

  window_->mnuFullScreenClick();
  EXPECT_FALSE(window_->fullScreen());
  EXPECT_TRUE(window_->menuBar()->isVisible());
  EXPECT_TRUE(window_->statusBar()->isVisible());
  // Both buttons are checked, because only one of them was on screen before.
  EXPECT_FALSE(window_->restoreButton(true)->isVisible());
  EXPECT_FALSE(window_->restoreButton(false)->isVisible());
}

TEST_F(FullScreenTest, AStatusBarSwitchedOffStaysOff) {
  // Hidden before entering, so leaving has to bring back the earlier state and not simply show the
  // bar.
  window_->statusBar()->hide();
  window_->mnuFullScreenClick();
  window_->mnuFullScreenClick();
  EXPECT_FALSE(window_->statusBar()->isVisible());
}

TEST_F(FullScreenTest, TheMenuItemAndTheRestoreButtonBothLeave) {
  window_->action("mnuFullScreen")->trigger();
  ASSERT_TRUE(window_->fullScreen());
  window_->imgRestoreAfterFSClick();
  EXPECT_FALSE(window_->fullScreen());
  EXPECT_FALSE(window_->action("mnuFullScreen")->isChecked());
}

TEST_F(FullScreenTest, ASkinKeepsTheMenuBarAndTheRestoreButtonOnlyTells) {
  // With a skin on, the restore button does not leave full screen; it only shows the keys that do.
  MainGame.m_bSkinsOn = 1;
  window_->mnuFullScreenClick();
  ASSERT_TRUE(window_->fullScreen());
  EXPECT_TRUE(window_->menuBar()->isVisible());
  EXPECT_FALSE(window_->statusBar()->isVisible());
  // Drops what entering has shown, so that the count of 1 below belongs to the button alone.
  messages_.shown.clear();
  window_->imgRestoreAfterFSClick();
  EXPECT_TRUE(window_->fullScreen());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0], "To turn off full-screen mode and switch to the regular view, press F11 or Esc.");
  // F11 still leaves.
  window_->mnuFullScreenClick();
  EXPECT_FALSE(window_->fullScreen());
  EXPECT_TRUE(window_->menuBar()->isVisible());
  // MainGame is not part of the fixture, so the flag is put back for the tests that follow.
  MainGame.m_bSkinsOn = 0;
}

}  // namespace
