#include "shell/stats/stats_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/platform/sort_grid.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "engine/rules/rule_loader.h"
#include "shell/chooser/chooser_hooks.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_charts.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_game_won.h"
#include "shell/stats/stats_hi_scores.h"
#include "shell/stats/stats_clear.h"
#include "shell/stats/stats_log_window.h"
#include "shell/stats/stats_small_windows.h"
#include "shell/stats/stats_zoom.h"
#include "shell/stats/stats_pie.h"
#include "shell/stats/stats_widgets.h"
#include "stats/game_stats.h"
#include "stats/progression_chart.h"
#include "stats/players.h"
#include "stats/stat_file_reach.h"
#include "stats/stat_files.h"
#include "stats/stat_summaries.h"

namespace {

QString latin1(const std::string& text) { return QString::fromLatin1(text.c_str(), static_cast<int>(text.size())); }
std::string bytes(const QString& text) { return text.toLatin1().toStdString(); }

constexpr int kShortView = 30;

QPushButton* commandButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QLabel* named(QLabel* label, const char* name) {
  label->setObjectName(name);
  return label;
}

// The won/lost group: pie (or the picture of no games), and the figures.
QGroupBox* wonLostGroup(QWidget* parent, const char* title, const char* prefix, TWonLostBox& box) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QHBoxLayout(group);
  auto* pictures = new QStackedWidget(group);
  box.pie = new C_TPieChart(pictures);
  box.pie->setObjectName(QString("pie%1WonLost").arg(prefix));
  box.pie->setMaximum(100);
  box.pie->setDepth(12);
  box.pie->setWonLostColors();
  box.picture = named(new QLabel(pictures), "img");
  box.picture->setObjectName(QString("img%1WonLost").arg(prefix));
  box.picture->setAlignment(Qt::AlignCenter);
  pictures->addWidget(box.pie);
  pictures->addWidget(box.picture);
  pictures->setMinimumSize(130, 95);
  layout->addWidget(pictures, 1);
  auto* grid = new QGridLayout;
  auto value = [group, prefix](const char* field) {
    auto* label = new QLabel(group);
    label->setObjectName(QString("lbl%1Tot%2").arg(prefix, field));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("(100.0%)") + 4);
    return label;
  };
  box.won = value("Won");
  box.lost = value("Lost");
  box.total = value("Total");
  box.percentWon = value("PercWon");
  box.percentLost = value("PercLost");
  grid->addWidget(new QLabel("Won:", group), 0, 0);
  grid->addWidget(box.won, 0, 1);
  grid->addWidget(box.percentWon, 0, 2);
  grid->addWidget(new QLabel("Lost:", group), 1, 0);
  grid->addWidget(box.lost, 1, 1);
  grid->addWidget(box.percentLost, 1, 2);
  grid->addWidget(new QLabel("Total:", group), 2, 0);
  grid->addWidget(box.total, 2, 1);
  grid->setRowStretch(3, 1);
  layout->addLayout(grid);
  return group;
}

// The chance group: the bar chart, then "Won:" and the chance in the first
// row, the average and the player's value below; labels gets those four.
QGroupBox* chanceGroup(QWidget* parent, const char* title, const char* chartName,
                       std::pair<const char*, const char*> firstRow, QChartView*& chart, QLabel* (&labels)[4]) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QHBoxLayout(group);
  chart = fnNewStatChart(group, chartName);
  layout->addWidget(chart, 1);
  auto* figures = new QGridLayout;
  labels[0] = new QLabel(firstRow.first, group);
  labels[1] = new QLabel(firstRow.second, group);
  labels[2] = new QLabel(group);
  labels[3] = new QLabel(group);
  figures->addWidget(labels[0], 0, 0);
  figures->addWidget(labels[1], 0, 1);
  figures->addWidget(new QLabel("Average:", group), 1, 0);
  figures->addWidget(labels[2], 1, 1);
  figures->addWidget(new QLabel("Yours:", group), 2, 0);
  figures->addWidget(labels[3], 2, 1);
  figures->setRowStretch(3, 1);
  layout->addLayout(figures);
  return group;
}

