/*
 * Fills the callback slots of SkinHost and LaterWindows, so that skin code acts on the main window
 * through them. The lambdas keep a bare pointer to the window, so none may be called after it is
 * destroyed.
 */
#include "shell/skin_hooks.h"

#include <QAction>
#include <QStatusBar>

#include "customize/skins.h"
#include "engine/ports/shell_services.h"
#include "shell/later_windows.h"
#include "shell/main_window.h"

void fnConnectSkinHooks(TfrmMain& window) {
  TfrmMain* main = &window;
  SkinHost.showActiveToolbar = [main] { main->ShowActiveToolbar(); };
  SkinHost.enableLookMenus = [main](bool skinned) {
    if (QAction* item = main->findChild<QAction*>("Buttonnoflat1")) item->setEnabled(false);
    for (const char* name : {"popXPstyle", "popWin98style"})
      if (QAction* item = main->findChild<QAction*>(name)) item->setEnabled(!skinned);
  };
  SkinHost.setStatusBarColor = [main](const QColor& colour) {
    // An invalid colour gives an empty style sheet, which takes an earlier skin's colour off
    // again.
    main->statusBar()->setStyleSheet(colour.isValid() ? "QStatusBar { background-color: " + colour.name() + "; }"
                                                      : QString());
  };
  SkinHost.recreateChooser = [] { LaterWindows.createGameChooser(); };
  SkinHost.refreshWindows = [] { fnShellServices().refreshWindows(); };
  LaterWindows.applySkin = fnApplySkin;
}
