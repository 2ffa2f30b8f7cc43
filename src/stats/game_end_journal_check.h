#pragma once
// The lines of a game-end journal, and the check a journal passes before it
// is replayed: a journal is a file like any other, and one changed on the
// disk must not write a game nobody played, or under a name nobody could type.
#include <string>
#include <vector>

// The random-deal flag; what the log, the progression file, the game's record,
// its web values and its hi-score table were before the game; the player's
// multi-player totals ("-" outside the mode); the log line; then one line
// per writer that ran.
enum TGameEndJournalLine {
  jlRandomDeal,
  jlLogSize,
  jlProgressionSize,
  jlStatRecord,
  jlWebValues,
  jlHiScores,
  jlPlayerTotals,
  jlLogLine,
  jlFirstWriter
};

// A value (a size, a record, a table's mark, values, totals) whose file was
// there but could not be read when the game ended.
inline constexpr const char* kUnknownSize = "?";
// The progression file is drawn from the log when the game is replayed: the
// log was shortened while the game waited.
inline constexpr const char* kDrawnFromLog = "L";
inline constexpr const char* kNoPlayerTotals = "-";

// Empty when the journal's lines are those a game's end writes, for a player
// whose name could be typed; otherwise what is wrong with them.
std::string fnGameEndJournalFault(const std::vector<std::string>& lines);