void showWonLost(TWonLostBox& box, const TWonLostView& view) {
  box.won->setText(QString::number(view.won));
  box.lost->setText(QString::number(view.lost));
  box.total->setText(QString::number(view.won + view.lost));
  auto* pictures = qobject_cast<QStackedWidget*>(box.pie->parentWidget());
  if (view.played()) {
    box.percentWon->setText("(" + fnPercentText(view.percentWon) + "%)");
    box.percentLost->setText("(" + fnPercentText(view.percentLost) + "%)");
    pictures->setCurrentWidget(box.pie);
  } else {
    box.percentWon->clear();
    box.percentLost->clear();
    box.picture->setPixmap(fnNoValuesPicture());
    pictures->setCurrentWidget(box.picture);
  }
  box.pie->setWonLostColors();
  box.pie->setValue(static_cast<int>(view.percentWon));
}

void setBold(QLabel* label, bool bold) {
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
}

struct TListFilter {
  const char* caption;
  bool (*keeps)(const TWonLostView& view, double average);
};
constexpr TListFilter kFilters[] = {
    {"All games", [](const TWonLostView&, double) { return true; }},
    {"Won", [](const TWonLostView& v, double) { return v.won > 0; }},
    {"Not Won", [](const TWonLostView& v, double) { return v.won == 0 && v.lost > 0; }},
    {"Over Average", [](const TWonLostView& v, double a) { return v.percentWon >= a; }},
    {"Under Average", [](const TWonLostView& v, double a) { return v.percentWon < a; }},
    {"Not Played", [](const TWonLostView& v, double) { return v.won == 0 && v.lost == 0; }},
};

}  // namespace

TfrmStatistics::TfrmStatistics(QWidget* parent) : QDialog(parent) {
  setObjectName("frmStatistics");
  setWindowTitle("Game statistics");
  setProperty("helpContext", 4008);
  fnEnsureStatFilesToRead();
  // Its picture of no games stands in this window's boxes too.
  fnGameWonDialog();
  m_PlayerList = fnReadPlayerNames();

  auto* layout = new QVBoxLayout(this);
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  TabbedNotebook1->addTab(buildGamePage(), "Game");
  TabbedNotebook1->addTab(buildTotalPage(), "Total");
  TabbedNotebook1->addTab(buildListPage(), "List");
  lblUnreadable = fnNewUnreadableLabel(this);
  layout->addWidget(lblUnreadable);
  layout->addWidget(TabbedNotebook1);

  auto* buttons = new QHBoxLayout;
  auto* hiScores = new QPushButton("  &Hi-Scores...", this);
  hiScores->setObjectName("btnHiScore");
  connect(hiScores, &QPushButton::clicked, this, [this] { fnShowHiScores(1, 0, "", m_SelectedGame); });
  buttons->addWidget(hiScores);
  buttons->addWidget(commandButton(this, "btnPlayers", "Pla&yers..."));
  buttons->addStretch(1);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(ok);
  layout->addLayout(buttons);

  PopupMenu1 = new QMenu(this);
  QAction* clear = PopupMenu1->addAction("Clear values...");
  clear->setObjectName("mnuClearstatistics");
  connect(clear, &QAction::triggered, this, [this] {
    fnShowClearValues();
    m_bTotalShown = m_bListShown = false;
    ShowGameStats();
  });
  connectCommandButtons();

  // The games and players of creation.
  const std::vector<std::string> names = MainGame.AllGameNames();
  for (const std::string& name : names) cboGames->addItem(latin1(fnRTrimStr(name)));
  cboGames->setCurrentIndex(MainGame.GameNameIndex(names, fnStrToIntDef(fnReadCfgField(m_GameCode), -1)));
  for (const std::string& name : m_PlayerList) cboPlayers->addItem(latin1(name));
  int current = -1;
  for (std::size_t i = 0; i < m_PlayerList.size(); ++i)
    if (m_PlayerList[i] == fnCurrentPlayer()) current = static_cast<int>(i);
  cboPlayers->setCurrentIndex(current);

  connect(cboGames, &QComboBox::currentIndexChanged, this, [this] { ShowGameStats(); });
  connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] {
    m_bTotalShown = m_bListShown = false;
    m_ChanceList.clear();
    ShowGameStats();
  });
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == 1 && !m_bTotalShown) ShowTotalStats();
    if (page == 2 && !m_bListShown) ShowGamesList();
  });
}

