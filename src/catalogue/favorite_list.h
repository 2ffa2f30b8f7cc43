#pragma once
// The favorites as the preferences keep them: section "Favorite Games", keys
// "Game" + four digits from 0000 without gaps; each value two digits of level
// ("01" top, "02" inside the folder above it), four of code (a game, or
// negative for a folder) and the caption.
#include <string>
#include <vector>

class TIniFile;

struct TFavoriteEntry {
  int level = 1;
  int code = -1;
  std::string caption;
};

std::vector<TFavoriteEntry> fnReadFavorites(const TIniFile& prefs);
// The codes of the entries, folders included (negative).
std::vector<int> fnFavoriteCodes(const std::vector<TFavoriteEntry>& entries);
