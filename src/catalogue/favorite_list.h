#pragma once
// The favorites as the preferences keep them: section "Favorite Games", keys
// "Game" + four digits from 0000 without gaps; each value two digits of level
// ("01" top, "02" inside the folder above it), four of code (a game, or
// negative for a folder) and the caption.
#include <string>
#include <vector>

class TIniFile;

inline constexpr const char* kFavoritesSection = "Favorite Games";
// Folders read from the file and folders made by the player.
inline constexpr int kLoadedFolderCode = -11;
inline constexpr int kNewFolderCode = -10;

struct TFavoriteEntry {
  int level = 1;
  int code = -1;
  std::string caption;
};

std::vector<TFavoriteEntry> fnReadFavorites(const TIniFile& prefs);
// Replaces the section by the entries, numbered from Game0000. False when the
// file could not be written.
bool fnWriteFavorites(TIniFile& prefs, const std::vector<TFavoriteEntry>& entries);
// The value of one key: level, code and caption.
std::string fnFavoriteValue(const TFavoriteEntry& entry);
// The codes of the entries, folders included (negative).
std::vector<int> fnFavoriteCodes(const std::vector<TFavoriteEntry>& entries);

// Takes the game entries of that code out of the list (folders stay, even one
// of the same name); true when any went.
bool fnRemoveFavoriteGame(TIniFile& prefs, int code);

// Turns the old section "Favourite Games" (keys Game000.., plain names) into
// the new one, once: a name the catalogue no longer knows becomes a folder.
void fnMigrateFavorites(TIniFile& prefs);
