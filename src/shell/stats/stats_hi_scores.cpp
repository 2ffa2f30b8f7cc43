#include "shell/stats/stats_hi_scores.h"

#include <QContextMenuEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <QApplication>
#include <QPainterPath>

#include "core/ascii_case.h"
#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/platform/sort_grid.h"
#include "core/sounds.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_clear.h"
#include "shell/stats/stats_widgets.h"
#include "stats/hi_scores.h"
#include "stats/series_run.h"
#include "stats/series_store.h"
#include "stats/stat_files.h"

namespace {

QString latin1(const std::string& text) { return QString::fromLatin1(text.c_str(), static_cast<int>(text.size())); }

// The panel's picture: a cup on a ribbon, gold for a new entry.
QPixmap panelPicture(bool newEntry) {
  QPixmap picture(110, 150);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor metal = newEntry ? QColor(230, 180, 30) : QColor(170, 170, 180);
  painter.setPen(QPen(metal.darker(150), 2));
  painter.setBrush(metal);
  QPainterPath cup;
  cup.moveTo(30, 25);
  cup.lineTo(80, 25);
  cup.cubicTo(80, 70, 65, 80, 55, 82);
  cup.cubicTo(45, 80, 30, 70, 30, 25);
  painter.drawPath(cup);
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(16, 30, 20, 24), 90 * 16, 180 * 16);
  painter.drawArc(QRectF(74, 30, 20, 24), -90 * 16, 180 * 16);
  painter.setBrush(metal);
  painter.drawRect(QRectF(50, 82, 10, 16));
  painter.drawRect(QRectF(38, 98, 34, 8));
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(13);
  painter.setFont(font);
  painter.setPen(newEntry ? QColor(200, 40, 20) : QColor(60, 60, 90));
  painter.drawText(QRectF(0, 112, 110, 34), Qt::AlignCenter | Qt::TextWordWrap,
                   newEntry ? QStringLiteral("New Hi-Score!") : QStringLiteral("Hi-Scores"));
  return picture;
}

struct TShownRow {
  QString score;
  QString time;
  QString date;
};

