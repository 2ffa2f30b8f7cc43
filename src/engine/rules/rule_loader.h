#pragma once
// Filling RuleParams for a game, the backup of the start and empty rules the
// deal rewrites, and reading the parameters of any game without loading it.
#include <string>
#include <vector>

// The game in m_GameCode of the settings register. A game the catalogue does
// not hold, or a custom game whose record or base game is missing, is
// refused with a message and false; RuleParams is then left untouched.
bool fnLoadGameRules();
bool fnLoadRulesOfGame(int code);

// The overrides of a custom game's rule line over the loaded base game.
void fnApplyCustomRuleLine(const std::string& ruleLine);

// False copies the tableau empty rules and the foundation start rules into
// SavedPileRules; true copies them back.
void fnBackupPileRules(bool restore);

// Values of parameters of a catalogue game, one per number; -99 for a number
// below 0 and for every number when the game has no catalogue column.
std::vector<int> fnReadGameParams(int gameCode, const std::vector<int>& numbers);

// One line per catalogue game: parameters n1 and n2, ten digits each.
std::vector<std::string> fnReadGameParamsAllGames(int n1, int n2);
