#pragma once
// The series: nine built-in ones with fixed game lists, and the player's own
// series in Series.dat, a header "[R-0530]" and ten lines per series (the
// id as four digits with the name padded to 50, an empty line, the game
// codes as four digits each, seven empty lines).
#include <string>
#include <vector>

inline constexpr const char* kSeriesFile = "Series.dat";
inline constexpr int kFirstUserSeries = 5000;
inline constexpr int kLastUserSeries = 9999;
inline constexpr int kSeriesNameWidth = 50;
inline constexpr int kMaxSeriesGames = 999;

// The game codes as the series stores them (three digits for a built-in
// series, four for a user series), in playing order; empty for no series.
std::vector<std::string> fnGetSeriesGames(int id);
std::string fnGetSeriesName(int id);
// The built-in series in the order the manager lists them.
const std::vector<int>& fnBuiltInSeriesOrder();

// The smallest unused id from 5000 up; 10000 when every one is taken.
int fnNextFreeSeriesId();

struct TUserSeries {
  int id = 0;
  std::string name;  // right-trimmed
};
// By name without regard to case, equal names by id.
std::vector<TUserSeries> fnListUserSeries();

void fnDeleteUserSeries(int id);

struct TSavedSeries {
  bool ok = false;
  int id = -1;          // the series saved (a new one gets the next free id)
  std::string message;  // why it was refused
};
// A new series (id -1) or a new name and games for an existing one. The name
// is trimmed before it is checked against the other series.
TSavedSeries fnSaveUserSeries(int id, const std::string& name, const std::vector<int>& gameCodes);

// The default hi-score rows of a series of `games` games.
std::vector<std::string> fnDefaultSeriesHiScoreRows(int games, const std::string& date, const std::string& timeOfDay);
// Fills `rows` with them when the table is empty and may get them.
bool fnMakeDefaultSeriesHiScores(const std::string& firstRow, std::vector<std::string>& rows, int id);