// Converted in the order year, month, day, score, seconds, date: a step that
// fails leaves the rest empty and the time 0:00:00.
TShownRow shownRow(const std::string& row) {
  TShownRow shown;
  auto number = [&row](int column, int width, int& value) {
    const std::string text =
        row.size() >= static_cast<std::size_t>(column - 1 + width) ? row.substr(column - 1, width) : "";
    try {
      value = fnStrToInt(text);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  int year = 0, month = 0, day = 0, score = 0, seconds = 0;
  bool ok = number(15, 4, year) && number(19, 2, month) && number(21, 2, day);
  if (ok && number(1, 6, score)) shown.score = QString::number(score);
  else ok = false;
  ok = ok && number(8, 6, seconds);
  const QDate date(year, month, day);
  ok = ok && date.isValid();
  if (ok) shown.date = QLocale().toString(date, QLocale::ShortFormat);
  else seconds = 0;
  shown.time = QString::fromStdString(fnSecondsToHMS(seconds, 1));
  return shown;
}

std::string field(const std::string& row, int column, int width) {
  return row.size() > static_cast<std::size_t>(column - 1) ? row.substr(column - 1, width) : std::string();
}

}  // namespace

TfrmHiScore::TfrmHiScore(QWidget* parent, bool series) : QDialog(parent), m_bSeries(series) {
  setObjectName(series ? "frmSeriesHiScore" : "frmHiScore");
  setWindowTitle("Hi-Scores");
  setProperty("helpContext", series ? 5984 : 4009);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  m_HiScoreGame = series ? fnGetCurrentSeriesId() : fnStrToIntDef(fnReadCfgField(m_GameCode), -1);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* gamesLabel = new QLabel(series ? "&Series:" : "&Game:", this);
  lsbGames = new QListWidget(this);
  lsbGames->setObjectName(series ? "lsbSeries" : "lsbGames");
  lsbGames->setMinimumWidth(170);
  gamesLabel->setBuddy(lsbGames);
  left->addWidget(gamesLabel);
  left->addWidget(lsbGames);
  top->addLayout(left);

  auto* grid = new TSortGrid(20, 7, this);
  // White, the score column to the right.
  grid->m_CellsColor = 0;
  grid->m_CellsAlignment = "LLRLLLL";
  slScores = grid;
  slScores->setObjectName("slScores");
  slScores->setHorizontalHeaderLabels(series
                                          ? QStringList{"N.", "Player", "Score", "Max", "Time", "W/L", "Date"}
                                          : QStringList{"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"});
  slScores->setSelectionBehavior(QAbstractItemView::SelectRows);
  slScores->setSelectionMode(QAbstractItemView::SingleSelection);
  slScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  slScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int gameWidths[] = {24, 140, 48, 62, 36, 96, 110};
  const int seriesWidths[] = {24, 140, 48, 34, 62, 36, 96};
  int total = 4;
  for (int c = 0; c < 7; ++c) {
    slScores->setColumnWidth(c, (series ? seriesWidths : gameWidths)[c]);
    total += (series ? seriesWidths : gameWidths)[c];
  }
  // Twenty rows without a scroll bar.
  slScores->setMinimumSize(total, slScores->horizontalHeader()->sizeHint().height() +
                                      20 * slScores->verticalHeader()->defaultSectionSize() +
                                      2 * slScores->frameWidth() + 2);
  slScores->setStyleSheet("QTableView { background: white; }");
  top->addWidget(slScores, 1);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::Box);
  panel->setStyleSheet("#Panel1 { background: white; }");
  auto* panelLayout = new QVBoxLayout(panel);
  imgScore = new QLabel(panel);
  imgScore->setObjectName("imgScore");
  imgScore->setPixmap(panelPicture(false));
  imgNewScore = new QLabel(panel);
  imgNewScore->setObjectName("imgNewScore");
  imgNewScore->setPixmap(panelPicture(true));
  panelLayout->addWidget(imgScore);
  panelLayout->addWidget(imgNewScore);
  panelLayout->addStretch(1);
  top->addWidget(panel);
  layout->addLayout(top);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* bottom = new QHBoxLayout;
  lblUnreadable = fnNewUnreadableLabel(this);
  bottom->addWidget(lblUnreadable, 1);
  bottom->addStretch(1);
  bottom->addWidget(ok);
  layout->addLayout(bottom);

  PopupMenu1 = new QMenu(this);
  QAction* dontShow = PopupMenu1->addAction("&Don't show Hi-Scores dialog box again...");
  dontShow->setObjectName("mnuDontShow");
  connect(dontShow, &QAction::triggered, this, [] { fnDisableHiScoreDialog(); });
  QAction* separator = PopupMenu1->addSeparator();
  separator->setObjectName("mnuSepDontShow");
  QAction* clear = PopupMenu1->addAction("Clear values...");
  clear->setObjectName("mnuClearScores");
  connect(clear, &QAction::triggered, this, [this] {
    fnShowClearValues();
    LoadScores();
  });
  setNewEntry(false);

  connect(lsbGames, &QListWidget::itemClicked, this, [this] { LoadScores(); });
  connect(lsbGames, &QListWidget::currentRowChanged, this, [this] {
    if (filled_) LoadScores();
  });
}

void TfrmHiScore::setNewEntry(bool newEntry) {
  imgNewScore->setVisible(newEntry);
  imgScore->setVisible(!newEntry);
  for (QAction* item : PopupMenu1->actions())
    if (item->objectName() == "mnuDontShow" || item->objectName() == "mnuSepDontShow") item->setVisible(newEntry);
}

void TfrmHiScore::selectRow(int row) { slScores->selectRow(std::clamp(row, 0, 19)); }

void TfrmHiScore::fillList() {
  if (!m_bSeries) {
    const std::vector<std::string> names = MainGame.AllGameNames();
    for (const std::string& name : names) lsbGames->addItem(latin1(fnRTrimStr(name)));
    const int index = MainGame.GameNameIndex(names, m_HiScoreGame);
    if (index >= 0) lsbGames->setCurrentRow(index);
    return;
  }
  // Every series, user and built-in, by name without regard to case.
  std::vector<std::pair<std::string, int>> entries;
  for (const TUserSeries& series : fnListUserSeries()) entries.push_back({series.name, series.id});
  for (int id = 1; id < 1000 && !fnGetSeriesName(id).empty(); ++id) entries.push_back({fnGetSeriesName(id), id});
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return fnAsciiLowerStr(fnPadRightStr(a.first, 50)) + fnZeroPadInt(a.second, 4) <
           fnAsciiLowerStr(fnPadRightStr(b.first, 50)) + fnZeroPadInt(b.second, 4);
  });
  const std::string wanted = fnGetSeriesName(m_HiScoreGame);
  int selected = 0;
  for (const auto& [name, id] : entries) {
    if (selected == 0 && !wanted.empty() && name == wanted) selected = lsbGames->count();
    lsbGames->addItem(latin1(name));
    m_SeriesIds.push_back(id);
  }
  if (!entries.empty()) lsbGames->setCurrentRow(selected);
}

