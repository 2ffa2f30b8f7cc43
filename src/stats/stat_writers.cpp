#include "stats/stat_writers.h"

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "stats/game_end_journal.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/multi_player.h"
#include "stats/progression.h"
#include "stats/series_play.h"
#include "stats/stat_files.h"
#include "stats/stat_gates.h"
#include "stats/stat_log.h"
#include "stats/stat_time.h"
#include "stats/web_values.h"

void TStatsEndHooks::ensureStatFiles() { fnEnsureStatFiles(); }

void TStatsEndHooks::appendStatLog(const TGameResult& result) {
  if (!fnStatisticsGateOpen()) return;
  const TStatMoment moment = fnStatMoment(result.when);
  const TStatLogLine line = fnStatLogLineOfGame(result.won, result.seconds, moment.timeOfDay, moment.date);
  // The journal comes first: a crash from here on is finished at the next start.
  fnBeginGameEndJournal(line, MainGame.m_bRandomDeal != 0, MainGame.m_MultiPlayerTurn > 0);
  fnAppendStatLogText(fnFormatStatLogLine(line));
  fnGameEndWriterDone(gwLog);
}

void TStatsEndHooks::appendProgressRecord(const TGameResult& result) {
  fnAppendProgressRecord(result.won, fnStatMoment(result.when).date);
  fnGameEndWriterDone(gwProgression);
}

void TStatsEndHooks::updateGameStats(const TGameResult& result) {
  fnUpdateGameStats(result.won);
  fnGameEndWriterDone(gwGameStats);
}

void TStatsEndHooks::updateInternetGameValues(const TGameResult& result) {
  fnUpdateInternetGameValues(result.gameCode, result.player, result.won, false);
  fnGameEndWriterDone(gwWebValues);
}

void TStatsEndHooks::recordHiScore(const TGameResult& result) {
  const TStatMoment moment = fnStatMoment(result.when);
  THiScoreResult entry;
  entry.isGame = true;
  entry.code = result.gameCode;
  entry.player = result.player;
  entry.prefix = result.scoringKind.empty() ? "01" : result.scoringKind;
  entry.score = result.score;
  entry.seconds = result.seconds;
  entry.date = moment.date;
  entry.timeOfDay = moment.timeOfDay;
  entry.deal = fnTrimStr(fnReadCfgField(m_DealNumber));
  entry.won = result.won;
  // The table is written before its window opens, and a crash while the
  // window is up must not enter the result again.
  const THiScoreWindows windows = HiScoreWindows;
  if (windows.showHiScores)
    HiScoreWindows.showHiScores = [&windows](int mode, int row, const std::string& message, int game) {
      fnGameEndWriterDone(gwHiScores);
      windows.showHiScores(mode, row, message, game);
    };
  fnRecordHiScore(entry);
  HiScoreWindows = windows;
  fnGameEndWriterDone(gwHiScores);
}

void TStatsEndHooks::updatePlayerTotals(const TGameResult& result) {
  fnUpdatePlayerTotals(result.player, result.won, result.score, result.seconds);
  fnGameEndWriterDone(gwPlayerTotals);
}

std::string TStatsEndHooks::currentSeriesName() { return fnCurrentSeriesName(); }

void TStatsEndHooks::recordSeriesResult(const TGameResult& result) {
  fnRecordSeriesGame(result.gameCode, result.won, result.seconds);
}

void TStatsEndHooks::playNextSeriesGame(bool fromDialog) { fnPlayNextSeriesGame(fromDialog); }

void TStatsEndHooks::quitSeries() { fnQuitSeries(false, false); }