// Replaced on the sync thread: closing the window does not wait for the disk.
TfrmStatistics::~TfrmStatistics() {
  fnCfgFile().replaceLater().writeString("Preference", "Show_Stat_Progression",
                                         chkProgression->isChecked() ? "Y" : "N");
}

QWidget* TfrmStatistics::buildGamePage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  auto* choose = new QHBoxLayout;
  cboPlayers = new QComboBox(page);
  cboPlayers->setObjectName("cboPlayers");
  cboGames = new QComboBox(page);
  cboGames->setObjectName("cboGames");
  cboGames->setMaxVisibleItems(18);
  cboGames->setMinimumWidth(200);
  auto* playerLabel = new QLabel("&Player:", page);
  playerLabel->setBuddy(cboPlayers);
  auto* gameLabel = new QLabel("&Game:", page);
  gameLabel->setBuddy(cboGames);
  choose->addWidget(playerLabel);
  choose->addWidget(cboPlayers, 1);
  choose->addWidget(gameLabel);
  choose->addWidget(cboGames, 2);
  layout->addLayout(choose, 0, 0, 1, 2);
  layout->addWidget(wonLostGroup(page, "Won / Lost ", "Game", game), 1, 0);

  QLabel* labels[4] = {};
  auto* chance = chanceGroup(page, "Chance of Winning ", "GraphSer", {"Won:", "Chance of winning:"}, GraphSer, labels);
  chance->setObjectName("grbChance");
  lblWonChanceOfWinning = named(labels[0], "lblWonChanceOfWinning");
  lblGameChanceOfWinning = named(labels[1], "lblGameChanceOfWinning");
  lblAverageGame = named(labels[2], "lblAverageGame");
  lblAverageGameYours = named(labels[3], "lblAverageGameYours");
  layout->addWidget(chance, 1, 1);

  auto* progression = new QGroupBox("Progression % Won ", page);
  progression->setObjectName("grbProgression");
  auto* progressionLayout = new QVBoxLayout(progression);
  GraphProgressionGame = fnNewStatChart(progression, "GraphProgressionGame");
  progressionLayout->addWidget(GraphProgressionGame);
  layout->addWidget(progression, 2, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  chkProgression = new QCheckBox("Show Progression", page);
  chkProgression->setObjectName("chkProgression");
  connect(chkProgression, &QCheckBox::clicked, this, [this] { chkProgressionClick(); });
  buttons->addWidget(chkProgression);
  buttons->addStretch(1);
  buttons->addWidget(commandButton(page, "btnProgWonZoom", "Zoom..."));
  buttons->addWidget(commandButton(page, "btnSequences", "Se&quences..."));
  buttons->addWidget(commandButton(page, "btnSession", "&Session..."));
  buttons->addWidget(commandButton(page, "btnListPlayed", "List played..."));
  layout->addLayout(buttons, 3, 0, 1, 2);
  return page;
}

QWidget* TfrmStatistics::buildTotalPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  layout->addWidget(wonLostGroup(page, "Total played Games - Won / Lost ", "Total", total), 0, 0);
  QLabel* labels[4] = {};
  auto* chance = chanceGroup(page, "Total played Games - Chance of Winning ", "Chart1", {"Won:", "Chance of winning"},
                             Chart1, labels);
  lblAverageTotalAverage = named(labels[2], "lblAverageTotalAverage");
  lblAverageTotalYours = named(labels[3], "lblAverageTotalYours");
  layout->addWidget(chance, 0, 1);
  auto* progression = new QGroupBox("Total played Games - Progression % Won ", page);
  progression->setObjectName("grbTotalProgression");
  auto* progressionLayout = new QVBoxLayout(progression);
  GraphProgressionTotal = fnNewStatChart(progression, "GraphProgressionTotal");
  progressionLayout->addWidget(GraphProgressionTotal);
  layout->addWidget(progression, 1, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(commandButton(page, "btnLog", "&Log..."));
  buttons->addWidget(commandButton(page, "btnProgTotalZoom", "Zoom..."));
  layout->addLayout(buttons, 2, 0, 1, 2);
  return page;
}

