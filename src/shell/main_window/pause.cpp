#include "shell/main_window/pause.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <memory>

#include "core/platform/resources.h"
#include "core/state.h"
#include "render/board_scroll.h"
#include "render/pause_screen.h"
#include "render/surfaces.h"
#include "render/table_drawing.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/input_filters.h"
#include "shell/main_window/main_window.h"

namespace {

bool paused = false;
TPauseScreen screen;
std::unique_ptr<QTimer> slide;

void startSlide() {
  screen.show(fnLoadNamedPicture("BMP_PAUSE_1"), fnLoadNamedPicture("BMP_PAUSE_2"));
  slide = std::make_unique<QTimer>();
  slide->setInterval(TPauseScreen::kIntervalMs);
  QObject::connect(slide.get(), &QTimer::timeout, [] { screen.step(); });
  slide->start();
}

}  // namespace

bool fnIsPaused() { return paused; }

const TPauseScreen& fnPauseScreen() { return screen; }

void fnRelayoutTable() {
  if (!paused) {
    fnRedrawBoard();
    return;
  }
  fnScrollBoardToTop();
  startSlide();
}

void fnSetPause(bool pause) {
  if (pause == paused) return;
  paused = pause;
  if (frmMain) {
    frmMain->action("mnuPause")->setChecked(pause);
    fnRefreshTimeLabel();
  }
  fnUpdateCommandState();
  if (pause) {
    fnSetStateFlag(sfClockRunning, false);
    fnSetStateTime(stClockPaused, TStateClock::now());
    if (frmMain) frmMain->gameClock().pause();
    fnInstallInputFilter(TInputFilterKind::Pause);
    // The screen covers the window from the table's top.
    fnScrollBoardToTop();
    startSlide();
    return;
  }
  slide.reset();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  fnRedrawBoard();
  const TDateTime resumed = TStateClock::now() - (fnGetStateTime(stClockPaused) - fnGetStateTime(stGameStart));
  fnSetStateTime(stGameStart, resumed);
  if (frmMain) frmMain->gameClock().resume(resumed);
  // A game that ended, or was won, meanwhile keeps its clock stopped.
  fnSetStateFlag(sfClockRunning, fnGetStateFlag(sfGameInProgress) && !fnGetStateFlag(sfGameWon));
  fnRemoveInputFilter();
  QApplication::restoreOverrideCursor();
}
