#include "stats/series_play.h"

#include <utility>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/deal/random_numbers.h"
#include "engine/game/end_game.h"
#include "stats/game_end_journal.h"
#include "stats/hi_scores.h"
#include "stats/series_run.h"
#include "stats/series_store.h"
#include "stats/stat_files.h"
#include "stats/stat_time.h"

TSeriesPorts SeriesPorts;

namespace {

// While a series is being totalled, a game whose end counts as a win leads
// to no further game.
bool quitting = false;

template <typename Port, typename... Args>
void call(const Port& port, Args&&... args) {
  if (port) port(std::forward<Args>(args)...);
}

void endWithoutTotals() {
  fnDeleteSeriesRun();
  MainGame.m_SeriesGameNum = 0;
  call(SeriesPorts.enableCommands, false);
  call(SeriesPorts.showDisplay, false);
}

}  // namespace

bool fnPlaySeries(int id, bool randomOrder, const std::string& player, const std::string& shownName, int treeNum) {
  // A game that is not in the catalogue (a deleted custom game, or one this
  // catalogue does not hold) could not be dealt when its turn came.
  for (const std::string& code : fnGetSeriesGames(id))
    if (MainGame.GameNameOfCode(fnStrToIntDef(code, -1)).empty()) {
      fnShowInfoMsg("This Series cannot be played: its game " + code + " is not in the list of games.");
      return false;
    }
  if (!fnAskQuitGame("")) return false;
  if (fnEndGame()) return false;
  const TSeriesStart start = fnStartSeries(id, randomOrder, [](int n) { return fnRandomInt(0, n - 1); });
  if (!start.ok) {
    fnShowInfoMsg(start.message);
    return false;
  }
  MainGame.m_SeriesGameNum = 1;
  const bool dealt = SeriesPorts.selectGame &&
                     SeriesPorts.selectGame(start.firstGame, MainGame.GameNameOfCode(start.firstGame), player);
  if (!dealt) {
    // Nothing of a series that never began stays behind.
    fnDeleteSeriesRun();
    MainGame.m_SeriesGameNum = 0;
    return false;
  }
  call(SeriesPorts.showDisplay, true);
  call(SeriesPorts.updateDisplay);
  TIniFile prefs = fnCfgFile();
  prefs.writeValues(
      "Preference",
      {{"Series_Num", std::to_string(id)}, {"Series_Name", shownName}, {"Series_TreeNum", std::to_string(treeNum)}});
  call(SeriesPorts.enableCommands, true);
  return true;
}

void fnRecordSeriesGame(int gameCode, bool won, int seconds) {
  if (!fnRecordSeriesResult(gameCode, won, seconds, fnReadCfgField(m_ScoreKind), fnReadCfgField(m_Score))) {
    TSeriesRun run;
    if (!fnReadSeriesRun(run)) return;
    fnShowInfoMsg("The result of this game cannot be placed in the Series file " + fnStatPath(kSeriesRunFile) +
                  ": the Series ends here.");
    fnQuitSeries(false, false);
    return;
  }
  TSeriesRun run;
  fnReadSeriesRun(run);
  MainGame.m_SeriesGameNum = static_cast<int16_t>(run.played);
}

void fnPlayNextSeriesGame(bool skipCurrent) {
  if (quitting) return;
  const bool running = fnGetStateFlag(sfGameInProgress);
  const int next = fnNextSeriesGame(skipCurrent && running);
  if (next < 0) {
    fnQuitSeries(false, true);
    return;
  }
  const int16_t seriesGame = MainGame.m_SeriesGameNum;
  // The ordinary question, not the unfinished-series dialog.
  MainGame.m_SeriesGameNum = 0;
  const bool leave = fnAskQuitGame("");
  MainGame.m_SeriesGameNum = seriesGame;
  if (!leave) return;
  if (!fnEndGame()) {
    call(SeriesPorts.updateDisplay);
    if (SeriesPorts.selectGame) SeriesPorts.selectGame(next, MainGame.GameNameOfCode(next), fnCurrentPlayer());
    call(SeriesPorts.updateDisplay);
  }
  if (MainGame.m_SeriesGameNum > 0) MainGame.m_SeriesGameNum = seriesGame;
}

bool fnPlayDueSeriesGame() {
  TSeriesRun run;
  if (!fnSeriesNextGameDue() || !fnReadSeriesRun(run) || !run.nextGameDue) return false;
  if (run.played < 1 || run.played > static_cast<int>(run.games.size())) return false;
  const int next = fnStrToIntDef(run.games[static_cast<std::size_t>(run.played - 1)], -1);
  const std::string name = MainGame.GameNameOfCode(next);
  if (name.empty()) {
    fnShowInfoMsg("The Series \"" + fnRTrimStr(fnGetSeriesName(run.id)) + "\" cannot go on: its game " +
                  run.games[static_cast<std::size_t>(run.played - 1)] + " is not in the list of games.");
    return false;
  }
  // Dealt, the game is the Series' own again: an Exit that does not hold it
  // leaves the Series as it does any other.
  run.nextGameDue = false;
  fnWriteSeriesRun(run);
  MainGame.m_SeriesGameNum = static_cast<int16_t>(run.played);
  if (!SeriesPorts.selectGame || !SeriesPorts.selectGame(next, name, fnCurrentPlayer())) {
    MainGame.m_SeriesGameNum = 0;
    return false;
  }
  call(SeriesPorts.showDisplay, true);
  call(SeriesPorts.updateDisplay);
  call(SeriesPorts.enableCommands, true);
  return true;
}

bool fnQuitSeries(bool ask, bool reopenManager) {
  if (ask && SeriesPorts.confirm && !SeriesPorts.confirm("Quit this Series?")) return false;
  call(SeriesPorts.enableCommands, false);
  // What the windows of the game's end chose follows the quit series and its cleared table.
  TEndInsideAction quit;
  quitting = true;
  fnEndGame();
  quitting = false;
  TSeriesRun run;
  if (fnReadSeriesRun(run)) {
    const TSeriesTotals totals = fnSeriesTotals(run);
    const TStatMoment now = fnStatMoment(TStateClock::now());
    THiScoreResult result;
    result.isGame = false;
    result.code = fnGetCurrentSeriesId();
    result.player = fnCurrentPlayer();
    result.prefix = fnReadCfgField(m_ScoreKind);
    result.score = totals.score;
    result.seconds = totals.seconds;
    result.date = now.date;
    result.timeOfDay = now.timeOfDay;
    result.won = totals.won;
    result.maxReached = totals.maxReached;
    // Behind a game's end that waits for the data folder, the Series' end waits too.
    if (result.code >= 0 && !fnKeepSeriesEndWithEnds(result)) fnRecordHiScore(result);
  }
  call(SeriesPorts.clearTable);
  endWithoutTotals();
  if (quit.finish()) return true;
  if (reopenManager) call(SeriesPorts.openManager);
  return true;
}

std::string fnCurrentSeriesName() { return fnGetSeriesName(fnGetCurrentSeriesId()); }
