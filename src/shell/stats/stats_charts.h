#pragma once
// The charts of the statistics window on Qt Charts: the chance of winning
// (the player's bar beside the published average) and the progression of
// the percentage won.
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "stats/progression_chart.h"

class QChartView;
class QWidget;

// A chart view without title or legend.
QChartView* fnNewStatChart(QWidget* parent, const char* name);

// Bars side by side, each its own colour.
struct TChartBar {
  double value = 0;
  QColor colour;
  QString label;
};
struct TBarChartStyle {
  bool horizontal = false;
  bool percent = true;  // a value axis of 0..100, else fitted to the values
  bool valueMarks = false;
  bool legend = false;
  double barWidth = 1.0;
};
void fnFillBarChart(QChartView* view, const std::vector<TChartBar>& bars, const TBarChartStyle& style);

// Two bars: the player's percentage and the average, 0 to 100; without an
// average (a game with no published figure) the player's bar alone.
void fnFillChanceChart(QChartView* view, double yours, std::optional<double> average);

// The line of percentages; labels at the first, middle and last point.
void fnFillProgressChart(QChartView* view, const TProgressLine& line);
