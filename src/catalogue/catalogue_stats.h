#pragma once
// What the chooser and the game information ask of the statistics store.
// The statistics connect the real readers at start-up; until then every game
// reads as never played and no hi-score table has rows.
#include <functional>
#include <string>
#include <vector>

struct TWonLost {
  int won = 0;
  int lost = 0;
};

struct TCatalogueStats {
  // 0 never finished by the player, 1 won at least once, 2 played and never won.
  std::function<int(int gameCode, const std::string& player)> playedStatus = [](int, const std::string&) { return 0; };
  std::function<TWonLost(int gameCode, const std::string& player)> wonLost = [](int, const std::string&) {
    return TWonLost{};
  };
  // The player list of every window that offers a player.
  std::function<std::vector<std::string>()> playerNames = [] { return std::vector<std::string>{}; };
  // The 20 rows of a game's hi-score table as stored.
  std::function<std::vector<std::string>(int gameCode)> hiScoreRows = [](int) { return std::vector<std::string>{}; };
};

extern TCatalogueStats CatalogueStats;

// The non-empty [Users] User001 to User020 of Cfg.dat and the current player,
// sorted without regard to case: the player list until the statistics give
// theirs.
std::vector<std::string> fnPlayerNamesOfPreferences();
