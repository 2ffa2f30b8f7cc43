// Full screen: the window covers the screen without caption and frame, the
// status bar goes (and the menu bar, unless a skin is on), and a restore
// button ends the mode.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "core/messages.h"
#include "core/platform/full_screen.h"
#include "engine/board/main_game.h"
#include "render/table_widget.h"
#include "shell/main_window/main_window.h"

namespace {
constexpr const char* kFullScreenAdvice =
    "To turn off full-screen mode and switch to the regular view, press F11 or Esc.";
}

bool TfrmMain::fullScreen() const { return C_TFullScreen1->IsFullscreen(); }

void TfrmMain::mnuFullScreenClick() {
  QAction* item = action("mnuFullScreen");
  hide();
  // The menu's own toggle has already flipped the check mark when it ran.
  const bool entering = !fullScreen();
  item->setChecked(entering);
  // Its shortcuts stay with the window; the keys repeat the rest. A skin keeps
  // the menu bar; leaving always gives it back, whatever skin came meanwhile.
  if (!entering || MainGame.m_bSkinsOn == 0) MainMenu1->setVisible(!entering);
  QApplication::processEvents();
  C_TFullScreen1->SetFullscreen(entering);
  // Without a window manager the full-screen state alone leaves the size as it was.
  if (entering && screen() && geometry() != screen()->geometry()) setGeometry(screen()->geometry());
  if (entering) {
    savedStatusBar_ = !statusBar()->isHidden();
    statusBar()->hide();
  } else {
    statusBar()->setVisible(savedStatusBar_);
  }
  restore_[largeToolbarShown() ? 0 : 1]->setVisible(entering);
  show();
  fnRelayoutMainWindow();
  ArrangeToolbars();
  fnArrangeInfoPanels();
  raise();
  activateWindow();
  if (entering) fnConfirmAdvice(kFullScreenAdvice, "Full_Screen_Help", false);
}

void TfrmMain::imgRestoreAfterFSClick() {
  if (MainGame.m_bSkinsOn != 0) fnShowInfoMsg(kFullScreenAdvice);
  else mnuFullScreenClick();
}
