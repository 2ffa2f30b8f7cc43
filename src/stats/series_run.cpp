/*
 * Keeps the state of the series in progress in one text file and answers questions about it. Each
 * operation reads the file into a TSeriesRun, and those that change it write the whole run back;
 * no run is held in memory between calls. Reading and writing go first through the journal of game
 * ends, whose kept copy takes the place of the file on disk. `played` is the 1-based number of the
 * current game, not of finished ones, and moves on when a result is recorded. Result lines have
 * fixed columns, which the writer, the totals and the view must agree on.
 */
#include "stats/series_run.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_loader.h"
#include "stats/game_end_journal.h"
#include "stats/series_store.h"
#include "stats/stat_summaries.h"
#include "stats/stat_damage.h"
#include "stats/stat_files.h"

namespace {

constexpr int kCustomGames = 8000;
// Written and compared as a whole line, so a different spelling or a trailing blank does not
// count.
constexpr const char* kNextGameDue = "NextGameDue=Y";

// Always meant to fill four columns, "007=" for 7; the columns of the result lines count on it,
// hence the limit of 999 games.
std::string position(int n) { return fnZeroPadInt(n, 3) + "="; }

// `key` is the length of the key with its "=". The line must be at least that long, which callers
// ensure by testing the prefix first; text that is no number gives -1.
int numberAfter(const std::string& line, std::size_t key, std::size_t width) {
  return fnStrToIntDef(fnTrimStr(line.substr(key, width)), -1);
}

bool startsWith(const std::string& line, const char* key) { return line.rfind(key, 0) == 0; }

// The lines after `header` up to the first empty one.
std::vector<std::string> block(const std::vector<std::string>& lines, const char* header) {
  std::vector<std::string> out;
  auto it = std::find(lines.begin(), lines.end(), header);
  if (it == lines.end()) return out;
  for (++it; it != lines.end() && !it->empty(); ++it) out.push_back(*it);
  return out;
}

// Columns count from 1. A line that ends before the column gives an empty text, which is how
// unplayed games read.
std::string field(const std::string& line, int column, int width) {
  return line.size() >= static_cast<std::size_t>(column) ? line.substr(column - 1, width) : std::string();
}

// Kept as it was beside the data, said, and the series ends. A file that
// cannot be deleted is said once a run, not at every look.
void endDamagedRun(const std::string& path) {
  static std::set<std::string> undeletable;
  if (undeletable.contains(path)) return;
  const auto copy = fnCopyDamagedFile(path);
  fnShowInfoMsg("The file of the Series in progress " + path + " is damaged: the Series ends here." +
                (copy ? "\r\rA copy of the file as it was has been kept as " + *copy + "." : std::string()));
  if (!fnDelFile(path)) undeletable.insert(path);
}

}  // namespace

