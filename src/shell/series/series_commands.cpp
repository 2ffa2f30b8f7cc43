#include "shell/series/series_commands.h"

#include <QAction>
#include <QMessageBox>

#include "core/build_constants.h"
#include "engine/board/main_game.h"
#include "engine/game/game_start.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/command_state.h"
#include "shell/main_window/current_game.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/players/multi_player_windows.h"
#include "shell/players/players_dialog.h"
#include "shell/series/series_manager.h"
#include "shell/series/series_windows.h"
#include "shell/stats/stats_hi_scores.h"
#include "shell/stats/stats_window.h"
#include "stats/hi_scores.h"
#include "stats/series_play.h"
#include "stats/series_run.h"

namespace {

void enableSeriesCommands(bool on) {
  if (!frmMain) return;
  for (const char* command : {"mnuSeriesNextGame", "mnuSeriesDisplay", "mnuSeriesSituation", "mnuSeriesEnd"})
    frmMain->setCommandEnabled(command, on);
  frmMain->setCommandEnabled("mnuTwoPlayersMode", !on);
  fnUpdateCommandState();
  if (on) fnSeriesDisplay().UpdateDisplay();
}

void showSeriesDisplay(bool shown) {
  TfrmSeriesDisplay& display = fnSeriesDisplay();
  if (shown) {
    display.show();
    display.UpdateDisplay();
  } else {
    display.hide();
  }
}

}  // namespace

void fnConnectSeriesAndPlayers(TfrmMain& window) {
  window.connectCommand("mnuPlayers", [] { fnShowPlayers(); });
  window.connectCommand("mnuSeriesManager", [] { fnShowSeriesManager(); });
  window.connectCommand("mnuSeriesNextGame", [] { fnPlayNextSeriesGame(true); });
  window.connectCommand("mnuSeriesEnd", [] { fnQuitSeries(true, true); });
  window.connectCommand("mnuSeriesDisplay", [] {
    if (QAction* item = frmMain ? frmMain->action("mnuSeriesDisplay") : nullptr) showSeriesDisplay(item->isChecked());
  });
  window.connectCommand("mnuSeriesSituation", [] {
    TfrmSeriesSituation situation(frmMain);
    situation.exec();
  });
  window.connectCommand("mnuSeriesStatistics", [] {
    if (!fnRefuseDisabledStatistics()) fnShowSeriesHiScores(true, 0, "", -1);
  });
  fnConnectMultiPlayer(window);
  enableSeriesCommands(MainGame.m_SeriesGameNum > 0);

  ChooserActions.showPlayers = [] { fnShowPlayers(); };
  LaterWindows.showPlayers = [] { fnShowPlayers(); };
  LaterWindows.playerNamesValid = [] { return fnPlayerNamesValid(); };
  LaterWindows.createSeriesDisplay = [] { fnSeriesDisplay(); };
  LaterWindows.showSeriesDisplay = [] { showSeriesDisplay(true); };
  LaterWindows.updateSeriesDisplay = [] { fnSeriesDisplay().UpdateDisplay(); };
  LaterWindows.enableSeriesCommands = enableSeriesCommands;
  LaterWindows.currentSeriesId = [] { return fnGetCurrentSeriesId(); };
  HiScoreWindows.showSeriesHiScores = fnShowSeriesHiScores;

  SeriesPorts.selectGame = [](int code, const std::string& name, const std::string& player) {
    return fnSelectGame(code, name, player, true, kDrawNewNumber);
  };
  SeriesPorts.showDisplay = showSeriesDisplay;
  SeriesPorts.updateDisplay = [] { fnSeriesDisplay().UpdateDisplay(); };
  SeriesPorts.enableCommands = enableSeriesCommands;
  SeriesPorts.openManager = [] { fnShowSeriesManager(); };
  SeriesPorts.clearTable = [] { fnClearTable(true, true); };
  SeriesPorts.confirm = [](const std::string& question) {
    return QMessageBox::question(frmMain, QString::fromLatin1(build::kTitle), QString::fromLatin1(question),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
  };
}

void fnDisconnectSeriesAndPlayers() {
  SeriesPorts = {};
  HiScoreWindows.showSeriesHiScores = {};
  ChooserActions.showPlayers = [] {};
  fnFreeSeriesDisplay();
}
