#include "stats/stat_writers.h"

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/multi_player.h"
#include "stats/progression.h"
#include "stats/series_play.h"
#include "stats/stat_failures.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "stats/stat_time.h"
#include "stats/web_values.h"

void TStatsEndHooks::ensureStatFiles() {
  // One end of a game reports each file that failed once.
  fnBeginStatRound();
  fnEnsureStatFiles();
}

void TStatsEndHooks::appendStatLog(const TGameResult& result) {
  const TStatMoment moment = fnStatMoment(result.when);
  fnAppendStatLog(result.won, result.seconds, moment.timeOfDay, moment.date);
}

void TStatsEndHooks::appendProgressRecord(const TGameResult& result) {
  fnAppendProgressRecord(result.won, fnStatMoment(result.when).date);
}

void TStatsEndHooks::updateGameStats(const TGameResult& result) { fnUpdateGameStats(result.won); }

void TStatsEndHooks::updateInternetGameValues(const TGameResult& result) {
  fnUpdateInternetGameValues(result.gameCode, result.player, result.won, false);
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
  fnRecordHiScore(entry);
}

void TStatsEndHooks::updatePlayerTotals(const TGameResult& result) {
  fnUpdatePlayerTotals(result.player, result.won, result.score, result.seconds);
}

std::string TStatsEndHooks::currentSeriesName() { return fnCurrentSeriesName(); }

void TStatsEndHooks::recordSeriesResult(const TGameResult& result) {
  fnRecordSeriesGame(result.gameCode, result.won, result.seconds);
}

void TStatsEndHooks::playNextSeriesGame(bool fromDialog) { fnPlayNextSeriesGame(fromDialog); }

void TStatsEndHooks::quitSeries() { fnQuitSeries(false, false); }
