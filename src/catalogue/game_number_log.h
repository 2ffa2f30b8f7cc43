#pragma once
// What the game-number dialog reads from the game log STAT_LOG.DAT: the games
// played lately, and the numbers of one game that were lost and never won.
#include <string>
#include <vector>

struct TLoggedGame {
  std::string date;  // "yyyymmdd" as logged
  std::string timeOfDay;
  std::string gameName;  // without trailing blanks
  std::string player;    // without trailing blanks
  bool won = false;
  std::string number;  // without blanks around it
};

// The log's lines, none when it is missing.
std::vector<std::string> fnReadGameLog();

// The last `most` games, newest first.
std::vector<TLoggedGame> fnPreviousGames(const std::vector<std::string>& log, size_t most);

// The numbers of the game that were lost and never won, each once (with the
// player whose name sorts first, case ignored), newest first.
std::vector<TLoggedGame> fnLostGameNumbers(const std::vector<std::string>& log, const std::string& gameName);
