#pragma once
// The progression file of a player: four bytes per finished game, oldest
// first, no line breaks. Bytes 1-2 the game code's two digit pairs + 33,
// byte 3 the two-digit year + 33, byte 4 the month + 100 (won) or + 50 (lost).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stats/clear_report.h"

struct TProgressRecord {
  int gameCode = 0;
  int year = 0;  // two digits
  int month = 0;
  bool won = false;
};

// The four raw bytes of a record.
std::string fnPackProgressRecord(int gameCode, const std::string& date, bool won);
// The records of a file's bytes; a trailing part shorter than four bytes and
// records whose bytes are out of range are left out.
std::vector<TProgressRecord> fnUnpackProgressRecords(const std::string& bytes);

// Appends the record of the game just ended to the current player's file
// (gated like the log). The file is not created here; a file that cannot be
// opened shows "Open error: " + its path. A record cut inside is first closed
// with bytes the reader leaves out, so that every record keeps its place.
void fnAppendProgressRecord(bool won, const std::string& date);
// The bytes that append adds to a file `size` bytes long.
std::size_t fnProgressAppendLength(std::int64_t size);

// The records of the player's games in the log (none without a log), as the
// player's file holds them.
std::string fnProgressionFromLog(const std::string& player);

// Makes the player's file hold exactly the player's games of the log; false
// when the log is there but cannot be read, or the file cannot be written
// (said once a run). The games of `waitingLines`, log lines whose records
// wait, are drawn too where a clear took their lines out of the log: among
// the player's games by the moments they ended.
bool fnRedrawProgressionFile(const std::string& player, const std::vector<std::string>& waitingLines = {});

// Builds anew, in one pass over the log, the file of every player of the
// list and of the current player (empty files without a log); the files not
// rebuilt are reported.
TClearReport fnRebuildProgressionFiles();

// Deletes the progression file of every player of [Users] User001..User020.
TClearReport fnDeleteProgressFiles();
