#pragma once
// The labels of the game information window: the current player's and every
// player's results, the best scores, the published chance of winning and the
// move counts of the game in progress.
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue_stats.h"

struct TAboutGameInput {
  int gameCode = -1;  // -1: no current game
  std::string gameName;
  std::string player;
  TWonLost playerResults;
  TWonLost allResults;
  std::vector<std::string> hiScoreRows;
  int publishedWins = 0;   // rule parameter 517
  int publishedPlays = 0;  // rule parameter 518
  int moves = 0;
  int undos = 0;
};

struct TAboutGameTexts {
  std::string caption = "Game information";
  std::string currentPlayer;
  std::string playerWon, playerLost, playerTotal, playerWonPercent, playerLostPercent;
  std::string playerPoints, playerTime, playerDate;
  std::string allWon, allLost, allTotal, allWonPercent, allLostPercent;
  std::string bestPoints, bestTime, bestDate, bestPlayer;
  std::string chance;
  std::string moves, undos, movesAndUndos;
};

// shortDate(year, month, day) formats a date of a hi-score row.
using TShortDate = std::function<std::string(int year, int month, int day)>;
TAboutGameTexts fnAboutGameTexts(const TAboutGameInput& input, const TShortDate& shortDate);

// "(" + percent + "%)" of won and of lost; both empty when nothing was played.
std::pair<std::string, std::string> fnResultPercentTexts(const TWonLost& results);