QWidget* TfrmStatistics::buildListPage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel("Tot. solitaires:", page));
  lblTotGames = named(new QLabel(page), "lblTotGames");
  count->addWidget(lblTotGames);
  count->addStretch(1);
  left->addLayout(count);
  auto* grid = new TSortGrid(1, 5, page);
  grid->m_CellsAlignment = "LRRRR";
  stgGames = grid;
  stgGames->setObjectName("stgGames");
  stgGames->setHorizontalHeaderLabels({"Game", "Won", "Lost", "%Won", "%Av"});
  stgGames->setSelectionBehavior(QAbstractItemView::SelectRows);
  stgGames->setSelectionMode(QAbstractItemView::SingleSelection);
  const int widths[] = {190, 50, 50, 50, 44};
  for (int c = 0; c < 5; ++c) stgGames->setColumnWidth(c, widths[c]);
  stgGames->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  stgGames->setMinimumWidth(404);
  left->addWidget(stgGames, 1);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  auto* show = new QGroupBox("Show: ", page);
  auto* showLayout = new QVBoxLayout(show);
  rgbType = new QButtonGroup(page);
  rgbType->setObjectName("rgbType");
  for (int i = 0; i < static_cast<int>(std::size(kFilters)); ++i) {
    auto* radio = new QRadioButton(kFilters[i].caption, show);
    showLayout->addWidget(radio);
    rgbType->addButton(radio, i);
  }
  rgbType->button(0)->setChecked(true);
  connect(rgbType, &QButtonGroup::idClicked, this, [this] { ShowGamesList(); });
  right->addWidget(show);
  auto* play = new QPushButton("&Play this game", page);
  play->setObjectName("btnPlay");
  play->setEnabled(false);
  connect(play, &QPushButton::clicked, this, [this] { btnPlayClick(); });
  right->addWidget(play);
  right->addWidget(commandButton(page, "btnTotWon", "% Won..."));
  right->addWidget(commandButton(page, "btnTotAverage", "% Average..."));
  right->addStretch(1);
  layout->addLayout(right);
  return page;
}

std::string TfrmStatistics::player() const { return bytes(cboPlayers->currentText()); }

const std::vector<std::string>& TfrmStatistics::chanceList() {
  if (m_ChanceList.empty()) m_ChanceList = fnReadGameParamsAllGames(517, 518);
  return m_ChanceList;
}

void TfrmStatistics::showEvent(QShowEvent* event) {
  if (!shown_) {
    shown_ = true;
    chkProgression->setChecked(fnCfgReadString("Preference", "Show_Stat_Progression", "Y") == "Y");
    chkProgressionClick();
    ShowGameStats();
  }
  QDialog::showEvent(event);
}

void TfrmStatistics::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

void TfrmStatistics::chkProgressionClick() {
  const bool shown = chkProgression->isChecked();
  for (QWidget* chart : {static_cast<QWidget*>(GraphProgressionGame), static_cast<QWidget*>(GraphProgressionTotal)})
    chart->parentWidget()->setVisible(shown);
  for (const char* zoom : {"btnProgWonZoom", "btnProgTotalZoom"})
    if (auto* button = findChild<QPushButton*>(zoom)) button->setVisible(shown);
  adjustSize();
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2 - (area.height() < 500 ? 5 : 0));
  }
  if (shown && shown_) {
    fnFillProgressChart(GraphProgressionGame, fnReadProgression(kShortView, m_SelectedGame, player()));
    if (m_bTotalShown) fnFillProgressChart(GraphProgressionTotal, fnReadProgression(kShortView, -1, player()));
  }
}

namespace {
// Figures of a file that cannot be read are unknown, not none.
void showUnknown(TWonLostBox& box) {
  for (QLabel* label : {box.won, box.lost, box.total, box.percentWon, box.percentLost}) label->clear();
}
}  // namespace

