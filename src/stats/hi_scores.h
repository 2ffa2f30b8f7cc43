#pragma once
// The hi-score tables: Stat_scr.dat for games, Series_scr.dat for series.
// Section: the code as four digits; keys prefix + "-" + row ("01-01" to
// "01-20"), best first; values the 85-character rows of hi_score_rows.h.
#include <functional>
#include <string>
#include <vector>

#include "stats/clear_report.h"
#include "stats/hi_score_rows.h"

std::string fnHiScoreKey(const std::string& prefix, int row);

// The twenty rows as stored, empty text for missing keys.
std::vector<std::string> fnReadHiScoreRows(bool isGame, int code, const std::string& prefix);
// Replaces the table of one scoring kind in one atomic replacement of the
// file (the section appended when missing); the other rows of the section stay.
bool fnWriteHiScoreRows(bool isGame, int code, const std::string& prefix, const std::vector<std::string>& rows);

// Fills `rows` with the game's default rows when `firstRow` is empty, the
// file carries no clear mark and the statistics gate is open.
bool fnMakeDefaultHiScores(const std::string& firstRow, std::vector<std::string>& rows, int code);

// The twenty rows of a table, with default rows made (and written) for a
// game table whose first row is empty.
std::vector<std::string> fnLoadHiScores(bool isGame, int code, const std::string& prefix);

struct THiScoreResult {
  bool isGame = true;
  int code = 0;
  std::string player;
  std::string prefix = "01";
  long long score = 0;
  long long seconds = 0;
  std::string date;
  std::string timeOfDay;
  std::string deal;         // games: the deal number
  bool won = false;         // games: the game was won; series: the series was
  bool maxReached = false;  // series only
};

// The row of a result.
THiScoreEntry fnHiScoreEntryOf(const THiScoreResult& result);

// Enters a result (gated); the 0-based place, or -1. A game also reaches the
// overall score; a place opens the hi-score window with the congratulation
// unless the player switched it off.
int fnRecordHiScore(const THiScoreResult& result);

// What a game's end changes in the game's table, as a mark: the rows
// players put there, so that the default rows made for an empty table leave
// it as it was.
std::string fnHiScoreTableMark(int code, const std::string& prefix);

// Twenty empty rows (a deleted custom game).
TClearReport fnClearGameHiScores(int code, const std::string& prefix);
// Removes the player's rows (or all rows) of a game table, taking each
// removed row out of the overall score of its player.
TClearReport fnRemovePlayerHiScores(int code, const std::string& player, const std::string& prefix, bool all);
// The hi-score half of the clear dialogs. "All games" covers every table of
// the file, custom games included.
TClearReport fnClearScores(int code, const std::string& player, bool allPlayers, bool allGames,
                           const std::string& prefix);
// Every series table cleared, with the clear mark.
TClearReport fnClearSeriesScores();

// Converts a Stat_scr.dat of an older version; true when it was converted.
bool fnUpgradeStatScrFile();

// The hi-score window, connected by the program: mode 0 a new entry with the
// message as caption, else viewing; row the selected row from 0; game -1 the
// current game.
struct THiScoreWindows {
  std::function<void(int mode, int row, const std::string& message, int game)> showHiScores;
  // The series hi-score window: viewing, or a new entry at row with the message.
  std::function<void(bool viewing, int row, const std::string& message, int series)> showSeriesHiScores;
};
extern THiScoreWindows HiScoreWindows;
