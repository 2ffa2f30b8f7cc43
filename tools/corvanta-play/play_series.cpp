#include "corvanta-play/play_series.h"

#include <ostream>
#include <sstream>
#include <vector>

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "stats/hi_scores.h"
#include "stats/series_play.h"
#include "stats/series_run.h"
#include "stats/series_store.h"
#include "stats/stat_files.h"

namespace {

// The series deals nothing itself: the game becomes current and the script
// deals it with `deal`, so that a scripted win can follow.
void useDriverPorts(TPlaySession& session) {
  SeriesPorts = {};
  SeriesPorts.selectGame = [&session](int code, const std::string& name, const std::string& player) {
    fnWriteCfgField(m_GameCode, std::to_string(code));
    fnWriteCfgField(m_PlayerName, player);
    session.gameCode = code;
    session.dealt = false;
    session.out << "series game " << MainGame.m_SeriesGameNum << " " << code << " " << name << "\n";
    return true;
  };
  SeriesPorts.confirm = [](const std::string&) { return true; };
}

std::string newSeries(TPlaySession& session, const std::string& rest) {
  const size_t open = rest.find('"');
  const size_t close = open == std::string::npos ? open : rest.find('"', open + 1);
  if (open != 0 || close == std::string::npos) return "series new needs a name in double quotes and game codes";
  std::vector<int> codes;
  std::istringstream words(rest.substr(close + 1));
  for (std::string word; words >> word;) {
    const int code = fnStrToIntDef(word, -1);
    if (code < 0 || MainGame.GameNameOfCode(code).empty()) return "no game has code " + word;
    codes.push_back(code);
  }
  if (codes.empty()) return "series new needs at least one game code";
  const TSavedSeries saved = fnSaveUserSeries(-1, rest.substr(1, close - 1), codes);
  if (!saved.ok) return saved.message;
  session.out << "series " << saved.id << " " << fnGetSeriesName(saved.id) << "\n";
  return {};
}

std::string playSeries(TPlaySession& session, const std::string& rest) {
  const int id = fnStrToIntDef(fnTrimStr(rest), -1);
  if (id <= 0) return "series play needs a series id";
  useDriverPorts(session);
  if (!fnPlaySeries(id, false, fnCurrentPlayer(), fnGetSeriesName(id), id)) return "series " + rest + " did not start";
  return {};
}

std::string showSeries(TPlaySession& session) {
  TSeriesRun run;
  if (!fnReadSeriesRun(run)) {
    session.out << "series none\n";
    return {};
  }
  session.out << "series " << run.id << " game " << run.played << " of " << run.numGames << "\n";
  for (const std::string& line : run.scores) session.out << line << "\n";
  return {};
}

std::string seriesScores(TPlaySession& session, const std::string& rest) {
  const int id = fnStrToIntDef(fnTrimStr(rest), -1);
  if (id <= 0) return "series scores needs a series id";
  for (const std::string& row : fnReadHiScoreRows(false, id, fnReadCfgField(m_ScoreKind)))
    session.out << fnRTrimStr(row) << "\n";
  return {};
}

}  // namespace

std::string fnPlaySeriesCommand(TPlaySession& session, const std::string& argument) {
  const size_t blank = argument.find(' ');
  const std::string verb = argument.substr(0, blank);
  const std::string rest = blank == std::string::npos ? std::string() : fnTrimStr(argument.substr(blank + 1));
  if (verb == "new") return newSeries(session, rest);
  if (verb == "play") return playSeries(session, rest);
  if (verb == "show" && rest.empty()) return showSeries(session);
  // The player's "Next game": the running game is recorded as it stands.
  if (verb == "next" && rest.empty()) {
    fnPlayNextSeriesGame(true);
    return {};
  }
  if (verb == "scores") return seriesScores(session, rest);
  return "series needs new, play, next, show or scores";
}
