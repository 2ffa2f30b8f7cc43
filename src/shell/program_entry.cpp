#include "shell/program_entry.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "core/build_constants.h"
#include "core/hook_slots.h"
#include "core/messages.h"
#include "core/platform/folders.h"
#include "core/platform/resources.h"
#include "core/sounds.h"
#include "core/state.h"
#include "customize/skins.h"
#include "engine/game/end_game.h"
#include "engine/play/auto_play.h"
#include "render/surfaces.h"
#include "render/table_background.h"
#include "render/table_drawing.h"
#include "render/table_widget.h"
#include "shell/chooser/chooser_hooks.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/current_game.h"
#include "shell/data_folder_claim.h"
#include "shell/dialogs_on_screen.h"
#include "shell/main_window/customize_commands.h"
#include "shell/main_window/first_activation.h"
#include "shell/help/context_help_key.h"
#include "shell/help/help_commands.h"
#include "shell/main_window/input_filters.h"
#include "shell/main_window/look_hooks.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/program_close.h"
#include "shell/program_services.h"
#include "shell/session_end.h"
#include "shell/main_window/splash_form.h"
#include "shell/startup.h"
#include "shell/main_window/window_effects.h"
#include "shell/main_window/window_state.h"

namespace {

// Longest wait for the window system to show the new window.
constexpr int kExposeWaitMs = 2000;

// The first activation may resume a held game whose automatic moves wait
// before they start: the window shows its background and table first.
void showPainted(QWidget& window) {
  QWindow* handle = window.windowHandle();
  const QDeadlineTimer deadline(kExposeWaitMs);
  while (handle && window.isVisible() && !handle->isExposed() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(5);
  }
  window.repaint();
}

void activate(QWidget& window) {
  static bool showing = false;
  // An activation while the window is being shown: the one waiting goes on.
  if (showing) return;
  if (fnGetStateFlag(sfFirstActivation)) {
    showing = true;
    showPainted(window);
    showing = false;
  }
  fnAppActivate();
}

// The start-up's part of the main window: its activation, first showing and
// close.
class TMainWindowLife : public QObject {
 public:
  // While the program's message loop runs, which the accepted close ends.
  bool looping = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate: activate(*static_cast<QWidget*>(watched)); break;
      case QEvent::Show:
        if (fnGetStateFlag(sfFirstActivation)) {
          fnRedrawBoard();
          frmMain->repaint();
        }
        break;
      case QEvent::Close:
        if (!fnMainWindowCloseQuery()) {
          event->ignore();
          return true;
        }
        fnMainWindowClose();
        // Whatever other windows are still up: the help, the tool
        // windows, the series display.
        if (looping) QCoreApplication::exit(0);
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }
};

void connectCommands(TfrmMain& window) {
  window.connectCommand("mnuNew", [] { fnNewGame(); });
  window.connectCommand("mnuOpen", [] { fnOpenGame(); });
  window.connectCommand("mnuSelect", [] { fnSelectGameNumber(); });
  window.connectCommand("mnuRestartGame", [] { fnRestartGame(); });
  window.connectCommand("mnuQuitGame", [] {
    if (fnAskQuitGame("")) fnQuitGame();
  });
  window.connectCommand("mnuHoldAndExit", [] { fnHoldAndExitCommand(); });
  fnConnectChooserCommands(window);
  fnConnectHelpCommands(window);
  fnConnectCustomizeCommands(window);
  fnConnectLookHooks(window);
}

void connectWindowEffects(TfrmMain& window) {
  TfrmMain* main = &window;
  WindowEffects.setLargeToolbar = [main](bool large, bool store) { main->SetLargeToolbar(large, store); };
  WindowEffects.setFlatButtons = [main](bool flat, bool store) { main->SetFlatButtons(flat, store); };
  WindowEffects.showTimePanel = [main](bool shown) { main->fnShowTimePanel(shown, false); };
  WindowEffects.showScorePanel = [main](bool shown) { main->fnShowScorePanel(shown, false); };
  WindowEffects.showMovesPanel = [main](bool shown) { main->fnShowMovesPanel(shown, false); };
  WindowEffects.scaleStatusPanels = [main] { main->fnScaleStatusPanels(); };
  WindowEffects.setTableCursor = [main](int number) {
    main->table()->setCursor(number == 10 ? QCursor(Qt::ArrowCursor) : fnResourceCursor(number));
  };
  WindowEffects.autoplayChecked = [main] { return main->action("mnuAutoPlay")->isChecked(); };
  // Not through the command: it stays disabled until a game is dealt.
  WindowEffects.toggleAutoplay = [] {
    fnAutoPlayCommand();
    fnSyncAutoplayCheck();
  };
  WindowEffects.gameOpen = fnGameOpen;
  WindowEffects.setGameOpen = fnSetGameOpen;
  WindowEffects.holdAndExitEnabled = [main] { return main->action("mnuHoldAndExit")->isEnabled(); };
  // The window expands its captions and starts with the bookmark commands
  // off when it is built; the toolbar look the preferences set loads the menu
  // pictures with the buttons'.
  fnLeaveHookEmpty(&WindowEffects.loadMenuImages);
  fnLeaveHookEmpty(&WindowEffects.prepareMenus);
  WindowEffects.stopAnimation = [] {
    StopAnimation();
    fnRemoveInputFilter();
  };
  WindowEffects.close = [main] { main->close(); };
  WindowEffects.hide = [main] { main->hide(); };
  WindowEffects.repaint = [main] { main->repaint(); };
  WindowEffects.relayout = [main] { main->fnRelayoutMainWindow(); };
  WindowEffects.placement = [main] {
    const QRect outer = main->frameGeometry();
    return TWindowPlacement{outer.x(),     outer.y(),      outer.width(),       outer.height(),
                            main->width(), main->height(), main->isMaximized(), main->fullScreen()};
  };
  WindowEffects.place = [main](const TWindowPlacement& placement, bool useClientSize) {
    main->move(placement.left, placement.top);
    if (useClientSize) main->resize(placement.clientWidth, placement.clientHeight);
    else main->resize(placement.width, placement.height);
    main->setWindowState(placement.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
  };
  WindowEffects.switchFullScreenOn = [main] {
    if (!main->fullScreen()) main->mnuFullScreenClick();
  };
}

}  // namespace

