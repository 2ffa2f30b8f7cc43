#include "shell/stats/stats_small_windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/stats/stats_charts.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_pie.h"
#include "stats/game_stats.h"
#include "stats/stat_summaries.h"

namespace {

const QColor kPlaceColors[] = {{204, 255, 204}, {255, 219, 157}, {222, 255, 255}, {255, 204, 255}, {255, 255, 153}};
const QColor kNotPlayedColor{255, 255, 153};

QLabel* value(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QString percentLabel(double value) { return value == 0 ? QString() : "(" + fnPercentText(value) + "%)"; }

QPushButton* closeButton(QDialog* dialog, QBoxLayout* layout, const char* caption = "Close") {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* button = new QPushButton(caption, dialog);
  button->setObjectName("btnOK");
  button->setDefault(true);
  QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
  row->addWidget(button);
  layout->addLayout(row);
  return button;
}

// Every catalogue game's record of the player, in catalogue order.
std::vector<TStatRecord> catalogueRecords(const std::string& player) {
  std::vector<TStatRecord> records;
  TFileHandle file = fnOpenStatFile();
  if (!file.isOpen()) return records;
  for (const std::string& line : MainGame.m_Catalogue) {
    const int code = line.size() >= 7 ? fnStrToIntDef(line.substr(4, 3), -1) : -1;
    records.push_back(fnReadGameStats(&file, code, player).record);
  }
  return records;
}

}  // namespace

TfrmStatisOperat::TfrmStatisOperat(const std::vector<std::string>& players, int gameIndex, QWidget* parent)
    : QDialog(parent), m_Players(players) {
  setObjectName("frmStatisOperat");
  setWindowTitle("Players' statistics");
  setProperty("helpContext", 1007);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* gamesLabel = new QLabel("&Game:", this);
  lsbGames = new QListWidget(this);
  lsbGames->setObjectName("lsbGames");
  gamesLabel->setBuddy(lsbGames);
  left->addWidget(gamesLabel);
  left->addWidget(lsbGames, 1);
  auto* kinds = new QGroupBox("Series values ", this);
  auto* kindsLayout = new QVBoxLayout(kinds);
  rgbTypeVal = new QButtonGroup(this);
  int id = 0;
  for (const char* caption : {"% Games &won", "&Num. Games Won", "&Average score"}) {
    auto* button = new QRadioButton(caption, kinds);
    rgbTypeVal->addButton(button, id++);
    kindsLayout->addWidget(button);
  }
  rgbTypeVal->button(0)->setChecked(true);
  left->addWidget(kinds);
  layout->addLayout(left);
  auto* right = new QVBoxLayout;
  grafPlayer = fnNewStatChart(this, "grafPlayer");
  grafPlayer->setMinimumSize(360, 280);
  right->addWidget(grafPlayer, 1);
  closeButton(this, right, "OK");
  layout->addLayout(right);

  for (const std::string& name : MainGame.AllGameNames()) lsbGames->addItem(fnLatin1(fnRTrimStr(name)));
  lsbGames->setCurrentRow(gameIndex);
  connect(lsbGames, &QListWidget::currentRowChanged, this, [this] { ShowRanking(); });
  connect(rgbTypeVal, &QButtonGroup::idClicked, this, [this] { ShowRanking(); });
  ShowRanking();
}

void TfrmStatisOperat::ShowRanking() {
  const QListWidgetItem* item = lsbGames->currentItem();
  if (!item) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int code = MainGame.GameCodeOfName(fnBytes(item->text()));
  const auto kind = static_cast<TRankingKind>(std::max(0, rgbTypeVal->checkedId()));
  std::vector<TRankedPlayer> values;
  TFileHandle file = fnOpenStatFile();
  for (const std::string& player : m_Players) {
    const TStatRecord record = file.isOpen() ? fnReadGameStats(&file, code, player).record : TStatRecord{};
    values.push_back({player, fnRankingValue(kind, record)});
  }
  std::vector<TChartBar> bars;
  int place = 0;
  for (const TRankedPlayer& player : fnRankPlayers(values))
    bars.push_back({static_cast<double>(player.value), kPlaceColors[place++], fnLatin1(player.name.substr(0, 10))});
  TBarChartStyle style;
  style.percent = kind == TRankingKind::PercentWon;
  style.valueMarks = true;
  style.legend = true;
  style.barWidth = 0.8;
  fnFillBarChart(grafPlayer, bars, style);
  QApplication::restoreOverrideCursor();
}

TfrmStatSession::TfrmStatSession(int gameCode, const std::string& player, QWidget* parent) : QDialog(parent) {
  setObjectName("frmStatSession");
  setWindowTitle("Session statistics");
  setProperty("helpContext", 2005);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Current session ", this);
  auto* row = new QHBoxLayout(group);
  pieWonLost = new C_TPieChart(group);
  pieWonLost->setObjectName("pieWonLost");
  pieWonLost->setMaximum(100);
  pieWonLost->setDepth(12);
  pieWonLost->setWonLostColors();
  pieWonLost->setMinimumSize(130, 95);
  row->addWidget(pieWonLost, 1);
  auto* grid = new QGridLayout;
  lblGraphSesWon = value(group, "lblGraphSesWon");
  lblGraphSesLost = value(group, "lblGraphSesLost");
  lblGraphSesTotal = value(group, "lblGraphSesTotal");
  lblGraphSesPercWon = value(group, "lblGraphSesPercWon");
  lblGraphSesPercLost = value(group, "lblGraphSesPercLost");
  grid->addWidget(new QLabel("Won:", group), 0, 0);
  grid->addWidget(lblGraphSesWon, 0, 1);
  grid->addWidget(lblGraphSesPercWon, 0, 2);
  grid->addWidget(new QLabel("Lost:", group), 1, 0);
  grid->addWidget(lblGraphSesLost, 1, 1);
  grid->addWidget(lblGraphSesPercLost, 1, 2);
  grid->addWidget(new QLabel("Total:", group), 2, 0);
  grid->addWidget(lblGraphSesTotal, 2, 1);
  row->addLayout(grid);
  layout->addWidget(group);
  closeButton(this, layout);

  const TGameStats stats = fnReadGameStats(nullptr, gameCode, player);
  const TWonLostView view = fnWonLostView(stats.sessionWon, stats.sessionLost);
  lblGraphSesWon->setText(QString::number(view.won));
  lblGraphSesLost->setText(QString::number(view.lost));
  lblGraphSesTotal->setText(QString::number(view.won + view.lost));
  lblGraphSesPercWon->setText(view.played() ? "(" + fnPercentText(view.percentWon) + "%)" : QString());
  lblGraphSesPercLost->setText(view.played() ? "(" + fnPercentText(view.percentLost) + "%)" : QString());
  pieWonLost->setValue(static_cast<int>(view.percentWon));
}

TfrmStatSequences::TfrmStatSequences(int gameCode, const std::string& player, QWidget* parent) : QDialog(parent) {
  setObjectName("frmStatSequences");
  setWindowTitle("Sequences statistics");
  setProperty("helpContext", 2005);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Sequences ", this);
  auto* row = new QHBoxLayout(group);
  GraphSer = fnNewStatChart(group, "GraphSer");
  row->addWidget(GraphSer, 1);
  auto* grid = new QGridLayout;
  lblGraphSerWon = value(group, "lblGraphSerWon");
  lblGraphSerLost = value(group, "lblGraphSerLost");
  lblSerCur = new QLabel("Current:", group);
  lblSerCur->setObjectName("lblSerCur");
  grid->addWidget(new QLabel("Won:", group), 0, 0);
  grid->addWidget(lblGraphSerWon, 0, 1);
  grid->addWidget(new QLabel("Lost:", group), 1, 0);
  grid->addWidget(lblGraphSerLost, 1, 1);
  grid->addWidget(lblSerCur, 2, 0, 1, 2);
  row->addLayout(grid);
  layout->addWidget(group);
  closeButton(this, layout);

  const TStatRecord r = fnReadGameStats(nullptr, gameCode, player).record;
  TBarChartStyle style;
  style.horizontal = true;
  style.percent = false;
  fnFillBarChart(GraphSer,
                 {{static_cast<double>(r.longestLosing), kLostColor, QString()},
                  {static_cast<double>(r.longestWinning), kWonColor, QString()}},
                 style);
  lblGraphSerWon->setText(QString::number(r.longestWinning));
  lblGraphSerLost->setText(QString::number(r.longestLosing));
  if (r.currentWinning > 0) lblSerCur->setText(QString("Current: %1 Won").arg(r.currentWinning));
  else if (r.currentLosing > 0) lblSerCur->setText(QString("Current: %1 Lost").arg(r.currentLosing));
}

TfrmStatCatalogue::TfrmStatCatalogue(const std::string& player, const std::vector<std::string>& chances,
                                     QWidget* parent)
    : QDialog(parent), m_bAverage(!chances.empty()) {
  setObjectName(m_bAverage ? "frmStatTotAverage" : "frmStatTotWon");
  setWindowTitle(m_bAverage ? "Statistics % Average Won" : "Statistics % Won");
  setProperty("helpContext", 2005);
  auto* layout = new QVBoxLayout(this);
  auto* group =
      new QGroupBox(m_bAverage ? "Total Solitaires - Chance of Winning " : "Total Solitaires - Won / Lost ", this);
  auto* row = new QHBoxLayout(group);
  GraphSer = fnNewStatChart(group, "GraphSer");
  row->addWidget(GraphSer, 1);
  auto* grid = new QGridLayout;
  const char* captions[2][4] = {{"Games Won:", "Games not Won:", "Not Played", "Total:"},
                                {"Over the Average:", "Under the Average:", "Not Played:", "Total:"}};
  const char* names[2][4] = {
      {"lblTotGamesWon", "lblTotGamesLost", "lblTotGamesNotPlayed", "lblTotGamesTotal"},
      {"lblTotAverageOver", "lblTotAverageUnder", "lblTotAverageNotPlayed", "lblTotAverageTotal"}};
  const int kind = m_bAverage ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(new QLabel(captions[kind][i], group), i, 0);
    count[i] = value(group, names[kind][i]);
    grid->addWidget(count[i], i, 1);
    if (i < 3) {
      percent[i] = value(group, (std::string(names[kind][i]) + "Perc").c_str());
      grid->addWidget(percent[i], i, 2);
    }
  }
  row->addLayout(grid);
  layout->addWidget(group);
  closeButton(this, layout);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<TStatRecord> records = catalogueRecords(player);
  std::vector<double> averages;
  for (const std::string& chance : chances) averages.push_back(fnPublishedAverage(chance));
  const TGameGroups groups = m_bAverage ? fnCountOverAverage(records, averages) : fnCountWonGames(records);
  count[0]->setText(QString::number(groups.first));
  count[1]->setText(QString::number(groups.second));
  count[2]->setText(QString::number(groups.notPlayed));
  count[3]->setText(QString::number(groups.total()));
  percent[0]->setText(percentLabel(groups.firstPercent));
  percent[1]->setText(percentLabel(groups.secondPercent));
  percent[2]->setText(percentLabel(groups.notPlayedPercent));
  TBarChartStyle style;
  style.percent = false;
  fnFillBarChart(GraphSer,
                 {{static_cast<double>(groups.first), kWonColor, QString()},
                  {static_cast<double>(groups.second), kLostColor, QString()},
                  {static_cast<double>(groups.notPlayed), kNotPlayedColor, QString()}},
                 style);
  QApplication::restoreOverrideCursor();
}