bool TfrmStatistics::showUnreadable() {
  const std::string stats = fnStatPath(kStatFile);
  fnShowUnreadableFiles(lblUnreadable, {stats, DataFolder + fnStatPrgFileName(player())});
  return fnStatFileUnreachable(stats);
}

void TfrmStatistics::ShowGameStats() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  m_SelectedGame = MainGame.GameCodeOfName(bytes(cboGames->currentText()));
  const TGameStats stats = fnReadGameStats(nullptr, m_SelectedGame, player());
  const TWonLostView view = fnWonLostView(stats.record.won, stats.record.lost);
  showWonLost(game, view);
  if (showUnreadable()) showUnknown(game);

  const std::vector<int> chance = fnReadGameParams(m_SelectedGame, {517, 518});
  const int w = std::max(0, chance[0]);
  const int n = std::max(0, chance[1]);
  // A game without a published chance has no average to compare with.
  const std::optional<double> average = n > 0 ? std::optional(fnPercentOf(w, n - w)) : std::nullopt;
  shownYours = view.percentWon;
  shownAverage = average ? std::optional<double>(static_cast<int>(*average)) : std::nullopt;
  fnFillChanceChart(GraphSer, shownYours, shownAverage);
  lblAverageGame->setText(average ? fnPercentText(*average) + " %" : QString());
  lblAverageGameYours->setText(fnPercentText(view.percentWon) + " %");
  setBold(lblAverageGameYours, average && view.percentWon > *average);
  const TChanceText chanceText = fnChanceOfWinningText(m_SelectedGame, w, n);
  lblWonChanceOfWinning->setText(latin1(chanceText.wonCaption));
  lblGameChanceOfWinning->setText(latin1(chanceText.chance));
  if (chkProgression->isChecked())
    fnFillProgressChart(GraphProgressionGame, fnReadProgression(kShortView, m_SelectedGame, player()));
  QApplication::restoreOverrideCursor();
}

void TfrmStatistics::ShowTotalStats() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TFileHandle file = fnOpenStatFile();
  const std::vector<std::string>& chances = chanceList();
  long long won = 0;
  long long lost = 0;
  double yoursSum = 0;
  double averageSum = 0;
  const std::size_t games = MainGame.m_Catalogue.size();
  for (std::size_t i = 0; i < games; ++i) {
    const std::string& line = MainGame.m_Catalogue[i];
    const int code = line.size() >= 7 ? fnStrToIntDef(line.substr(4, 3), -1) : -1;
    TStatRecord record;
    if (file.isOpen()) record = fnReadGameStats(&file, code, player()).record;
    won += record.won;
    lost += record.lost;
    yoursSum += fnPercentOf(static_cast<int>(record.won), static_cast<int>(record.lost));
    if (i < chances.size()) averageSum += fnPublishedAverage(chances[i]);
  }
  showWonLost(total, fnWonLostView(won, lost));
  if (showUnreadable()) showUnknown(total);
  const double yours = games ? yoursSum / static_cast<double>(games) : 0;
  const double average = games ? averageSum / static_cast<double>(games) : 0;
  lblAverageTotalYours->setText(fnPercentText(yours) + " %");
  lblAverageTotalAverage->setText(fnPercentText(average) + " %");
  setBold(lblAverageTotalYours, yours > average);
  fnFillChanceChart(Chart1, yours, average);
  if (chkProgression->isChecked())
    fnFillProgressChart(GraphProgressionTotal, fnReadProgression(kShortView, -1, player()));
  m_bTotalShown = true;
  QApplication::restoreOverrideCursor();
}

