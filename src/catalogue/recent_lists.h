#pragma once
// The two recent lists of the preferences: the games played lately ("Last
// Played Games") and the game numbers dealt ("Game_Numbers"), keys Game001 to
// Game020, newest first.
#include <string>
#include <vector>

class TIniFile;

inline constexpr int kRecentListSize = 20;

// Puts the number first, removing an equal entry; an empty number does nothing.
void fnAddRecentDealNumber(TIniFile& prefs, const std::string& number);
// Puts the game first unless it is listed already; true when the list changed.
bool fnAddLastPlayedGame(TIniFile& prefs, int code);
// Removes the game's first entry; nothing is written when it is not listed.
void fnRemoveLastPlayedGame(TIniFile& prefs, int code);
// The codes of "Last Played Games" from Game001 up to the first empty value.
std::vector<int> fnLastPlayedGames(const TIniFile& prefs);
std::vector<std::string> fnRecentDealNumbers(const TIniFile& prefs);
