/*
 * Three yes/no tests on the state in MainGame; the web and overall tests add their own conditions
 * to the common statistics test.
 */
#include "stats/stat_gates.h"

#include "engine/board/main_game.h"

namespace {
bool builtIn(int gameCode) { return gameCode >= 0 && gameCode < kFirstCustomCode; }
}  // namespace

bool fnStatisticsGateOpen() { return MainGame.m_bDisableStatistics != 1 && MainGame.m_StatsPlayState != 0; }

bool fnWebValuesGateOpen(int gameCode) {
  return builtIn(gameCode) && MainGame.m_bRandomDeal != 0 && fnStatisticsGateOpen();
}

bool fnOverallGateOpen(int gameCode, int score) { return builtIn(gameCode) && score >= 0 && fnStatisticsGateOpen(); }
