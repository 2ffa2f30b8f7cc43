#include "shell/stats/stats_log_window.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/platform/freed_memory.h"
#include "core/platform/sort_grid.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "shell/chooser/chooser_hooks.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_clear.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_game_won.h"
#include "shell/stats/stats_log_rows.h"
#include "shell/stats/stats_widgets.h"
#include "shell/stats/stats_window.h"
#include "stats/log_reading.h"
#include "stats/players.h"
#include "stats/stat_files.h"

namespace {

constexpr const char* kAllPlayers = "[All players]";
constexpr const char* kAllGames = "[All games]";

}  // namespace

TfrmStatisLog::TfrmStatisLog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmStatisLog");
  setWindowTitle("Log statistics");
  setProperty("helpContext", 1009);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto combo = [this, top](const char* caption, const char* name, QLabel** label = nullptr) {
    auto* text = new QLabel(caption, this);
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->setMaxVisibleItems(23);
    text->setBuddy(box);
    top->addWidget(text);
    top->addWidget(box, 1);
    if (label) *label = text;
    return box;
  };
  cboPlayers = combo("&Player:", "cboPlayers");
  cboGames = combo("&Game:", "cboGames");
  cboBrowse = combo("&Browse:", "cboBrowse", &lblBrowse);
  cboBrowse->addItems({"Last records (fast)", "All records"});
  layout->addLayout(top);

  stgLog =
      fnNewStatGrid(this, "stgLog", {"Date", "Start", "Time", "Game", "W/L", "Score", "Moves", "Player", "Game number"},
                    {64, 35, 43, 111, 30, 36, 37, 82, 91}, "LLLLLRRLL");
  // Sorted on a header click only: the log lists newest first.
  stgLog->m_CellsColor = 1;
  layout->addWidget(stgLog, 1);

  auto* bottom = new QHBoxLayout;
  lblRecords = new QLabel("Records shown:", this);
  lblRecCount = new QLabel("0", this);
  lblRecCount->setObjectName("lblRecCount");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  lblUnreadable = fnNewUnreadableLabel(this);
  bottom->addWidget(lblUnreadable, 1);
  bottom->addWidget(lblRecords);
  bottom->addWidget(lblRecCount);
  bottom->addWidget(ProgressBar1, 1);
  bottom->addStretch(1);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("btnOK");
  close->setDefault(true);
  btnPlay = new QPushButton("Play the &selected game", this);
  btnPlay->setObjectName("btnPlay");
  bottom->addWidget(close);
  bottom->addWidget(btnPlay);
  layout->addLayout(bottom);
  resize(720, 480);

  PopupMenu1 = new QMenu(this);
  QAction* clear = PopupMenu1->addAction("Clear values...");
  clear->setObjectName("mnuClearstatistics");
  connect(clear, &QAction::triggered, this, [this] {
    fnShowClearValues();
    LoadLog();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
  for (QComboBox* box : {cboPlayers, cboGames, cboBrowse})
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
      if (!loading_) LoadLog();
    });
  connect(stgLog, &TSortGrid::SelectionChanged, this, [this] { updatePlayButton(); });

  loading_ = true;
  cboPlayers->addItem(kAllPlayers);
  for (const std::string& player : fnReadPlayerNames()) cboPlayers->addItem(fnLatin1(player));
  cboGames->addItem(kAllGames);
  for (const std::string& name : MainGame.AllGameNames()) cboGames->addItem(fnLatin1(fnRTrimStr(name)));
  loading_ = false;
}

TfrmStatisLog::~TfrmStatisLog() {
  // The lines of a large log go now, and the memory they held with them.
  stgLog->SetRows(nullptr);
  fnReturnFreedMemory();
}