struct TProgram::TParts {
  // Outlives the windows: a signal stays caught until the program is gone.
  std::unique_ptr<TSessionEnd> sessionEnd;
  TProgramServices services;
  TMainWindowLife life;
  TContextHelpKey contextHelp;
  TDialogsOnScreen dialogsOnScreen;
  std::unique_ptr<TfrmMain> window;
  bool claimed = false;
};

TProgram::TProgram() : parts_(std::make_unique<TParts>()) {
  // Before anything is written: from its lock file on, the program ends
  // through its close.
  parts_->sessionEnd = std::make_unique<TSessionEnd>();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The data folder is named after the application.
  QApplication::setApplicationName(build::kProductName);
  // The data folder and the settings lie under the home folder.
  if (const std::string problem = fnSettleHomeFolder(); !problem.empty()) {
    QApplication::restoreOverrideCursor();
    fnShowInfoMsg(problem);
    return;
  }
  fnInitEngineGlobals();
  // A second copy on the same data folder ends here, having touched nothing.
  if (!fnClaimDataFolder()) return;
  parts_->claimed = true;
  fnCheckDataFolderWrites();
  QApplication::instance()->installEventFilter(&parts_->dialogsOnScreen);

  auto splash = std::make_unique<TfrmSplashForm>();
  splash->showPainted();

  parts_->window = std::make_unique<TfrmMain>();
  TfrmMain& window = *parts_->window;
  window.setWindowTitle(QString::fromLatin1(build::kTitle));
  window.installEventFilter(&parts_->life);
  parts_->sessionEnd->setWindow(&window);
  QApplication::instance()->installEventFilter(&parts_->contextHelp);
  fnSetCaptionWindow(&window);
  connectWindowEffects(window);
  connectCommands(window);
  parts_->services.connectWindow(&window, window.table());
  fnLoadStartupSettings();
  // The sounds live in the resource library, so the start sound follows it.
  fnPlaySplashSound();
  fnRestoreMainWindowState();

  fnConnectGameChooser();
  LaterWindows.createGameChooser();
  LaterWindows.createSeriesDisplay();
  LaterWindows.createDemoWindow();
  LaterWindows.createCardCounter();
  splash->repaint();
  splash->repaint();

  // A background that cannot be painted says so now: a box from inside the
  // window's first show would run its own loop in the middle of the show.
  fnPaintChosenBackground(TCanvas::buffer());
  splash->hide();
  window.show();
  window.repaint();
  splash.reset();
  if (window.fullScreen()) activate(window);
  // Without a window manager the window may never be activated.
  QTimer::singleShot(0, &window, [&window] {
    if (fnGetStateFlag(sfFirstActivation)) activate(window);
  });

  QApplication::restoreOverrideCursor();
}

TProgram::~TProgram() {
  if (!parts_->claimed) return;
  QApplication::instance()->removeEventFilter(&parts_->dialogsOnScreen);
  parts_->window->removeEventFilter(&parts_->life);
  fnSetCaptionWindow(nullptr);
  WindowEffects = {};
  // A skin styles the whole application, not the window: it ends with the
  // program, and a program started after it in the same process starts plain.
  SkinData1().clearSkin();
  fnReleaseDataFolder();
}

TfrmMain& TProgram::window() { return *parts_->window; }

bool TProgram::claimed() const { return parts_->claimed; }

int TProgram::exec() {
  int code = 0;
  do {
    // Told outside the loop, the exit would end the next loop of the process.
    parts_->life.looping = true;
    code = parts_->sessionEnd->runLoop();
    parts_->life.looping = false;
  } while (!parts_->sessionEnd->closedAfterLoop());
  return code;
}

int fnRunProgram() {
  TProgram program;
  if (!program.claimed()) return EXIT_FAILURE;
  return program.exec();
}
