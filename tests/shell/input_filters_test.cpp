// The filters that keep the player's input away while the program animates,
// deals or is paused.
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "core/state.h"
#include "engine/board/main_game.h"
#include "engine/ports/shell_services.h"
#include "render/input_block.h"
#include "main_window_fixture.h"
#include "shell/main_window/input_filters.h"
#include "shell/main_window/pause.h"

namespace {

// Counts what reaches it.
class TProbe : public QWidget {
 public:
  int keys = 0;
  int buttons = 0;
  int releases = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keys; }
  void mousePressEvent(QMouseEvent*) override { ++buttons; }
  void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

void press(QWidget& widget, QEvent::Type type) {
  QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

void key(QWidget& widget) {
  QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&widget, &event);
}

class InputFilterTest : public TMainWindowFixture {
 protected:
  void TearDown() override {
    fnRemoveInputFilter();
    TMainWindowFixture::TearDown();
  }
  TProbe probe_;
};

TEST_F(InputFilterTest, AnimationFilterStopsTheAnimationAndSwallowsThePress) {
  fnInstallInputFilter(TInputFilterKind::Animation);
  fnSetStateFlag(sfAnimating, true);
  MainGame.m_bPileInfoShown = 1;
  press(probe_, QEvent::MouseButtonPress);
  EXPECT_EQ(probe_.buttons, 0);
  EXPECT_FALSE(fnGetStateFlag(sfAnimating));
  EXPECT_EQ(MainGame.m_bPileInfoShown, 0);
  // The release of a button is not swallowed.
  press(probe_, QEvent::MouseButtonRelease);
  EXPECT_EQ(probe_.releases, 1);
}

// The engine's block reaches the window through its port, nested blocks
// included: keys and buttons come back only when the outer one ends.
TEST_F(InputFilterTest, TheEnginesBlockSwallowsKeysAndEveryButtonMessage) {
  {
    const TInputBlock outer;
    {
      const TInputBlock inner;
      EXPECT_TRUE(fnInputBlocked());
    }
    key(probe_);
    press(probe_, QEvent::MouseButtonPress);
    press(probe_, QEvent::MouseButtonRelease);
    EXPECT_EQ(probe_.keys + probe_.buttons + probe_.releases, 0);
  }
  EXPECT_FALSE(fnInputBlocked());
  key(probe_);
  press(probe_, QEvent::MouseButtonPress);
  EXPECT_EQ(probe_.keys, 1);
  EXPECT_EQ(probe_.buttons, 1);
}

// A refusal explained in a box during a stock press: the box must still
// take its answer, while the windows under it stay blocked.
TEST_F(InputFilterTest, AModalBoxOpenedDuringTheBlockHearsThePlayer) {
  const TInputBlock block;
  QDialog box;
  box.setWindowModality(Qt::ApplicationModal);
  TProbe* button = new TProbe;
  button->setParent(&box);
  box.show();
  key(*button);
  press(*button, QEvent::MouseButtonPress);
  EXPECT_EQ(button->keys, 1);
  EXPECT_EQ(button->buttons, 1);
  press(probe_, QEvent::MouseButtonPress);
  EXPECT_EQ(probe_.buttons, 0);
  box.hide();
  key(*button);
  EXPECT_EQ(button->keys, 1) << "once the box is gone the block holds again";
}

TEST_F(InputFilterTest, StopAnimationTellsWhetherOneWasRunning) {
  fnSetStateFlag(sfAnimating, false);
  MainGame.m_ShowHiddenCards = 2;
  EXPECT_FALSE(StopAnimation());
  EXPECT_EQ(MainGame.m_ShowHiddenCards, 0);
  fnSetStateFlag(sfAnimating, true);
  EXPECT_TRUE(StopAnimation());
}

TEST_F(InputFilterTest, AKeyDuringThePauseResumesTheGameAndIsSwallowed) {
  startGame(0);
  fnSetPause(true);
  EXPECT_TRUE(fnInputFilterInstalled(TInputFilterKind::Pause));
  key(probe_);
  EXPECT_EQ(probe_.keys, 0);
  EXPECT_FALSE(fnIsPaused());
  EXPECT_TRUE(fnGetStateFlag(sfClockRunning));
  EXPECT_FALSE(fnInputFilterInstalled(TInputFilterKind::Pause));
}

}  // namespace