// The empty line before "[Scores]" is needed: it ends the games block for the reader. A second
// game with code 17 is written as "002=17".
std::string fnFormatSeriesRun(const TSeriesRun& run) {
  std::vector<std::string> lines = {"[Series]", "Number=" + std::to_string(run.id), "Player=" + run.player,
                                    "NumGames=" + fnZeroPadInt(run.numGames, 3),
                                    "Played=" + fnZeroPadInt(run.played, 3)};
  if (run.nextGameDue) lines.push_back(kNextGameDue);
  lines.insert(lines.end(), {"", "[Games]"});
  for (std::size_t i = 0; i < run.games.size(); ++i) lines.push_back(position(static_cast<int>(i) + 1) + run.games[i]);
  lines.push_back("");
  lines.push_back("[Scores]");
  for (const std::string& score : run.scores) lines.push_back(score);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

namespace {

// The Series as its games left it: a game whose end waits for the data
// folder has moved it on already. `path` names the file read from the disk.
bool readSeriesLines(std::vector<std::string>& lines, std::optional<std::string>& path) {
  const TKeptSeries kept = fnKeptSeriesFile();
  // A kept state without a file means that the series has been removed, even if an older file is
  // still on the disk.
  if (kept.kept && !kept.file) return false;
  // The path stays empty for kept lines, so that damage found in them does not delete a file.
  path = kept.kept ? std::nullopt : fnFindFileCaseInsensitive(DataFolder, kSeriesRunFile);
  if (kept.file) lines = fnSplitLines(*kept.file);
  else if (!path || !fnReadLineFile(*path, lines)) return false;
  return true;
}

}  // namespace

// The file on disk is written only when the journal does not take the text; either way of storing
// it counts as success.
bool fnWriteSeriesRun(const TSeriesRun& run, const std::string& seriesGame) {
  const std::string bytes = fnFormatSeriesRun(run);
  // Nothing of a game's end is written before the end kept ahead of it.
  return fnKeepSeriesFileWithEnds(bytes, seriesGame) || fnWriteFileAtomic(fnStatPath(kSeriesRunFile), bytes);
}

// Reading can have an effect: a damaged file on the disk is reported, copied and deleted. On false
// the run is back at its defaults, whether there was no series or an unusable one.
bool fnReadSeriesRun(TSeriesRun& run) {
  run = {};
  std::vector<std::string> lines;
  std::optional<std::string> path;
  if (!readSeriesLines(lines, path)) return false;
  int id = -1;
  int numGames = -1;
  for (const std::string& line : lines) {
    if (startsWith(line, "Number=")) id = numberAfter(line, 7, 4);
    if (startsWith(line, "Player=")) run.player = line.substr(7);
    if (startsWith(line, "NumGames=")) numGames = numberAfter(line, 9, 3);
    // An unreadable number becomes 0, which recording a result and looking for the next game
    // refuse as a position, unless the latter adds one for an unrecorded game.
    if (startsWith(line, "Played=")) run.played = std::max(0, numberAfter(line, 7, 3));
    if (line == kNextGameDue) run.nextGameDue = true;
  }
  // The clamped values are for the caller; the check below uses the raw ones, where -1 still shows
  // a missing or unreadable line.
  run.id = std::max(0, id);
  run.numGames = std::max(0, numGames);
  bool gamesReadable = true;
  for (const std::string& line : block(lines, "[Games]")) {
    run.games.push_back(fnTrimStr(field(line, 5, 4)));
    gamesReadable = gamesReadable && !run.games.back().empty() && fnIsAllDigits(run.games.back());
  }
  // Which series and which games it plays: without them nothing of the file
  // can be shown or played on.
  if (std::find(lines.begin(), lines.end(), "[Series]") == lines.end() || id < 0 || numGames < 1 ||
      numGames > kMaxSeriesGames || static_cast<int>(run.games.size()) != numGames || !gamesReadable) {
    if (path) endDamagedRun(*path);
    run = {};
    return false;
  }
  // The result lines run to the end of the file; an unplayed one is "001=".
  auto it = std::find(lines.begin(), lines.end(), "[Scores]");
  // The number of result lines is not checked against the number of games, so code that indexes
  // them has to test the bounds itself.
  if (it != lines.end())
    for (++it; it != lines.end(); ++it)
      if (!it->empty()) run.scores.push_back(*it);
  return true;
}

// After the four columns of the position come the seconds from column 5, the outcome from 12, the
// score from 20 and the maximum flag at 28. fnSeriesTotals and fnSeriesView cut the line at these
// columns, so a change here has to be made there too.
std::string fnSeriesScoreLine(int at, int seconds, bool won, const std::string& scoringKind, const std::string& score,
                              int maximumFlag) {
  std::string line = position(at) + fnZeroPadInt(seconds, 6) + " " + (won ? "Won  " : "Lost ") +
                     fnPadRightStr(scoringKind, 2) + " " + fnPadRightStr(score, 6) + " ";
  // A negative flag means unknown and writes nothing; the totals then treat the maximum as not
  // reached.
  if (maximumFlag >= 0) line += maximumFlag ? " Y" : " N";
  return line;
}

int fnSeriesMaximumFlag(int gameCode, long long score) {
  // Custom codes and codes outside the catalogue give -1 before any parameters are read.
  if (gameCode < 0 || gameCode >= kCustomGames || MainGame.CatalogIndexOfCode(gameCode) < 0) return -1;
  const std::vector<int> params = fnReadGameParams(gameCode, {52, 386});
  return score == fnMaximumScore(params[0], params[1]) ? 1 : 0;
}

// `draw` receives the number of games left and picks an index below it; other values are clamped.
// Each pick is removed from the list, so every game is played once: A, B, C with the draws 2, 0, 0
// become C, A, B.
TSeriesStart fnStartSeries(int id, bool randomOrder, const std::function<int(int n)>& draw) {
  TSeriesStart start;
  std::vector<std::string> games = fnGetSeriesGames(id);
  if (games.empty()) {
    start.message = "This Series has no games.";
    return start;
  }
  if (static_cast<int>(games.size()) > kMaxSeriesGames) {
    start.message = "A Series holds at most 999 games.";
    return start;
  }
  if (randomOrder && draw) {
    std::vector<std::string> shuffled;
    while (!games.empty()) {
      const int n = static_cast<int>(games.size());
      const int pick = std::clamp(draw(n), 0, n - 1);
      shuffled.push_back(games[static_cast<std::size_t>(pick)]);
      games.erase(games.begin() + pick);
    }
    games = shuffled;
  }
  TSeriesRun run;
  run.id = id;
  run.player = fnCurrentPlayer();
  run.numGames = static_cast<int>(games.size());
  run.played = 1;
  run.games = games;
  // One bare position per game, so that recording can replace a line by its index.
  for (int i = 1; i <= run.numGames; ++i) run.scores.push_back(position(i));
  if (!fnWriteSeriesRun(run)) {
    start.message = "Write error on file: " + fnStatPath(kSeriesRunFile);
    return start;
  }
  start.ok = true;
  start.firstGame = fnStrToIntDef(games.front(), -1);
  return start;
}

bool fnRecordSeriesResult(int gameCode, bool won, int seconds, const std::string& scoringKind,
                          const std::string& score) {
  TSeriesRun run;
  if (!fnReadSeriesRun(run)) return false;
  const int at = run.played;
  // After the last of three games `played` is 4, beyond the three result lines, so a further
  // result is refused.
  if (at < 1 || at > static_cast<int>(run.scores.size()) || at > kMaxSeriesGames) return false;
  run.scores[static_cast<std::size_t>(at - 1)] = fnSeriesScoreLine(
      at, seconds, won, scoringKind, fnTrimStr(score), fnSeriesMaximumFlag(gameCode, fnStrToIntDef(score, 0)));
  // Moves on even after the last game; a number above the count of games is what marks the series
  // as finished.
  run.played = at + 1;
  run.player = fnCurrentPlayer();
  run.nextGameDue = false;
  return fnWriteSeriesRun(
      run, "game " + std::to_string(at) + " of the Series \"" + fnRTrimStr(fnGetSeriesName(run.id)) + "\"");
}

// With `played` at 2, the answer is game 2 once the previous result is recorded, but game 3 while
// game 2 is still running unrecorded. -1 stands for no series, no further game or an unreadable
// code.
int fnNextSeriesGame(bool currentUnrecorded) {
  TSeriesRun run;
  if (!fnReadSeriesRun(run)) return -1;
  const int next = run.played + (currentUnrecorded ? 1 : 0);
  if (next < 1 || next > run.numGames || next > static_cast<int>(run.games.size())) return -1;
  return fnStrToIntDef(run.games[static_cast<std::size_t>(next - 1)], -1);
}

TSeriesTotals fnSeriesTotals(const TSeriesRun& run) {
  TSeriesTotals totals;
  // Without this return a series of no games would count as won, since the flags start true and
  // are only ever cleared.
  if (run.numGames == 0 || run.scores.empty()) return totals;
  totals.won = true;
  totals.maxReached = true;
  for (int i = 0; i < run.numGames; ++i) {
    // Counting to the number of games, not of lines, makes a missing line an unplayed game, which
    // clears both flags.
    const std::string line = i < static_cast<int>(run.scores.size()) ? run.scores[static_cast<std::size_t>(i)] : "";
    const std::string scoreText = fnTrimStr(field(line, 20, 6));
    const std::string secondsText = fnTrimStr(field(line, 5, 6));
    if (!scoreText.empty()) totals.score += fnStrToIntDef(scoreText, 0);
    if (!secondsText.empty()) totals.seconds += fnStrToIntDef(secondsText, 0);
    if (field(line, 12, 3) != "Won") totals.won = false;
    if (field(line, 28, 1) != "Y") totals.maxReached = false;
  }
  return totals;
}

TSeriesView fnSeriesView(const TSeriesRun& run) {
  TSeriesView view;
  view.caption = "Series: " + fnGetSeriesName(run.id);
  const int n = run.numGames;
  const int p = run.played;
  view.count = std::to_string(p) + "/" + std::to_string(n) + "  ";
  view.nextEnabled = p < n;
  // Numbers outside the list give an empty name, so the first game has no previous one and the
  // last no next one.
  auto nameOf = [&run](int game) {
    if (game < 1 || game > static_cast<int>(run.games.size())) return std::string();
    const int code = fnStrToIntDef(run.games[static_cast<std::size_t>(game - 1)], -1);
    return code < 0 ? std::string() : fnRTrimStr(MainGame.GameNameOfCode(code));
  };
  view.previousGame = nameOf(p - 1);
  view.currentGame = nameOf(p);
  view.nextGame = nameOf(p + 1);
  for (std::size_t i = 0; i < run.scores.size(); ++i) {
    const std::string& line = run.scores[i];
    // A line with nothing behind its "001=" is unplayed and ends the sum.
    if (fnRTrimStr(line).size() < 5) break;
    if (static_cast<int>(i) + 1 == p - 1) view.previousResult = field(line, 12, 4);
    view.previousScores += fnStrToIntDef(fnRTrimStr(field(line, 20, 6)), 0);
  }
  return view;
}

// Refused once the last result is recorded, as no game is left to wait for. A mark already set is
// reported as success without another write.
bool fnNoteSeriesNextGameDue() {
  TSeriesRun run;
  if (!fnReadSeriesRun(run) || run.played < 1 || run.played > run.numGames) return false;
  if (run.nextGameDue) return true;
  run.nextGameDue = true;
  if (fnWriteSeriesRun(run)) return true;
  fnShowInfoMsg("The Series \"" + fnRTrimStr(fnGetSeriesName(run.id)) +
                "\" cannot go on at the next start: " + fnStatPath(kSeriesRunFile) + " could not be written.");
  return false;
}

bool fnSeriesNextGameDue() {
  std::vector<std::string> lines;
  std::optional<std::string> path;
  // Looks at the raw lines instead of calling fnReadSeriesRun, so that merely asking never ends a
  // damaged series.
  return readSeriesLines(lines, path) && std::find(lines.begin(), lines.end(), kNextGameDue) != lines.end();
}

int fnGetCurrentSeriesId() {
  TSeriesRun run;
  return fnReadSeriesRun(run) ? run.id : -1;
}

void fnDeleteSeriesRun() {
  // When the journal takes the removal, the file on the disk is left alone here.
  if (fnKeepSeriesEndWithEnds(std::nullopt)) return;
  if (const auto path = fnFindFileCaseInsensitive(DataFolder, kSeriesRunFile)) fnDelFile(*path);
}
