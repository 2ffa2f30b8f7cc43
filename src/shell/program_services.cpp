/*
 * Connects the engine's ports and hooks to the real windows for the run of the program and takes
 * them back at the end. The constructor installs message boxes and waits, which need no window.
 * connectWindow then starts the front end with the table view and end-of-game hooks kept in
 * TParts, and adds input, panels and commands on top. It needs an existing main window and table,
 * since the parts it installs are built on them.
 */
#include "shell/program_services.h"

#include <QMessageBox>

#include "app/front_end.h"
#include "app/window/windowed_services.h"
#include "core/build_constants.h"
#include "core/durable_files.h"
#include "core/platform/qt_messages.h"
#include "core/platform/qt_waits.h"
#include "engine/game/game_start.h"
#include "engine/ports/end_game_hooks.h"
#include "core/state.h"
#include "engine/board/main_game.h"
#include "engine/board/board_types.h"
#include "input/input_hooks.h"
#include "input/table_drag.h"
#include "input/table_input.h"
#include "input/table_press.h"
#include "render/input_block.h"
#include "render/table_drawing.h"
#include "render/table_widget.h"
#include "shell/main_window/card_counter.h"
#include "shell/chooser/chooser_window.h"
#include "shell/game_panels/cribbage_panels.h"
#include "shell/game_panels/operator_boxes.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/key_hooks.h"
#include "shell/main_window/pause.h"
#include "shell/main_window/input_filters.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/game_panels/memory_end_dialog.h"
#include "shell/main_window/swap_question.h"
#include "shell/main_window/tick_hooks.h"
#include "special/forget_me_not.h"
#include "shell/main_window/main_window_ports.h"
#include "shell/catalogue/fast_search.h"
#include "shell/main_window/pile_info_panels.h"
#include "shell/saved/saved_game_commands.h"
#include "shell/series/series_windows.h"
#include "shell/stats/stats_commands.h"
#include "shell/stats/stats_game_won.h"
#include "shell/main_window/table_displays.h"
#include "shell/main_window/tutor_commands.h"
#include "shell/main_window/window_effects.h"
#include "stats/stat_writers.h"

