#pragma once
// The points of the progression charts: the cumulative percentage of games
// won, record by record of a player's progression file, thinned out to at
// most a number of points, with month labels.
#include <string>
#include <vector>

struct TProgressPoint {
  double percent = 0;
  std::string month;  // "yyyymm"
};

struct TProgressLine {
  std::vector<TProgressPoint> points;
  std::string firstMonth;  // "yyyymm", empty without points
  std::string lastMonth;
};

// One game (code) or, with gameCode < 0, all games of the player.
TProgressLine fnReadProgression(int maxPoints, int gameCode, const std::string& player);

// "mmm yy" of a month key ("Mar 04"); empty for a key that is no month.
std::string fnProgressMonthLabel(const std::string& month);
