// The pause screen and the winning animation in the main window: the slide
// runs on its timer, a key press ends the pause or the animation, and the
// table comes back as it was.
#include <QAction>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/cfg_file.h"
#include "core/state.h"
#include "engine/game/end_game.h"
#include "engine/ports/shell_services.h"
#include "main_window_fixture.h"
#include "render/pause_screen.h"
#include "render/surfaces.h"
#include "shell/main_window/input_filters.h"
#include "shell/main_window/pause.h"

namespace {

class PauseAndWinTest : public TMainWindowFixture {
 protected:
  void TearDown() override {
    fnSetPause(false);
    fnRemoveInputFilter();
    TMainWindowFixture::TearDown();
  }
};

TEST_F(PauseAndWinTest, ThePauseHidesTheTableSlidesItsPictureAndAKeyBringsTheTableBack) {
  startGame(0);
  const QImage table = FormImage.copy();
  fnSetPause(true);
  EXPECT_TRUE(fnInputFilterInstalled(TInputFilterKind::Pause));
  EXPECT_NE(FormImage, table);
  const int start = fnPauseScreen().firstX();
  QTRY_VERIFY(fnPauseScreen().firstX() != start);
  QTest::keyClick(window_->table(), Qt::Key_A);
  EXPECT_FALSE(fnIsPaused());
  EXPECT_FALSE(window_->action("mnuPause")->isChecked());
  EXPECT_FALSE(fnInputFilterInstalled(TInputFilterKind::Pause));
  EXPECT_EQ(FormImage, table);
}

TEST_F(PauseAndWinTest, ACommandKeyResumesThePauseAndNeverReachesItsCommandWhileTheDealRuns) {
  // Shortcuts act in the active window only.
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  startGame(0);
  QSignalSpy newGame(window_->action("mnuNew"), &QAction::triggered);
  {
    const TInputBlock dealing;
    QTest::keyClick(window_->table(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(fnIsPaused());
  }
  QTest::keyClick(window_->table(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(fnIsPaused());
  QTest::keyClick(window_->table(), Qt::Key_F2);
  EXPECT_FALSE(fnIsPaused());
  EXPECT_EQ(newGame.count(), 0);
}

TEST_F(PauseAndWinTest, AKeyEndsTheWinningAnimationAtOnceLeavingItsCards) {
  startGame(0);
  fnCfgWriteString("Preference", "Winning_Animations", "Circles");
  fnCfgWriteString("Preference", "Winning_Animations_Time", "30");
  const QImage table = FormImage.copy();
  fnInstallInputFilter(TInputFilterKind::Animation);
  QTimer::singleShot(200, window_->table(), [this] { QTest::keyClick(window_->table(), Qt::Key_Space); });
  QElapsedTimer running;
  running.start();
  windowView_.playWinningAnimation();
  EXPECT_LT(running.elapsed(), 15000);
  EXPECT_FALSE(fnGetStateFlag(sfAnimating));
  EXPECT_NE(FormImage, table);
  EXPECT_EQ(FormImage, TableBuffer.copy(FormImage.rect()));
}

TEST_F(PauseAndWinTest, AWonGameEndsWithTheFigureThePreferencesName) {
  startGame(0);
  fnCfgWriteString("Preference", "Winning_Animations", "Left to right");
  fnCfgWriteString("Preference", "Winning_Animations_Time", "0");
  const QImage table = FormImage.copy();
  const int16_t lowest = MainGame.m_LowestDrawnY;
  fnSetStateFlag(sfGameWon, true);
  fnEndGame();
  // One card at the figure's first place, on the window and in the buffer.
  EXPECT_NE(FormImage.copy(0, 0, 40, 40), table.copy(0, 0, 40, 40));
  EXPECT_EQ(FormImage.copy(200, 200, 300, 300), table.copy(200, 200, 300, 300));
  EXPECT_EQ(FormImage, TableBuffer.copy(FormImage.rect()));
  EXPECT_FALSE(fnGetStateFlag(sfAnimating));
  EXPECT_EQ(MainGame.m_LowestDrawnY, lowest);
}

}  // namespace