void TfrmStatistics::ShowGamesList() {
  TFileHandle file = fnOpenStatFile();
  if (!file.isOpen()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<std::string>& chances = chanceList();
  const TListFilter& filter = kFilters[std::max(0, rgbType->checkedId())];
  stgGames->clearContents();
  const std::vector<std::string> names = MainGame.AllGameNames();
  stgGames->setRowCount(static_cast<int>(names.size()) + 1);
  int listed = 0;
  for (const std::string& name : names) {
    const int code = MainGame.GameCodeOfName(name);
    if (code < 0 || code >= kFirstCustomCode) continue;
    const TStatRecord record = fnReadGameStats(&file, code, player()).record;
    const int index = MainGame.CatalogIndexOfCode(code);
    const double average = index >= 0 && static_cast<std::size_t>(index) < chances.size()
                               ? fnPublishedAverage(chances[static_cast<std::size_t>(index)])
                               : 0;
    const TWonLostView view = fnWonLostView(record.won, record.lost);
    if (!filter.keeps(view, average)) continue;
    auto set = [this, listed](int column, const QString& text) { stgGames->SetCellText(listed, column, text); };
    set(0, latin1(fnRTrimStr(name)));
    if (view.won) set(1, QString::number(view.won));
    if (view.lost) set(2, QString::number(view.lost));
    if (view.percentWon != 0) set(3, fnPercentText(view.percentWon));
    if (average != 0) set(4, fnPercentText(average));
    ++listed;
  }
  stgGames->setRowCount(std::max(1, listed));
  lblTotGames->setText(QString::number(listed));
  m_bListShown = true;
  findChild<QPushButton*>("btnPlay")->setEnabled(!stgGames->CellText(0, 0).isEmpty());
  QApplication::restoreOverrideCursor();
}

int TfrmStatistics::shownGameCode() const { return MainGame.GameCodeOfName(bytes(cboGames->currentText())); }

void TfrmStatistics::connectCommandButtons() {
  auto on = [this](const char* name, std::function<void()> handler) {
    connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, std::move(handler));
  };
  on("btnPlayers", [this] {
    TfrmStatisOperat window(m_PlayerList, cboGames->currentIndex(), this);
    window.exec();
  });
  on("btnSession", [this] {
    TfrmStatSession window(shownGameCode(), player(), this);
    window.exec();
  });
  on("btnSequences", [this] {
    TfrmStatSequences window(shownGameCode(), player(), this);
    window.exec();
  });
  on("btnTotWon", [this] {
    TfrmStatCatalogue window(player(), {}, this);
    window.exec();
  });
  on("btnTotAverage", [this] {
    TfrmStatCatalogue window(player(), chanceList(), this);
    window.exec();
  });
  auto zoom = [this](bool allGames) {
    const int code = allGames ? -1 : shownGameCode();
    const TProgressLine line = fnReadProgression(kShortView, code, player());
    TfrmStatisProgression window(code, player(), allGames, line.firstMonth, line.lastMonth, this);
    window.exec();
  };
  on("btnProgWonZoom", [zoom] { zoom(false); });
  on("btnProgTotalZoom", [zoom] { zoom(true); });
  on("btnLog", [this] {
    if (fnShowLogStatistics("", "", this)) accept();
  });
  on("btnListPlayed", [this] {
    if (fnShowLogStatistics(bytes(cboGames->currentText()), player(), this)) accept();
  });
}

void TfrmStatistics::btnPlayClick() {
  const int row = std::max(0, stgGames->currentRow());
  const QString text = stgGames->CellText(row, 0);
  if (text.isEmpty()) return;
  const std::string name = bytes(text);
  const int code = MainGame.GameCodeOfName(name);
  if (!fnAskQuitGame("")) return;
  // The window starts one game: its button is off from here until the window closes.
  findChild<QPushButton*>("btnPlay")->setEnabled(false);
  // Opened from the game-won window, the game starts once that end is through.
  if (!fnEndGame())
    fnRunAfterGameEnd([code, name] { fnSelectGame(code, name, fnCurrentPlayer(), true, kDrawNewNumber); });
  // Opened from the game-won dialog: that one closes too.
  TfrmGameWon& won = fnGameWonDialog();
  if (won.isVisible()) won.reject();
  fnCloseChooserAfterStart();
  accept();
}

void fnShowGameStatistics() {
  if (fnRefuseDisabledStatistics()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmStatistics window(frmMain);
  QApplication::restoreOverrideCursor();
  window.exec();
}
