#pragma once
// The points of the progression charts: the cumulative percentage of games
// won, record by record of a player's progression file, thinned out to at
// most a number of points, with month labels.
#include <string>
#include <vector>

struct TProgressPoint {
  double percent = 0;  // to one decimal
  std::string month;   // "yyyymm"
};

struct TProgressLine {
  std::vector<TProgressPoint> points;
  std::string firstMonth;  // "yyyymm", empty without points
  std::string lastMonth;
};

// One game of the player, only months from..to ("yyyymm", both inclusive;
// empty for no limit).
TProgressLine fnReadGameProgression(int maxPoints, int gameCode, const std::string& player,
                                    const std::string& from = "", const std::string& to = "");
// All games of the player. Every record counts towards the percentage; the
// month range only decides which samples become points.
TProgressLine fnReadTotalProgression(int maxPoints, const std::string& player, const std::string& from = "",
                                     const std::string& to = "");
// One game (code) or, with gameCode < 0, all games.
TProgressLine fnReadProgression(int maxPoints, int gameCode, const std::string& player, const std::string& from = "",
                                const std::string& to = "");

// "mmm yy" of a month key ("Mar 04"); empty for a key that is no month.
std::string fnProgressMonthLabel(const std::string& month);
// Every month key from first to last, both included.
std::vector<std::string> fnMonthsBetween(const std::string& first, const std::string& last);

// A line as a chart draws it: labels at the first, middle and last point
// when they differ from the label before; one point doubled so that a line
// shows; the value axis fixed at 0..100 when every value is 0, and labelled
// with whole numbers once a value reaches 10.
struct TChartPoint {
  double value = 0;
  std::string label;
};
struct TProgressChart {
  std::vector<TChartPoint> points;
  bool fixedAxis = true;
  bool wholeNumbers = false;
};
TProgressChart fnProgressChart(const TProgressLine& line);
