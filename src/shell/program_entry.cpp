#include "shell/program_entry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "core/build_constants.h"
#include "core/sounds.h"
#include "core/state.h"
#include "render/table_drawing.h"
#include "render/table_widget.h"
#include "shell/current_game.h"
#include "shell/first_activation.h"
#include "shell/later_windows.h"
#include "shell/program_close.h"
#include "shell/program_services.h"
#include "shell/splash_form.h"
#include "shell/startup.h"
#include "shell/window_effects.h"
#include "shell/window_state.h"

namespace {

// The main window until the full one with its menus and toolbars takes its
// place: the table, F2, and the close and activation of the program.
class TStartWindow : public QMainWindow {
 public:
  TStartWindow() {
    table = new TTableWidget(this);
    setCentralWidget(table);
    auto* newGame = new QAction("&New game", this);
    newGame->setShortcut(Qt::Key_F2);
    connect(newGame, &QAction::triggered, [] { fnNewGame(); });
    addAction(newGame);
  }

  TTableWidget* table;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) fnAppActivate();
    return QMainWindow::event(event);
  }
  void showEvent(QShowEvent* event) override {
    QMainWindow::showEvent(event);
    if (!fnGetStateFlag(sfFirstActivation)) return;
    fnRedrawBoard();
    repaint();
  }
  void closeEvent(QCloseEvent* event) override {
    if (!fnMainWindowCloseQuery()) {
      event->ignore();
      return;
    }
    fnMainWindowClose();
    event->accept();
  }
};

void connectStartWindow(TStartWindow& window) {
  WindowEffects.close = [&window] { window.close(); };
  WindowEffects.hide = [&window] { window.hide(); };
  WindowEffects.repaint = [&window] { window.repaint(); };
  WindowEffects.relayout = [] { fnRedrawBoard(); };
  WindowEffects.placement = [&window] {
    const QRect outer = window.frameGeometry();
    return TWindowPlacement{outer.x(),      outer.y(),      outer.width(),          outer.height(),
                            window.width(), window.height(), window.isMaximized(), window.isFullScreen()};
  };
  WindowEffects.place = [&window](const TWindowPlacement& placement, bool useClientSize) {
    window.move(placement.left, placement.top);
    if (useClientSize) window.resize(placement.clientWidth, placement.clientHeight);
    else window.resize(placement.width, placement.height);
    window.setWindowState(placement.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
  };
  WindowEffects.switchFullScreenOn = [&window] { window.setWindowState(Qt::WindowFullScreen); };
}

}  // namespace

int fnRunProgram() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TProgramServices services;
  fnInitEngineGlobals();
  QApplication::setApplicationName(build::kProductName);

  auto splash = std::make_unique<TfrmSplashForm>();
  splash->showPainted();

  TStartWindow window;
  window.setWindowTitle(QString::fromLatin1(build::kProductName));
  fnSetCaptionWindow(&window);
  connectStartWindow(window);
  services.connectWindow(&window, window.table);
  fnLoadStartupSettings();
  // The sounds live in the resource library, so the start sound follows it.
  fnPlaySplashSound();
  fnRestoreMainWindowState();

  LaterWindows.createGameChooser();
  LaterWindows.createSeriesDisplay();
  LaterWindows.createDemoWindow();
  LaterWindows.createCardCounter();
  splash->repaint();
  splash->repaint();

  splash->hide();
  window.show();
  window.repaint();
  splash.reset();
  if (window.isFullScreen()) fnAppActivate();
  // Without a window manager the window may never be activated.
  QTimer::singleShot(0, [] {
    if (fnGetStateFlag(sfFirstActivation)) fnAppActivate();
  });

  QApplication::restoreOverrideCursor();
  const int result = QApplication::exec();
  fnSetCaptionWindow(nullptr);
  WindowEffects = {};
  return result;
}
