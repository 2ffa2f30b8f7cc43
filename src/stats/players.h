#pragma once
// A player is known to the statistics by name alone: a key of Stat.dat, a
// section of STAT_GLO.DAT and Stat_uni.dat, a fixed-width field of the log
// and of the hi-score rows, part of the progression file's name, and an
// entry of the preferences. Renaming and resetting reach all of them.
#include <functional>
#include <string>
#include <vector>

#include "stats/clear_report.h"

// The player list, sorted without regard to letter case.
std::vector<std::string> fnReadPlayerNames();

// The rewrites of a rename, each on a whole file's bytes; text outside the
// name's places is left byte for byte.
std::string fnRenameStatKeys(const std::string& bytes, const std::string& oldName, const std::string& newName);
std::string fnRenameSectionHeaders(const std::string& bytes, const std::string& oldName, const std::string& newName);
// `column` is the 1-based column where the 30-character name field starts.
std::string fnRenameNameField(const std::string& bytes, int column, const std::string& oldName,
                              const std::string& newName);
// The player list, the current player and the multi-player names.
std::string fnRenamePreferences(const std::string& bytes, const std::string& oldName, const std::string& newName);

struct TRenameResult {
  bool ok = true;
  std::string failedFile;  // the file that could not be rewritten
};

// Gives a player a new name in every statistics file of the data folder, in
// the progression file's name and in the preferences, all or nothing: when
// one file cannot be rewritten every file keeps the old name and the result
// names that file. `progress` (may be empty) hears each file done.
TRenameResult fnRenameStatFiles(const std::string& oldName, const std::string& newName,
                                const std::function<void(int done)>& progress = {});
// The message for a failed rename.
std::string fnRenameFailureMessage(const TRenameResult& result);

// Scopes of a reset: one game or all games, one player or all players.
struct TStatScope {
  int gameCode = -1;   // ignored for all games
  std::string player;  // ignored for all players
  bool allPlayers = false;
  bool allGames = false;
};

// Whether a log line belongs to the scope.
bool fnLogLineInScope(const std::string& line, const TStatScope& scope);

// Zeroes the game statistics and web values of the scope and removes its
// log lines; all games and all players delete Stat.dat, Stat_uni.dat and
// the log. A file that cannot be read keeps its values and is reported.
TClearReport fnResetStatistics(const TStatScope& scope);

// The statistics of a player who leaves the list: zeroed in every game, the
// player's log lines removed, and no result of the player left waiting.
TClearReport fnDeletePlayerStatistics(const std::string& player);

// Everything of every player: statistics, session counters, hi-scores and
// the overall score, series hi-scores and the progression files.
TClearReport fnClearAllValues();
