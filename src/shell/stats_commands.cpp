#include "shell/stats_commands.h"

#include "core/messages.h"
#include "engine/board/main_game.h"
#include "shell/later_windows.h"
#include "shell/main_window.h"
#include "shell/stats_game_won.h"
#include "shell/stats_hi_scores.h"
#include "shell/stats_window.h"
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
  HiScoreWindows.showHiScores = fnShowHiScores;
  LaterWindows.upgradeStatScrFile = [] { fnUpgradeStatScrFile(); };
}

void fnDisconnectStatistics() {
  HiScoreWindows = {};
  LaterWindows.upgradeStatScrFile = [] {};
  fnFreeGameWonDialog();
}
