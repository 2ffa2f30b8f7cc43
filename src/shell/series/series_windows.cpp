#include "shell/series/series_windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_widgets.h"
#include "shell/main_window/toolbar_pixmap.h"
#include "shell/main_window/toolbar_prefs.h"
#include "stats/series_run.h"
#include "stats/series_store.h"

namespace {

QPointer<TfrmSeriesDisplay> display;

QLabel* named(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

long long currentScore() { return fnStrToIntDef(fnReadCfgField(m_Score), 0); }

}  // namespace

TfrmSeriesDisplay::TfrmSeriesDisplay(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSeriesDisplay");
  setWindowTitle("Series");
  setProperty("helpContext", 5982);
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  lblPreviousGame = named(this, "lblPreviousGame");
  lblCurrentGame = named(this, "lblCurrentGame");
  lblNextGame = named(this, "lblNextGame");
  lblWLPrevious = named(this, "lblWLPrevious");
  lblWLNext = named(this, "lblWLNext");
  QFont bold = lblCurrentGame->font();
  bold.setBold(true);
  lblCurrentGame->setFont(bold);
  grid->addWidget(new QLabel("Previous:", this), 0, 0);
  grid->addWidget(lblPreviousGame, 0, 1);
  grid->addWidget(lblWLPrevious, 0, 2);
  grid->addWidget(new QLabel("Current:", this), 1, 0);
  grid->addWidget(lblCurrentGame, 1, 1);
  grid->addWidget(new QLabel("Next:", this), 2, 0);
  grid->addWidget(lblNextGame, 2, 1);
  grid->addWidget(lblWLNext, 2, 2);
  grid->setColumnMinimumWidth(1, 150);
  layout->addLayout(grid);
  auto* bottom = new QHBoxLayout;
  lblCount = named(this, "lblCount", "1/30");
  bottom->addWidget(lblCount);
  bottom->addWidget(new QLabel("Tot.Score:", this));
  pnlTotScore = named(this, "pnlTotScore");
  pnlTotScore->setFrameShape(QFrame::Panel);
  pnlTotScore->setFrameShadow(QFrame::Sunken);
  pnlTotScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pnlTotScore->setMinimumWidth(60);
  bottom->addWidget(pnlTotScore);
  layout->addLayout(bottom);
  auto* buttons = new QHBoxLayout;
  tbNext = new QToolButton(this);
  tbNext->setObjectName("tbNext");
  tbNext->setToolTip("Next game");
  tbNext->setIcon(fnLibraryIcon("BTN_NEXT", "BTN_NEXT_DIS"));
  tbStop = new QToolButton(this);
  tbStop->setObjectName("tbStop");
  tbStop->setToolTip("Quit Series");
  tbStop->setIcon(fnLibraryIcon("BTN_STOP"));
  auto* situation = fnNewButton(this, "btnSituation", "Situation...");
  buttons->addWidget(tbNext);
  buttons->addWidget(tbStop);
  buttons->addStretch(1);
  buttons->addWidget(situation);
  layout->addLayout(buttons);
  auto run = [](const char* command) {
    if (frmMain)
      if (QAction* item = frmMain->action(command)) item->trigger();
  };
  connect(tbNext, &QToolButton::clicked, this, [run] { run("mnuSeriesNextGame"); });
  connect(tbStop, &QToolButton::clicked, this, [run] { run("mnuSeriesEnd"); });
  connect(situation, &QPushButton::clicked, this, [run] { run("mnuSeriesSituation"); });
  // The total follows the score of the game being played.
  scoreTimer_ = new QTimer(this);
  scoreTimer_->setInterval(500);
  connect(scoreTimer_, &QTimer::timeout, this, [this] { UpdateScorePanel(); });
}

void TfrmSeriesDisplay::UpdateDisplay() {
  for (QLabel* label : {lblPreviousGame, lblCurrentGame, lblNextGame, lblWLPrevious, lblWLNext}) label->clear();
  TSeriesRun run;
  if (fnReadSeriesRun(run)) {
    const TSeriesView view = fnSeriesView(run);
    setWindowTitle(fnLatin1(view.caption));
    lblCount->setText(fnLatin1(view.count));
    lblPreviousGame->setText(fnLatin1(view.previousGame));
    lblCurrentGame->setText(fnLatin1(view.currentGame));
    lblNextGame->setText(fnLatin1(view.nextGame));
    lblWLPrevious->setText(fnLatin1(view.previousResult));
    m_PrevScoreTotal = view.previousScores;
    tbNext->setEnabled(view.nextEnabled);
    if (frmMain) frmMain->setCommandEnabled("mnuSeriesNextGame", view.nextEnabled);
    UpdateScorePanel();
  }
  repaint();
}

void TfrmSeriesDisplay::UpdateScorePanel() {
  if (isVisible()) pnlTotScore->setText(QString::number(currentScore() + m_PrevScoreTotal) + " ");
}

bool TfrmSeriesDisplay::nextEnabled() const { return tbNext->isEnabled(); }

void TfrmSeriesDisplay::showEvent(QShowEvent* event) {
  if (m_bFirstShow && frmMain) {
    const QRect main = frmMain->geometry();
    const int left = fnCfgReadInteger("Settings", "Series_Form_Left", main.x() + main.width() - width() - 20);
    const int top = fnCfgReadInteger("Settings", "Series_Form_Top", main.y() + main.height() - height() - 20);
    move(left, top);
    m_bFirstShow = false;
  }
  scoreTimer_->start();
  QDialog::showEvent(event);
  UpdateScorePanel();
  if (frmMain)
    if (QAction* item = frmMain->action("mnuSeriesDisplay")) item->setChecked(true);
}

void TfrmSeriesDisplay::hideEvent(QHideEvent* event) {
  scoreTimer_->stop();
  fnCfgWriteInteger("Settings", "Series_Form_Left", x());
  fnCfgWriteInteger("Settings", "Series_Form_Top", y());
  if (frmMain)
    if (QAction* item = frmMain->action("mnuSeriesDisplay")) item->setChecked(false);
  QDialog::hideEvent(event);
}

void TfrmSeriesDisplay::keyPressEvent(QKeyEvent* event) {
  // The space bar plays on the table as it does in the main window.
  if (event->key() == Qt::Key_Space && frmMain) {
    QApplication::sendEvent(frmMain, event);
    return;
  }
  QDialog::keyPressEvent(event);
}

TfrmSeriesSituation::TfrmSeriesSituation(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSeriesSituation");
  setWindowTitle("Series situation");
  setProperty("helpContext", 5983);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  auto* layout = new QVBoxLayout(this);
  stgLog =
      fnNewStatGrid(this, "stgLog", {"N.", "Game", "Score", "Max", "Time", "W/L"}, {24, 165, 55, 25, 46, 29}, "LLRLLL");
  stgLog->setMinimumSize(380, 200);
  layout->addWidget(stgLog, 1);
  auto* line = new QHBoxLayout;
  line->addWidget(new QLabel("Game", this));
  lblStart = named(this, "lblStart");
  line->addWidget(lblStart);
  line->addWidget(new QLabel("of", this));
  lblTo = named(this, "lblTo");
  line->addWidget(lblTo);
  line->addStretch(1);
  line->addWidget(new QLabel("Tot. Score:", this));
  lblTotScore = named(this, "lblTotScore");
  line->addWidget(lblTotScore);
  layout->addLayout(line);
  auto* legend = new QHBoxLayout;
  legend->addWidget(new QLabel("'Max = Yes'", this));
  legend->addWidget(new QLabel("Max score for the Game", this));
  legend->addStretch(1);
  auto* hiScores = fnNewButton(this, "tbStatistics", "  Hi-Scores ");
  hiScores->setIcon(fnLibraryIcon(QString::fromStdString(fnToolbarPicturePrefix()) + "TB_STAT_SMALL"));
  auto* ok = fnNewButton(this, "btnOK", "Close");
  ok->setDefault(true);
  legend->addWidget(hiScores);
  legend->addWidget(ok);
  layout->addLayout(legend);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(hiScores, &QPushButton::clicked, this, [] {
    if (frmMain)
      if (QAction* item = frmMain->action("mnuSeriesStatistics")) item->trigger();
  });
  LoadSituation();
}

void TfrmSeriesSituation::LoadSituation() {
  TSeriesRun run;
  if (!fnReadSeriesRun(run)) return;
  setWindowTitle(fnLatin1("Series situation: " + fnGetSeriesName(run.id)));
  stgLog->setRowCount(static_cast<int>(run.games.size()));
  for (std::size_t i = 0; i < run.games.size(); ++i) {
    const int row = static_cast<int>(i);
    fnSetGridCell(stgLog, row, 0, QString("%1").arg(row + 1, 2, 10, QChar('0')));
    fnSetGridCell(stgLog, row, 1, fnLatin1(fnRTrimStr(MainGame.GameNameOfCode(fnStrToIntDef(run.games[i], -1)))));
  }
  long long total = 0;
  for (std::size_t i = 0; i < run.scores.size() && i < run.games.size(); ++i) {
    const std::string& line = run.scores[i];
    if (fnRTrimStr(line).size() < 5) break;
    auto part = [&line](int column, int width) {
      return line.size() >= static_cast<std::size_t>(column) ? line.substr(column - 1, width) : std::string();
    };
    const long long score = fnStrToIntDef(fnTrimStr(part(20, 6)), 0);
    total += score;
    const int row = static_cast<int>(i);
    fnSetGridCell(stgLog, row, 2, QString::number(score));
    fnSetGridCell(stgLog, row, 3, part(28, 1) == "Y" ? "Yes" : "");
    fnSetGridCell(stgLog, row, 4, QString::fromStdString(fnSecondsToHMS(fnStrToIntDef(fnTrimStr(part(5, 6)), 0), 1)));
    fnSetGridCell(stgLog, row, 5, fnLatin1(part(12, 4)));
  }
  const int played = std::min(run.played, stgLog->rowCount());
  if (played > 0) {
    stgLog->selectRow(played - 1);
    fnSetGridCell(stgLog, played - 1, 2, fnLatin1(fnReadCfgField(m_Score)));
  }
  // A time is as wide as its font makes it ("0:00:00", "10:00:00").
  constexpr int kTimeColumn = 4;
  stgLog->FitColumnToTexts(kTimeColumn);
  lblStart->setText(QString::number(run.played));
  lblTo->setText(QString::number(stgLog->rowCount()));
  lblTotScore->setText(QString::number(total + currentScore()));
}

TfrmSeriesEnd::TfrmSeriesEnd(const QString& caption, bool nextEnabled, QWidget* parent) : QDialog(parent) {
  setObjectName("frmSeriesEnd");
  setWindowTitle(caption);
  setProperty("helpContext", 1041);
  auto* layout = new QHBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
  layout->addWidget(picture, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->addWidget(new QLabel("The current series is unfinished.", this));
  texts->addWidget(new QLabel("Do you want to quit it or continue with the next series game?", this));
  texts->addWidget(fnNewNoteLabel(this));
  texts->addWidget(new QLabel("By clicking Cancel you can return to the current game.", this));
  auto* buttons = new QHBoxLayout;
  btnNext = fnNewButton(this, "btnNext", "&Next game");
  btnNext->setEnabled(nextEnabled);
  btnEnd = fnNewButton(this, "btnEnd", "Quit series");
  auto* cancel = fnNewButton(this, "btnCancel", "Cancel");
  buttons->addStretch(1);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnEnd);
  buttons->addWidget(cancel);
  texts->addLayout(buttons);
  layout->addLayout(texts);
  connect(btnNext, &QPushButton::clicked, this, [this] {
    m_Choice = 1;
    accept();
  });
  connect(btnEnd, &QPushButton::clicked, this, [this] {
    m_Choice = 2;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    m_Choice = 0;
    reject();
  });
}

TfrmSeriesDisplay& fnSeriesDisplay() {
  if (!display) display = new TfrmSeriesDisplay(frmMain);
  return *display;
}

void fnFreeSeriesDisplay() { delete display.data(); }

int fnAskSeriesChoice(const std::string& caption) {
  TfrmSeriesEnd dialog(fnLatin1(caption), fnSeriesDisplay().nextEnabled(), frmMain);
  dialog.exec();
  return dialog.m_Choice;
}
