#pragma once
// Stat.dat: per game (section "0018") and player (key) the record of games
// won and lost, the sequences and the total score, 67 characters:
// eight zero-padded numbers separated by one blank, the last one reserved.
#include <string>

#include "core/file_handle.h"

struct TStatRecord {
  long long won = 0;
  long long lost = 0;
  long long longestWinning = 0;
  long long longestLosing = 0;
  long long currentWinning = 0;
  long long currentLosing = 0;
  long long totalScore = 0;
};

inline constexpr const char* kZeroStatRecord = "000000 000000 000000 000000 000000 000000 000000000000 000000000000";

std::string fnFormatStatRecord(const TStatRecord& record);
// Fields in column order; one that is not a number, or has fewer characters
// than its width, makes it and every following field 0.
TStatRecord fnParseStatRecord(const std::string& value);

// The game's record with the session counters of the current game and player.
struct TGameStats {
  TStatRecord record;
  int sessionWon = 0;
  int sessionLost = 0;
};

// The record of one game and player. `handle` is an open Stat.dat used as it
// is, or nullptr: the files are then made sure of and Stat.dat is opened for
// this read. A file that cannot be read gives the zero record. The games
// whose end waits in memory for the data folder count already, as the file
// will count them once it takes them.
TGameStats fnReadGameStats(TFileHandle* handle, int gameCode, const std::string& player);
// The record as Stat.dat holds it now: no file made, no waiting game counted.
TStatRecord fnStoredStatRecord(int gameCode, const std::string& player);
// The record with one game more.
void fnCountGameInRecord(TStatRecord& record, bool won, long long score);

// Adds the game just ended to the current game and player, and to the
// session counters (gated).
void fnUpdateGameStats(bool won);

// What a player did with a game: never finished, won at least once, or
// played and never won.
enum class TPlayedStatus { NotPlayed = 0, Won = 1, Lost = 2 };
TPlayedStatus fnPlayedStatusOf(const TGameStats& stats);
// Of the current player (session counters included).
TPlayedStatus fnGamePlayedStatus(int gameCode);
// Of any player; for many games pass an open Stat.dat (fnOpenStatFile).
TPlayedStatus fnGamePlayedStatusOf(TFileHandle* handle, int gameCode, const std::string& player);

// Stat.dat opened for reading (closed when there is none).
TFileHandle fnOpenStatFile();

// Writes key=value into a section of a statistics file: in place when the key
// holds a value of the same width, else by an atomic rewrite of the section.
bool fnStoreStatValue(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& value);
