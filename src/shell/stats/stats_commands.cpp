#include "shell/stats/stats_commands.h"

#include "core/messages.h"
#include "engine/board/main_game.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/series/series_commands.h"
#include "shell/stats/stats_game_won.h"
#include "shell/stats/stats_hi_scores.h"
#include "shell/stats/stats_log_window.h"
#include "shell/stats/stats_overall.h"
#include "shell/stats/stats_web_single.h"
#include "shell/stats/stats_window.h"
#include "stats/cut_records.h"
#include "stats/hi_scores.h"

bool fnRefuseDisabledStatistics() {
  if (MainGame.m_bDisableStatistics != 1) return false;
  fnShowInfoMsg(
      "The Statistics are disabled. To enable the Statistics, change the value in the \"Customize\" dialog box.");
  return true;
}

void fnConnectStatistics(TfrmMain& window) {
  window.connectCommand("mnuGameStatistics", [] { fnShowGameStatistics(); });
  window.connectCommand("mnuHiScores", [] {
    if (!fnRefuseDisabledStatistics()) fnShowHiScores(1, 0, "", -1);
  });
  window.connectCommand("mnuLogStatistics", [] { fnShowDealStatistics(); });
  window.connectCommand("mnuOverallScore", [] { fnShowOverallScores(); });
  window.connectCommand("mnuSingleGame", [] { fnShowSingleGamePublishing(); });
  HiScoreWindows.showHiScores = fnShowHiScores;
  OverallNotices.showChangeData = [](const std::string& player, long long stored, long long sum) {
    TfrmStatisOverallChangeData notice(player, stored, sum, frmMain);
    notice.exec();
  };
  // The start's look over the statistics files: a file cut short is told
  // before the chooser reads it, once its older hi-score rows are converted.
  LaterWindows.upgradeStatScrFile = [] {
    fnUpgradeStatScrFile();
    fnMendCutStatFiles();
  };
  fnConnectSeriesAndPlayers(window);
}

void fnDisconnectStatistics() {
  fnDisconnectSeriesAndPlayers();
  HiScoreWindows = {};
  OverallNotices = {};
  LaterWindows.upgradeStatScrFile = [] {};
  fnFreeGameWonDialog();
}
