#include "shell/stats/stats_zoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "core/data_folder.h"
#include "core/messages.h"
#include "shell/stats/stats_charts.h"
#include "shell/stats/stats_widgets.h"
#include "stats/progression_chart.h"
#include "stats/stat_files.h"

namespace {

constexpr int kShortView = 30;
constexpr int kLongView = 150;
constexpr int kScrollWidth = 25;

}  // namespace

TfrmStatisProgression::TfrmStatisProgression(int gameCode, const std::string& player, bool allGames,
                                             const std::string& firstMonth, const std::string& lastMonth,
                                             QWidget* parent)
    : QDialog(parent), m_ChartGame(gameCode), m_ChartPlayer(player), m_bAllGames(allGames) {
  setObjectName("frmStatisProgression");
  setWindowTitle("Progression % Won - Zoom");
  setProperty("helpContext", 1007);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  auto* layout = new QHBoxLayout(this);
  GraphProgressionGame = fnNewStatChart(this, "GraphProgressionGame");
  GraphProgressionGame->setMinimumSize(480, 320);
  auto* chartSide = new QVBoxLayout;
  auto* unreadable = fnNewUnreadableLabel(this);
  fnShowUnreadableFiles(unreadable, {DataFolder + fnStatPrgFileName(m_ChartPlayer)});
  chartSide->addWidget(unreadable);
  chartSide->addWidget(GraphProgressionGame, 1);
  layout->addLayout(chartSide, 1);

  auto* side = new QVBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  side->addWidget(ok);

  auto* dates = new QGroupBox("Date  ", this);
  auto* dateGrid = new QGridLayout(dates);
  lblStart = new QLabel("Start:", dates);
  cboStart = new QComboBox(dates);
  cboStart->setObjectName("cboStart");
  lblEnd = new QLabel("End:", dates);
  cboEnd = new QComboBox(dates);
  cboEnd->setObjectName("cboEnd");
  chkAllValues = new QCheckBox("All Values", dates);
  chkAllValues->setObjectName("chkAllValues");
  dateGrid->addWidget(lblStart, 0, 0);
  dateGrid->addWidget(cboStart, 0, 1);
  dateGrid->addWidget(lblEnd, 1, 0);
  dateGrid->addWidget(cboEnd, 1, 1);
  dateGrid->addWidget(chkAllValues, 2, 0, 1, 2);
  side->addWidget(dates);

  auto* scroll = new QGroupBox("Scroll ", this);
  auto* scrollLayout = new QVBoxLayout(scroll);
  chkFitToScreen = new QCheckBox("Fit to Screen", scroll);
  chkFitToScreen->setObjectName("chkFitToScreen");
  lblHoriz = new QLabel("Horiz. Scroll", scroll);
  sbScrollbar = new QScrollBar(Qt::Horizontal, scroll);
  sbScrollbar->setObjectName("sbScrollbar");
  sbScrollbar->setRange(0, 175);
  scrollLayout->addWidget(chkFitToScreen);
  scrollLayout->addWidget(lblHoriz);
  scrollLayout->addWidget(sbScrollbar);
  side->addWidget(scroll);

  auto* zoom = new QGroupBox("Zoom ", this);
  auto* zoomLayout = new QHBoxLayout(zoom);
  btnZoomPlus = new QPushButton("+", zoom);
  btnZoomPlus->setObjectName("btnZoomPlus");
  btnZoomMin = new QPushButton("-", zoom);
  btnZoomMin->setObjectName("btnZoomMin");
  zoomLayout->addWidget(btnZoomPlus);
  zoomLayout->addWidget(btnZoomMin);
  side->addWidget(zoom);
  side->addStretch(1);
  layout->addLayout(side);

  // The month lists, then both boxes checked without drawing twice.
  cboStart->addItem("First");
  cboEnd->addItem("Last");
  if (!firstMonth.empty() && !lastMonth.empty()) m_Months = fnMonthsBetween(firstMonth, lastMonth);
  for (const std::string& month : m_Months) {
    const QString label = QString::fromStdString(fnProgressMonthLabel(month));
    cboStart->addItem(label);
    cboEnd->addItem(label);
  }
  chkAllValues->setChecked(true);
  chkFitToScreen->setChecked(true);
  const bool any = !m_Months.empty();
  for (QWidget* control :
       std::initializer_list<QWidget*>{chkAllValues, chkFitToScreen, lblHoriz, btnZoomPlus, btnZoomMin})
    control->setEnabled(any);
  for (QWidget* control : std::initializer_list<QWidget*>{lblStart, lblEnd, cboStart, cboEnd, sbScrollbar})
    control->setEnabled(false);
  btnZoomPlus->setVisible(any);
  btnZoomMin->setVisible(any);

  connect(cboStart, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
  connect(cboEnd, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
  connect(chkAllValues, &QCheckBox::toggled, this, [this] { chkAllValuesClick(); });
  connect(chkFitToScreen, &QCheckBox::toggled, this, [this] { chkFitToScreenClick(); });
  connect(sbScrollbar, &QScrollBar::valueChanged, this, [this](int position) { scrollTo(position); });
  connect(btnZoomPlus, &QPushButton::clicked, this, [this] { GraphProgressionGame->chart()->zoom(1.02); });
  connect(btnZoomMin, &QPushButton::clicked, this, [this] { GraphProgressionGame->chart()->zoom(0.98); });
  m_bLoading = false;
  fnFillProgressChart(GraphProgressionGame,
                      fnReadProgression(kShortView, m_bAllGames ? -1 : m_ChartGame, m_ChartPlayer));
}

bool TfrmStatisProgression::redraw() {
  if (m_bLoading || m_Months.empty()) return true;
  std::string from = m_Months.front();
  std::string to = m_Months.back();
  if (!chkAllValues->isChecked()) {
    if (cboStart->currentIndex() > 0) from = m_Months[static_cast<std::size_t>(cboStart->currentIndex() - 1)];
    if (cboEnd->currentIndex() > 0) to = m_Months[static_cast<std::size_t>(cboEnd->currentIndex() - 1)];
  }
  if (from > to) {
    fnShowInfoMsg("Start Date is more recent than End Date.");
    return false;
  }
  const bool fit = chkFitToScreen->isChecked();
  fnFillProgressChart(GraphProgressionGame, fnReadProgression(fit ? kShortView : kLongView,
                                                              m_bAllGames ? -1 : m_ChartGame, m_ChartPlayer, from, to));
  if (!fit) scrollTo(sbScrollbar->value());
  return true;
}

void TfrmStatisProgression::chkAllValuesClick() {
  const bool choose = !chkAllValues->isChecked() && !m_Months.empty();
  for (QWidget* control : std::initializer_list<QWidget*>{lblStart, lblEnd, cboStart, cboEnd})
    control->setEnabled(choose);
  redraw();
}

void TfrmStatisProgression::chkFitToScreenClick() {
  sbScrollbar->setEnabled(!chkFitToScreen->isChecked() && !m_Months.empty());
  redraw();
}

void TfrmStatisProgression::scrollTo(int position) {
  if (chkFitToScreen->isChecked()) return;
  const auto axes = GraphProgressionGame->chart()->axes(Qt::Horizontal);
  if (axes.isEmpty()) return;
  axes.front()->setRange(position, position + kScrollWidth);
}
