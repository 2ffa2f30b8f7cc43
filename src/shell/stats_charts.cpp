#include "shell/stats_charts.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "shell/stats_pie.h"

namespace {

void clearChart(QChart* chart) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
}

QValueAxis* percentAxis(QChart* chart) {
  auto* axis = new QValueAxis;
  axis->setLabelFormat("%.0f");
  axis->setLineVisible(false);
  axis->setGridLinePen(QPen(Qt::gray, 1, Qt::DotLine));
  QFont font("Arial");
  font.setPixelSize(9);
  axis->setLabelsFont(font);
  chart->addAxis(axis, Qt::AlignLeft);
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

void fnFillChanceChart(QChartView* view, double yours, double average) {
  QChart* chart = view->chart();
  clearChart(chart);
  auto* series = new QBarSeries;
  series->setBarWidth(1.0);
  for (const auto& [value, colour] : {std::pair{yours, kOwnColor}, std::pair{average, kAverageColor}}) {
    auto* bar = new QBarSet(QString());
    bar->append(value);
    bar->setColor(colour);
    bar->setBorderColor(colour);
    series->append(bar);
  }
  chart->addSeries(series);
  // No bottom axis is shown; without one the left axis gets no room for its labels.
  auto* bottom = new QBarCategoryAxis;
  bottom->append(QString(" "));
  bottom->setVisible(false);
  chart->addAxis(bottom, Qt::AlignBottom);
  series->attachAxis(bottom);
  QValueAxis* axis = percentAxis(chart);
  axis->setRange(0, 100);
  axis->setTickCount(5);
  series->attachAxis(axis);
}

void fnFillProgressChart(QChartView* view, const TProgressLine& line) {
  QChart* chart = view->chart();
  clearChart(chart);
  auto* series = new QLineSeries;
  series->setColor(QColor(255, 204, 102));
  series->setPen(QPen(QColor(204, 153, 0), 2));
  const int n = static_cast<int>(line.points.size());
  auto* bottom = new QCategoryAxis;
  bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  bottom->setLineVisible(false);
  bottom->setGridLineVisible(false);
  QFont font("Arial");
  font.setPixelSize(9);
  bottom->setLabelsFont(font);
  QString lastLabel;
  bool allZero = true;
  for (int i = 0; i < n; ++i) {
    const TProgressPoint& point = line.points[static_cast<std::size_t>(i)];
    series->append(i, point.percent);
    if (point.percent != 0) allZero = false;
    const QString label = QString::fromStdString(fnProgressMonthLabel(point.month));
    if ((i == 0 || i == n - 1 || i == n / 2) && label != lastLabel && !label.isEmpty()) {
      // Category labels must differ; a blank in front keeps equal months apart.
      QString shown = label;
      while (bottom->categoriesLabels().contains(shown)) shown.prepend(' ');
      bottom->append(shown, i);
      lastLabel = label;
    }
  }
  // One point alone still draws a line.
  if (n == 1) series->append(1, line.points[0].percent);
  chart->addSeries(series);
  chart->addAxis(bottom, Qt::AlignBottom);
  series->attachAxis(bottom);
  bottom->setRange(0, std::max(1, n - 1));
  QValueAxis* left = percentAxis(chart);
  series->attachAxis(left);
  if (allZero) {
    left->setRange(0, 100);
  } else {
    double low = 100;
    double high = 0;
    for (const TProgressPoint& point : line.points) {
      low = std::min(low, point.percent);
      high = std::max(high, point.percent);
    }
    left->setRange(std::max(0.0, low - 5), std::min(100.0, high + 5));
    left->applyNiceNumbers();
  }
}
