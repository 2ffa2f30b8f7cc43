#pragma once
// Figures the smaller statistics windows draw from the game records: the
// best players of a game, the catalogue's games won or over their published
// chance, the games whose maximum score was reached, and the chance of
// winning as the statistics window words it.
#include <string>
#include <vector>

#include "stats/game_stats.h"

// The value a player is ranked by.
enum class TRankingKind { PercentWon = 0, GamesWon = 1, AverageScore = 2 };
long long fnRankingValue(TRankingKind kind, const TStatRecord& record);

struct TRankedPlayer {
  std::string name;
  long long value = 0;
};
// Highest first, at most `top`; among equal values the player later in the
// list comes first.
std::vector<TRankedPlayer> fnRankPlayers(const std::vector<TRankedPlayer>& players, std::size_t top = 5);

// Catalogue games in three groups with their percentages ("000.0" rounded):
// won / not won / not played, or over / under the average / not played.
struct TGameGroups {
  int first = 0;
  int second = 0;
  int notPlayed = 0;
  double firstPercent = 0;
  double secondPercent = 0;
  double notPlayedPercent = 0;
  int total() const { return first + second + notPlayed; }
};
// One record per catalogue game.
TGameGroups fnCountWonGames(const std::vector<TStatRecord>& records);
// `averages` holds each game's published percentage, in the same order.
TGameGroups fnCountOverAverage(const std::vector<TStatRecord>& records, const std::vector<double>& averages);

// The published chance of a catalogue line of rule parameters 517 and 518
// (ten digits each), as a percentage.
double fnPublishedAverage(const std::string& chance);

// A game's maximum score (rule parameter 52), or without one four times its
// number of cards (386).
long long fnMaximumScore(int maximumScore, int cards);
bool fnReachesMaximum(long long bestScore, int maximumScore, int cards);

// The two labels of the chance of winning: "Won:" with "About W in N", for a
// custom game "Customized game", for a built-in game without published
// figures neither.
struct TChanceText {
  std::string wonCaption;
  std::string chance;
};
TChanceText fnChanceOfWinningText(int gameCode, int wins, int plays);
