#pragma once
// The charts of the statistics window on Qt Charts: the chance of winning
// (the player's bar beside the published average) and the progression of
// the percentage won.
#include <QColor>
#include <vector>

#include "stats/progression_chart.h"

class QChartView;
class QWidget;

// A chart view without title or legend.
QChartView* fnNewStatChart(QWidget* parent, const char* name);

// Two bars: the player's percentage and the average, 0 to 100.
void fnFillChanceChart(QChartView* view, double yours, double average);

// The line of percentages; labels at the first, middle and last point.
void fnFillProgressChart(QChartView* view, const TProgressLine& line);
