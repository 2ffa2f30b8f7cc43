#pragma once
// One row of a hi-score table, 85 characters: score, seconds, date, time of
// day, player (30), deal number or series mark (15), "Won "/"Lost", "x".
#include <string>
#include <vector>

inline constexpr int kHiScoreRows = 20;
inline constexpr int kHiScoreRowLength = 85;

struct THiScoreEntry {
  long long score = 0;
  long long seconds = 0;
  std::string date;       // "yyyymmdd"
  std::string timeOfDay;  // "hh:nn:ss"
  std::string player;
  std::string deal;  // games: the deal number; series: "Y" or "N"
  bool won = true;
};

// The 85 characters of a row.
std::string fnFormatHiScoreRow(const THiScoreEntry& entry);
// 84 blanks and "x".
std::string fnEmptyHiScoreRow();
// Any text cut or padded to 83 characters and " x" put after it.
std::string fnFitHiScoreRow(const std::string& row);

// A row whose score field is missing or blank.
bool fnIsEmptyHiScoreRow(const std::string& row);

// Score and seconds as compared: an empty row is -999999 and 999999; a field
// that is not a number takes the value of the row before (0 for the first).
struct THiScoreKey {
  long long score = 0;
  long long seconds = 0;
};
std::vector<THiScoreKey> fnHiScoreKeys(const std::vector<std::string>& rows);

// Where a result goes: before the first row that has a lower score, or the
// same score with more seconds; -1 when none of the rows gives way.
int fnHiScorePlace(const std::vector<std::string>& rows, long long score, long long seconds);

// The default rows of a game table from its maximum score (rule parameter
// 52, -1 for none) and its number of cards (386), dated `date` `timeOfDay`.
std::vector<std::string> fnDefaultHiScoreRows(int maximumScore, int cards, const std::string& date,
                                              const std::string& timeOfDay);

// The twenty first names of the default rows.
const std::vector<std::string>& fnDefaultHiScoreNames();