void TfrmHiScore::showEvent(QShowEvent* event) {
  if (!filled_) {
    const int selected = slScores->currentRow();
    fillList();
    LoadScores();
    if (selected >= 0) selectRow(selected);
    filled_ = true;
  }
  QDialog::showEvent(event);
}

void TfrmHiScore::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

void TfrmHiScore::LoadScores() {
  QListWidgetItem* item = lsbGames->currentItem();
  if (!item) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!m_HiScoreCaption.isEmpty()) {
    setWindowTitle(m_HiScoreCaption);
    m_HiScoreCaption.clear();
  } else {
    setWindowTitle((m_bSeries ? "Series Hi-Scores [" : "Hi-Scores [") + item->text().trimmed() + "]");
    selectRow(0);
  }
  slScores->setCurrentCell(slScores->currentRow() < 0 ? 0 : slScores->currentRow(), 0);
  const int listed = lsbGames->currentRow();
  const int code = !m_bSeries ? MainGame.GameCodeOfName(item->text().toLatin1().toStdString())
                   : listed < static_cast<int>(m_SeriesIds.size()) ? m_SeriesIds[static_cast<std::size_t>(listed)]
                                                                   : -1;
  slScores->clearContents();
  // Rows that cannot be read are shown as unknown, not as an empty table.
  const bool unreadable =
      fnShowUnreadableFiles(lblUnreadable, {fnStatPath(m_bSeries ? kSeriesScoreFile : kHiScoreFile)});
  if (code >= 0 && !unreadable) {
    const std::vector<std::string> rows = fnLoadHiScores(!m_bSeries, code, fnReadCfgField(m_ScoreKind));
    for (int i = 0; i < static_cast<int>(rows.size()) && i < 20; ++i) {
      const std::string& row = rows[static_cast<std::size_t>(i)];
      auto set = [this, i](int column, const QString& text) { slScores->SetCellText(i, column, text); };
      set(0, QString("%1").arg(i + 1, 2, 10, QChar('0')));
      set(1, latin1(fnRTrimStr(field(row, 33, 30))));
      set(m_bSeries ? 5 : 4, latin1(fnRTrimStr(field(row, 80, 4))));
      if (m_bSeries && field(row, 64, 1) == "Y") set(3, "Yes");
      if (!m_bSeries) set(6, latin1(fnRTrimStr(field(row, 64, 13))));
      if (fnIsEmptyHiScoreRow(row)) continue;
      const TShownRow shown = shownRow(row);
      set(2, shown.score);
      set(m_bSeries ? 4 : 3, shown.time);
      set(m_bSeries ? 6 : 5, shown.date);
    }
  }
  QApplication::restoreOverrideCursor();
}

void fnShowHiScores(int mode, int row, const std::string& message, int game) {
  if (mode == 0) fnPlayGameSound("Scores", fnCfgFlag(m_SoundsNewHiScores));
  else fnPlayGameSound("Hi-Scor", fnCfgFlag(m_SoundsHiScores));
  TfrmHiScore window(frmMain);
  window.setNewEntry(mode == 0);
  window.m_HiScoreCaption = QString::fromLatin1(message.c_str());
  if (game >= 0) window.m_HiScoreGame = game;
  window.selectRow(row);
  window.exec();
  if (frmMain) frmMain->repaint();
}

void fnShowSeriesHiScores(bool viewing, int row, const std::string& message, int series) {
  if (!viewing) fnPlayGameSound("Scores", fnCfgFlag(m_SoundsNewHiScores));
  else fnPlayGameSound("Hi-Scor", fnCfgFlag(m_SoundsHiScores));
  TfrmHiScore window(frmMain, true);
  window.setNewEntry(!viewing);
  window.m_HiScoreCaption = QString::fromLatin1(message.c_str());
  if (series >= 0) window.m_HiScoreGame = series;
  window.selectRow(row);
  window.exec();
  if (frmMain) frmMain->repaint();
}

void fnDisableHiScoreDialog() {
  const auto answer = QMessageBox::information(
      frmMain, QString::fromLatin1(build::kTitle),
      "The enter Hi-Scores dialog box will not open again.\nIf you want, you can change this option in the "
      "\"Customize\" dialog box.",
      QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
  if (answer != QMessageBox::Ok) return;
  fnCfgWriteString("Preference", "ConfirmEnterHiScores", "N");
  fnWriteCfgField(m_ConfirmEnterHiScores, "N");
}
