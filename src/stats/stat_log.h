#pragma once
// The game log Stat_log.dat: one 154-character line per finished game, CR LF
// after each, shared by all players.
#include <string>

struct TStatLogLine {
  std::string date;       // "yyyymmdd"
  std::string timeOfDay;  // "hh:nn:ss"
  int seconds = 0;
  int gameCode = 0;
  std::string gameName;
  std::string player;
  bool won = false;
  std::string scoreKind = "01";
  std::string score;  // as the register holds it
  std::string dealNumber;
  int moves = 0;
};

inline constexpr int kStatLogLineLength = 154;

std::string fnFormatStatLogLine(const TStatLogLine& line);

// Field access of a stored line (columns as written); false for a line too
// short to hold the fields.
bool fnParseStatLogLine(const std::string& text, TStatLogLine& line);

// The line of the game just ended: the game, player, score, deal and moves
// come from the register and the engine's counters.
TStatLogLine fnStatLogLineOfGame(bool won, int seconds, const std::string& timeOfDay, const std::string& date);
// Appends a formatted line with its line end, synced, on a line of its own
// when the log's last line lost its end; a line that cannot be written whole
// is taken off again and reported.
void fnAppendStatLogText(const std::string& text);

// Appends the line of the game just ended (gated); the game, player, score,
// deal and moves come from the register and the engine's counters.
void fnAppendStatLog(bool won, int seconds, const std::string& timeOfDay, const std::string& date);

// Estimated number of lines: size / (first line's length + 2); 0 without a log.
int fnCountLogRecords();