namespace {

// What the end of a game asks of the statistics, the main window and the chooser.
class TProgramEndHooks : public TStatsEndHooks {
 public:
  void hideInfoPanels() override { fnShowPileTipPanels(false); }
  void clearPileInfo() override { fnClearPileInfo(); }
  void showGameWonDialog() override { fnShowGameWonDialog(); }
  // The records keep the time the clock showed, not the engine's start stamp.
  int elapsedSeconds() override { return fnElapsedSeconds(); }
  void closeMainWindow() override { WindowEffects.close(); }
  void openChooser() override { fnOpenGame(); }
  bool demoWindowShown() override { return LaterWindows.demoWindowShown(); }
  void closeDemoWindow() override { LaterWindows.closeDemoWindow(); }
  bool chooserShowsWonLost() override { return LaterWindows.chooserShowsWonLost(); }
  int askSeriesChoice(const std::string& caption) override { return fnAskSeriesChoice(caption); }
  void removeWonGameFromFastSearch(int gameCode) override { fnRemoveWonGameFromFastSearch(gameCode); }
  void refreshGameIcons(int gameCode) override {
    // The chooser may not exist; the fast search icon is refreshed either way.
    if (TfrmOpenGame* chooser = fnGameChooser()) chooser->RefreshGameIcons(gameCode);
    fnRefreshFastSearchIcon(gameCode);
  }
  void beginWinCelebration() override { fnInstallInputFilter(TInputFilterKind::Animation); }
  void endWinCelebration() override {
    // fnRemoveInputFilter takes no kind, so this check keeps the end of the celebration from
    // removing a filter of another kind.
    if (fnInputFilterInstalled(TInputFilterKind::Animation)) fnRemoveInputFilter();
  }
  bool confirmQuit(const std::string& question) override {
    // Closing the box or pressing Escape counts as Cancel, so the answer is true only for Ok.
    return QMessageBox::question(fnCaptionWindow(), QString::fromLatin1(build::kTitle), QString::fromLatin1(question),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
  }
};

// Space presses the stock as a click on it does.
void pressStock() {
  // Without a game in progress there is nothing to press, and a stock at x -10000 or further left
  // is treated as absent.
  if (!fnGetStateFlag(sfGameInProgress) || MainGame.GetStockX(kStockSlot) <= -10000) return;
  // One pixel in from the corner lands on the pile: a stock at 40, 60 is pressed at 41, 61. The
  // release follows at once to complete the click.
  fnTableMouseDown(TMouseButton::left, false, MainGame.GetStockX(kStockSlot) + 1, MainGame.GetStockY(kStockSlot) + 1);
  fnTableMouseUp(0, 0);
}

void connectTableInput(TfrmMain& window) {
  TfrmMain* main = &window;
  // Starts from the hooks already set and replaces two of them, so the others survive the
  // write-back.
  TTableInputHooks hooks = fnTableInputHooks();
  hooks.showTablePopupMenu = [main](int x, int y) {
    const QPoint at = main->table()->mapToGlobal(QPoint(x, y));
    main->fnShowTablePopupMenu(at.x(), at.y());
  };
  hooks.refreshTimeLabel = fnRefreshTimeLabel;
  fnSetTableInputHooks(std::move(hooks));
  KeyHooks.pressStock = pressStock;
  fnHideFastSearchOnPress(window.table());
}

}  // namespace

// The front end receives the addresses of view and endHooks, so they have to outlive it. windowed
// stays null until connectWindow, because it is built on the table.
struct TProgramServices::TParts {
  std::unique_ptr<TWindowedServices> windowed;
  TMainWindowTableView view;
  TProgramEndHooks endHooks;
};

TProgramServices::TProgramServices() : parts_(std::make_unique<TParts>()) {
  fnInstallQtMessages();
  fnInstallQtWaits();
}

TProgramServices::~TProgramServices() {
  fnWaitForSyncs();
  fnDisconnectStatistics();
  fnDisconnectSavedGames();
  fnDisconnectTutor();
  // The destructor body runs before parts_ is freed, so the front end is stopped while the view
  // and hooks it was started with still exist.
  fnStopFrontEnd();
}

void TProgramServices::connectWindow(QWidget* mainWindow, TTableWidget* table) {
  fnSetMessageOwner(mainWindow);
  parts_->windowed = std::make_unique<TWindowedServices>(table);
  TFrontEnd frontEnd = parts_->windowed->frontEnd();
  frontEnd.tableView = &parts_->view;
  frontEnd.endGame = &parts_->endHooks;
  fnAddMainWindowPorts(frontEnd);
  fnStartFrontEnd(frontEnd);
  fnAttachTableInput(table);
  fnInstallInputGate();
  fnInstallCribbagePanels(table);
  fnInstallOperatorBoxes(table);
  // The restart is looked up when the player asks for it: fnConnectSavedGames fills
  // LaterWindows.restartGame only further down, so passing its value here would freeze the earlier
  // one.
  fnInstallMemoryEndWindow(mainWindow, fnNewGame, fnOpenGame, [] { LaterWindows.restartGame(); });
  TickHooks.forgetMeNotTimedStep = fnForgetMeNotTimedStep;
  fnInstallSwapQuestion(mainWindow);
  table->setRelayout(fnRelayoutTable);
  // For a window of another class the cast gives null, and the table input hooks, statistics,
  // saved games, tutor and displays below stay unconnected.
  if (auto* window = qobject_cast<TfrmMain*>(mainWindow)) {
    connectTableInput(*window);
    fnConnectStatistics(*window);
    fnConnectSavedGames(*window);
    fnConnectTutor(*window);
    fnConnectCardCounter();
    fnConnectPileInfo(*window);
    fnConnectTableDisplays();
  }
}
