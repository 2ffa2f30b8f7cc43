#pragma once
// The game data file GAMES.DAT: the catalogue ("[Sect1]"), one column of rule
// parameters per catalogue game ("[Sect2]") and three lists of game codes.
// Read and checked once at start-up; the loader and the queries use the copy
// kept in memory.
#include <string>
#include <vector>

#include "engine/rules/rule_params.h"

struct TGameLists {
  std::vector<int> selected;  // "[SectS]", the most popular games
  std::vector<int> original;  // "[SectO]"
  std::vector<int> children;  // "[SectK]"
};

struct TGamesFile {
  std::vector<std::string> catalogue;  // shifted back, hidden lines left out
  std::vector<TRuleParams> columns;    // rule parameters by catalogue index
  TGameLists lists;
};

// Parses the lines of the file. False, with the reason in `error`, when the
// file does not end with its closing line (it was cut short), a section is
// missing, the catalogue holds no game or an empty line, "[Sect2]" does not
// hold exactly one line per parameter 1..518 in order, or a cell of a
// catalogue game is missing, not a number or too large.
bool fnParseGamesFile(const std::vector<std::string>& lines, TGamesFile& data, std::string& error);

// Reads GAMES.DAT of the program folder into MainGame.m_Catalogue,
// GameRuleColumns and GameLists. A missing or refused file is reported with a
// message and changes nothing.
bool fnLoadGamesFile(const std::string& programFolder);

extern std::vector<TRuleParams> GameRuleColumns;
extern TGameLists GameLists;

inline constexpr const char* kGamesFileName = "GAMES.DAT";
// The file's last line: a file cut at any line end lacks it.
inline constexpr const char* kGamesFileEnd = "[End]";
inline constexpr int kCellWidth = 10;
inline constexpr int kFirstCellColumn = 17;  // cell of catalogue index c at 17 + 11c
inline constexpr int kCellStep = 11;
