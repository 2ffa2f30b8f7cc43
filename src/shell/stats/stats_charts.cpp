#include "shell/stats/stats_charts.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "shell/stats/stats_pie.h"

namespace {

void clearChart(QChart* chart) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
}

QValueAxis* percentAxis(QChart* chart, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* axis = new QValueAxis;
  axis->setLabelFormat("%.0f");
  axis->setLineVisible(false);
  axis->setGridLinePen(QPen(Qt::gray, 1, Qt::DotLine));
  QFont font("Arial");
  font.setPixelSize(9);
  axis->setLabelsFont(font);
  chart->addAxis(axis, alignment);
  return axis;
}

}  // namespace

QChartView* fnNewStatChart(QWidget* parent, const char* name) {
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);
  auto* view = new QChartView(chart, parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(180, 130);
  return view;
}

void fnFillBarChart(QChartView* view, const std::vector<TChartBar>& bars, const TBarChartStyle& style) {
  QChart* chart = view->chart();
  clearChart(chart);
  QAbstractBarSeries* series = style.horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                                : static_cast<QAbstractBarSeries*>(new QBarSeries);
  series->setBarWidth(style.barWidth);
  series->setLabelsVisible(style.valueMarks);
  double highest = 0;
  double lowest = 0;
  for (const TChartBar& entry : bars) {
    auto* bar = new QBarSet(entry.label);
    bar->append(entry.value);
    bar->setColor(entry.colour);
    bar->setBorderColor(entry.colour);
    bar->setLabelColor(Qt::black);
    series->append(bar);
    highest = std::max(highest, entry.value);
    lowest = std::min(lowest, entry.value);
  }
  chart->addSeries(series);
  chart->legend()->setVisible(style.legend);
  // The category axis stays hidden; without one the value axis gets no room for its labels.
  auto* categories = new QBarCategoryAxis;
  categories->append(QString(" "));
  categories->setVisible(false);
  chart->addAxis(categories, style.horizontal ? Qt::AlignLeft : Qt::AlignBottom);
  series->attachAxis(categories);
  QValueAxis* axis = percentAxis(chart, style.horizontal ? Qt::AlignBottom : Qt::AlignLeft);
  series->attachAxis(axis);
  if (style.percent) {
    axis->setRange(0, 100);
    axis->setTickCount(5);
  } else {
    // Counts and average scores: a tick at every whole step of 1, 2 or 5 times
    // a power of ten, five steps at most; fractional ticks would all round to
    // the same numbers. A negative average needs room below 0 for its bar.
    double step = 1;
    for (int i = 0; std::ceil(highest / step) - std::floor(lowest / step) > 5; ++i) step *= i % 3 == 1 ? 2.5 : 2;
    const double bottom = std::floor(lowest / step) * step;
    axis->setRange(bottom, std::max(bottom + step, std::ceil(highest / step) * step));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
  }
}

void fnFillChanceChart(QChartView* view, double yours, std::optional<double> average) {
  std::vector<TChartBar> bars{{yours, kOwnColor, QString()}};
  if (average) bars.push_back({*average, kAverageColor, QString()});
  fnFillBarChart(view, bars, {});
}

void fnFillProgressChart(QChartView* view, const TProgressLine& line) {
  QChart* chart = view->chart();
  clearChart(chart);
  auto* series = new QLineSeries;
  series->setColor(QColor(255, 204, 102));
  series->setPen(QPen(QColor(204, 153, 0), 2));
  const TProgressChart drawn = fnProgressChart(line);
  const int n = static_cast<int>(drawn.points.size());
  auto* bottom = new QCategoryAxis;
  bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  bottom->setLineVisible(false);
  bottom->setGridLineVisible(false);
  QFont font("Arial");
  font.setPixelSize(9);
  bottom->setLabelsFont(font);
  double low = 100;
  double high = 0;
  for (int i = 0; i < n; ++i) {
    const TChartPoint& point = drawn.points[static_cast<std::size_t>(i)];
    series->append(i, point.value);
    low = std::min(low, point.value);
    high = std::max(high, point.value);
    if (point.label.empty()) continue;
    // Category labels must differ; a blank in front keeps equal months apart.
    QString shown = QString::fromStdString(point.label);
    while (bottom->categoriesLabels().contains(shown)) shown.prepend(' ');
    bottom->append(shown, i);
  }
  chart->addSeries(series);
  chart->addAxis(bottom, Qt::AlignBottom);
  series->attachAxis(bottom);
  bottom->setRange(0, std::max(1, n - 1));
  QValueAxis* left = percentAxis(chart);
  series->attachAxis(left);
  left->setLabelFormat(drawn.wholeNumbers ? "%.0f" : "%.1f");
  if (drawn.fixedAxis) {
    left->setRange(0, 100);
    return;
  }
  // The chart gives each number an equal share of the axis' height and cuts
  // to "..." a number taller than its share: on the short chart of the window
  // five numbers fit, six do not. Twenty points at least, also at either end
  // of the scale, so that a narrow range is not crowded either.
  const double upper = std::min(100.0, std::max(high + 5, low + 15));
  const double lower = std::max(0.0, std::min(low - 5, upper - 20));
  constexpr int kMostSteps = 4;
  double step = 100;
  for (const double each : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0})
    if (std::ceil(upper / each) - std::floor(lower / each) <= kMostSteps) {
      step = each;
      break;
    }
  const double first = std::floor(lower / step);
  const double last = std::ceil(upper / step);
  left->setRange(first * step, last * step);
  left->setTickCount(static_cast<int>(last - first) + 1);
}
