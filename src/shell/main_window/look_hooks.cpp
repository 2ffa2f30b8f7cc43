#include "shell/main_window/look_hooks.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "customize/card_set_wizard.h"
#include "customize/card_single_editor.h"
#include "customize/customize_host.h"
#include "customize/skins.h"
#include "engine/ports/shell_services.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"

namespace {
// The background the Customize dialog shows its samples on.
QImage sampleBackground(QWidget* owner) {
  const QWidget* dialog = owner ? owner->window() : nullptr;
  const auto* sample = dialog ? dialog->findChild<QLabel*>("imgBackGroundsSample") : nullptr;
  return sample ? sample->pixmap().toImage() : QImage();
}
}  // namespace

void fnConnectLookHooks(TfrmMain& window) {
  TfrmMain* main = &window;
  SkinHost.showActiveToolbar = [main] { main->ShowActiveToolbar(); };
  SkinHost.enableLookMenus = [main](bool skinned) {
    if (QAction* item = main->findChild<QAction*>("Buttonnoflat1")) item->setEnabled(false);
    for (const char* name : {"popXPstyle", "popWin98style"})
      if (QAction* item = main->findChild<QAction*>(name)) item->setEnabled(!skinned);
  };
  SkinHost.setStatusBarColor = [main](const QColor& colour) {
    const QString sheet = colour.isValid() ? "QStatusBar { background-color: " + colour.name() + "; }" : QString();
    // The same sheet again would style the bar anew for nothing.
    if (main->statusBar()->styleSheet() != sheet) main->statusBar()->setStyleSheet(sheet);
  };
  SkinHost.recreateChooser = [] { LaterWindows.createGameChooser(); };
  SkinHost.refreshWindows = [] { fnShellServices().refreshWindows(); };
  LaterWindows.applySkin = fnApplySkin;
  CustomizeHost.runDeckEditor = [](QWidget* owner) { return fnRunDeckEditor(owner); };
  CustomizeHost.runCardSetWizard = [](QWidget* owner, const std::string& selected) {
    return fnRunCardSetWizard(owner, sampleBackground(owner), selected);
  };
}
