#pragma once
// The names of the player list: at most twenty players, each name at most 30
// characters and usable as part of a file name, checked wherever a name is
// about to become a path as well as where it is typed.
#include <string>
#include <vector>

inline constexpr int kMaxPlayers = 20;
inline constexpr int kPlayerNameWidth = 30;

// Why a name cannot be a player's name; empty when it can.
std::string fnPlayerNameProblem(const std::string& name);
bool fnIsUsablePlayerName(const std::string& name);

// The message when a twenty-first player is added.
inline constexpr const char* kTooManyPlayers = "There can be at most 20 players.";

// Stores the list under User001..User020 (later keys emptied) and the current
// player; false when the preferences could not be written.
bool fnSavePlayerList(const std::vector<std::string>& players, const std::string& current);

// Puts a player back at the end of the list (a preferences file garbled, lost
// or reset) where there is room; the current player stays as stored.
void fnKeepOnPlayerList(const std::string& player);
