#pragma once
// Drawing a game at random: from the favorites, from every catalogue game or
// from one game type. `below(n)` answers a number from 0 to n - 1.
#include <functional>
#include <string>
#include <vector>

using TRandomBelow = std::function<int(int n)>;

// The program's random generator.
int fnRandomBelow(int n);

// Kinds of the last random choice: favorites, all games, or minus a type code.
inline constexpr int kRandomFromFavorites = 1;
inline constexpr int kRandomFromAll = 2;

// -1 when no favorite is a game (folders only or none).
int fnRandomFavoriteGame(const std::vector<int>& favoriteCodes, const TRandomBelow& below = fnRandomBelow);
// A code below the number of catalogue lines that names a game; -1 for an empty catalogue.
int fnRandomCatalogueGame(const TRandomBelow& below = fnRandomBelow);
// A catalogue game of that type; -1 when there is none.
int fnRandomGameOfType(int typeCode, const TRandomBelow& below = fnRandomBelow);
