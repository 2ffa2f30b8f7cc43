#include "stats/stat_writers.h"

#include <functional>
#include <memory>

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "stats/game_end_journal.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/multi_player.h"
#include "stats/progression.h"
#include "stats/series_play.h"
#include "stats/stat_failures.h"
#include "stats/stat_files.h"
#include "stats/stat_gates.h"
#include "stats/stat_log.h"
#include "stats/stat_time.h"
#include "stats/web_values.h"

// The files a first end makes come behind its journal (fnBeginGameEndJournal):
// a data folder that refuses the journal is left as it was.
void TStatsEndHooks::ensureStatFiles() {}

namespace {

// Runs a writer of the journal's game; one that could not write all it had
// to stays pending in the journal.
void runWriter(TGameEndWriter writer, const std::function<void()>& write) {
  bool written = false;
  if (fnGameEndWriterMayRun(writer)) {
    const TStatWriteWatch watch(fnGameEndWriterFiles(writer, fnCurrentPlayer()));
    write();
    written = !watch.failed();
  }
  fnGameEndWriterDone(writer, written);
}

}  // namespace

void TStatsEndHooks::appendStatLog(const TGameResult& result) {
  if (!fnStatisticsGateOpen()) return;
  const TStatMoment moment = fnStatMoment(result.when);
  const TStatLogLine line = fnStatLogLineOfGame(result.won, result.seconds, moment.timeOfDay, moment.date);
  // The journal comes first: a crash from here on is finished at the next start.
  fnBeginGameEndJournal(line, MainGame.m_bRandomDeal != 0, MainGame.m_MultiPlayerTurn > 0);
  runWriter(gwLog, [&] { fnAppendStatLogText(fnFormatStatLogLine(line)); });
}

void TStatsEndHooks::appendProgressRecord(const TGameResult& result) {
  runWriter(gwProgression, [&] { fnAppendProgressRecord(result.won, fnStatMoment(result.when).date); });
}

void TStatsEndHooks::updateGameStats(const TGameResult& result) {
  runWriter(gwGameStats, [&] { fnUpdateGameStats(result.won); });
}

void TStatsEndHooks::updateInternetGameValues(const TGameResult& result) {
  runWriter(gwWebValues, [&] { fnUpdateInternetGameValues(result.gameCode, result.player, result.won, false); });
}

void TStatsEndHooks::recordHiScore(const TGameResult& result) {
  if (!fnGameEndWriterMayRun(gwHiScores)) {
    fnGameEndWriterDone(gwHiScores, false);
    return;
  }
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
  auto watch = std::make_unique<TStatWriteWatch>(fnGameEndWriterFiles(gwHiScores, result.player));
  const auto done = [&watch] {
    if (!watch) return;
    const bool written = !watch->failed();
    watch.reset();
    fnGameEndWriterDone(gwHiScores, written);
  };
  if (windows.showHiScores)
    HiScoreWindows.showHiScores = [&windows, &done](int mode, int row, const std::string& message, int game) {
      done();
      windows.showHiScores(mode, row, message, game);
    };
  fnRecordHiScore(entry);
  HiScoreWindows = windows;
  done();
}

void TStatsEndHooks::updatePlayerTotals(const TGameResult& result) {
  runWriter(gwPlayerTotals, [&] { fnUpdatePlayerTotals(result.player, result.won, result.score, result.seconds); });
}

std::string TStatsEndHooks::currentSeriesName() { return fnCurrentSeriesName(); }

void TStatsEndHooks::recordSeriesResult(const TGameResult& result) {
  fnRecordSeriesGame(result.gameCode, result.won, result.seconds);
}

void TStatsEndHooks::playNextSeriesGame(bool fromDialog) { fnPlayNextSeriesGame(fromDialog); }

void TStatsEndHooks::quitSeries() { fnQuitSeries(false, false); }