void TfrmStatisLog::showEvent(QShowEvent* event) {
  loading_ = true;
  if (!m_LogPlayer.empty()) {
    const int at = cboPlayers->findText(fnLatin1(m_LogPlayer), Qt::MatchExactly);
    if (at >= 0) cboPlayers->setCurrentIndex(at);
    m_LogPlayer.clear();
  }
  if (!m_LogGame.empty()) {
    const int at = cboGames->findText(fnLatin1(fnRTrimStr(m_LogGame)), Qt::MatchExactly);
    if (at >= 0) cboGames->setCurrentIndex(at);
    m_LogGame.clear();
  }
  loading_ = false;
  LoadLog();
  QDialog::showEvent(event);
}

void TfrmStatisLog::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

void TfrmStatisLog::LoadLog() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool fast = cboBrowse->currentIndex() == 0;
  lblRecords->hide();
  lblRecCount->hide();
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  const std::string game = cboGames->currentIndex() > 0 ? fnBytes(cboGames->currentText()) : "";
  const std::string player = cboPlayers->currentIndex() > 0 ? fnBytes(cboPlayers->currentText()) : "";
  TLogSelection selection =
      fnSelectLogLines(game, player, fast, [this](int percent) { ProgressBar1->setValue(percent); });
  lblBrowse->setVisible(selection.large);
  cboBrowse->setVisible(selection.large);

  const std::size_t taken = selection.lines.size();
  stgLog->SetRows(std::make_shared<TLogGridRows>(std::move(selection.lines)));
  // An empty log still shows one empty row.
  const int row = stgLog->rowCount();
  if (row == 0) stgLog->setRowCount(1);
  stgLog->resizeColumnsToContents();
  if (row > 0) stgLog->selectRow(0);
  ProgressBar1->setValue(100);
  ProgressBar1->hide();
  lblRecCount->setText(QString::number(taken));
  // A log that cannot be read holds records nobody knows: no count of them.
  const bool unreadable = fnShowUnreadableFiles(lblUnreadable, {fnStatPath(kStatLogFile)});
  lblRecords->setVisible(!unreadable);
  lblRecCount->setVisible(!unreadable);
  updatePlayButton();
  QApplication::restoreOverrideCursor();
}

void TfrmStatisLog::updatePlayButton() {
  const int row = stgLog->currentRow();
  btnPlay->setEnabled(row >= 0 && !fnGridCell(stgLog, row, 3).trimmed().isEmpty());
}

void TfrmStatisLog::btnPlayClick() {
  const int row = std::max(0, stgLog->currentRow());
  const std::string name = fnRTrimStr(fnBytes(fnGridCell(stgLog, row, 3)));
  const std::string number = fnTrimStr(fnBytes(fnGridCell(stgLog, row, 8)));
  const int code = MainGame.GameCodeOfName(name);
  if (name.empty()) return;
  if (code < 0) {
    fnShowInfoMsg("The game \"" + name + "\" no longer exists.");
    return;
  }
  // The windows stay while the player is asked: a modal window hidden inside
  // its own loop leaves that loop, and shown again it is gone at once.
  if (!fnAskQuitGame("")) return;
  // The window starts one game: its button is off from here until the window closes.
  btnPlay->setEnabled(false);
  m_bGameStarted = true;
  TfrmGameWon& won = fnGameWonDialog();
  const bool wonVisible = won.isVisible();
  // Opened from the game-won window, the game starts once that end is through.
  if (!fnEndGame())
    fnRunAfterGameEnd([code, name, number] {
      fnWriteCfgField(m_DealNumber, number);
      fnSelectGame(code, name, fnCurrentPlayer(), true, kStoredNumber);
    });
  if (wonVisible) won.reject();
  fnCloseChooserAfterStart();
  accept();
}

bool fnShowLogStatistics(const std::string& game, const std::string& player, QWidget* caller) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmStatisLog window(caller ? caller : frmMain);
  window.m_LogGame = game;
  window.m_LogPlayer = player;
  window.m_LogCaller = caller;
  QApplication::restoreOverrideCursor();
  window.exec();
  return window.m_bGameStarted;
}

void fnShowDealStatistics() {
  if (fnRefuseDisabledStatistics()) return;
  fnShowLogStatistics("", "", nullptr);
}
