#include "shell/players/multi_player_windows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/build_constants.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_widgets.h"
#include "stats/multi_player.h"
#include "stats/players.h"

namespace {

void showModeInMenu(bool on) {
  if (!frmMain) return;
  if (QAction* start = frmMain->action("mnuMultiPlayersStart")) start->setChecked(on);
  frmMain->setCommandEnabled("mnuMultiPlayersStatistics", on);
  frmMain->setCommandEnabled("mnuMultiPlayersQuit", on);
}

}  // namespace

TfrmMultiPlayersMode::TfrmMultiPlayersMode(QWidget* parent) : QDialog(parent) {
  setObjectName("frmMultiPlayersMode");
  setWindowTitle("Multi-Players Mode");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  const TMultiPlayerSetup setup = fnReadMultiPlayerSetup();
  const std::vector<std::string> players = fnReadPlayerNames();
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QString("Player %1:").arg(i + 1), this);
    cboPlayer[i] = new QComboBox(this);
    cboPlayer[i]->setObjectName(QString("cboPlayer%1").arg(i + 1));
    cboPlayer[i]->setMinimumWidth(180);
    cboPlayer[i]->addItem(QString());
    for (const std::string& name : players) cboPlayer[i]->addItem(fnLatin1(name));
    const int at = setup.players[i].empty() ? -1 : cboPlayer[i]->findText(fnLatin1(setup.players[i]), Qt::MatchExactly);
    cboPlayer[i]->setCurrentIndex(std::max(0, at));
    grid->addWidget(label, i, 0);
    grid->addWidget(cboPlayer[i], i, 1);
    if (i == 2) lblPlayer3 = label;
  }
  layout->addLayout(grid);
  chkSameGameNumber = new QCheckBox("Play the same Game Number", this);
  chkSameGameNumber->setObjectName("chkSameGameNumber");
  chkSameGameNumber->setChecked(setup.sameGameNumber);
  layout->addWidget(chkSameGameNumber);
  auto* count = new QGroupBox("Number of Players ", this);
  auto* countLayout = new QHBoxLayout(count);
  rgNumPlayers = new QButtonGroup(this);
  auto* two = new QRadioButton("Two Players", count);
  auto* three = new QRadioButton("Three Players", count);
  rgNumPlayers->addButton(two, 2);
  rgNumPlayers->addButton(three, 3);
  (setup.count == 3 ? three : two)->setChecked(true);
  countLayout->addWidget(two);
  countLayout->addWidget(three);
  layout->addWidget(count);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* play = fnNewButton(this, "btnOK", "Play");
  play->setDefault(true);
  auto* close = fnNewButton(this, "btnCancel", "Close");
  buttons->addWidget(play);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(play, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(rgNumPlayers, &QButtonGroup::idClicked, this, [this] { rgNumPlayersClick(); });
  rgNumPlayersClick();
}

void TfrmMultiPlayersMode::rgNumPlayersClick() {
  const bool three = rgNumPlayers->checkedId() == 3;
  lblPlayer3->setEnabled(three);
  cboPlayer[2]->setEnabled(three);
}

void TfrmMultiPlayersMode::btnOKClick() {
  TMultiPlayerSetup setup;
  setup.count = rgNumPlayers->checkedId() == 3 ? 3 : 2;
  for (int i = 0; i < 3; ++i) setup.players[i] = fnBytes(cboPlayer[i]->currentText());
  setup.sameGameNumber = chkSameGameNumber->isChecked();
  const std::string problem = fnMultiPlayerChoiceProblem(setup);
  if (!problem.empty()) {
    fnShowInfoMsg(problem);
    return;
  }
  hide();
  fnWriteMultiPlayerSetup(setup);
  MainGame.m_MultiPlayerTurn = 1;
  m_bStarted = true;
  fnNewGame();
  showModeInMenu(true);
  fnResetPlayerTotals();
  accept();
}

TfrmMultiPlayersStatistics::TfrmMultiPlayersStatistics(QWidget* parent) : QDialog(parent) {
  setObjectName("frmMultiPlayersStatistics");
  setWindowTitle("Multi-Player Statistics");
  setProperty("helpContext", 4009);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  auto* layout = new QVBoxLayout(this);
  slScores =
      fnNewStatGrid(this, "slScores", {"Player", "Played", "Won", "Score", "Time"}, {127, 50, 51, 50, 50}, "LRRRL");
  slScores->setMinimumSize(360, 90);
  layout->addWidget(slScores);
  auto* ok = fnNewButton(this, "btnOK", "OK");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  const TMultiPlayerSetup setup = fnReadMultiPlayerSetup();
  int row = 0;
  for (int i = 0; i < 3; ++i) {
    if (i == 2 && setup.players[2].empty()) break;
    const TPlayerTotals totals = fnReadPlayerTotals(i + 1);
    slScores->setRowCount(row + 1);
    fnSetGridCell(slScores, row, 0, fnLatin1(setup.players[i]));
    fnSetGridCell(slScores, row, 1, QString::number(totals.played));
    fnSetGridCell(slScores, row, 2, QString::number(totals.won));
    fnSetGridCell(slScores, row, 3, QString::number(totals.score));
    fnSetGridCell(slScores, row, 4, QString::fromStdString(fnSecondsToHMS(totals.seconds, 2)));
    ++row;
  }
}

void fnConnectMultiPlayer(TfrmMain& window) {
  window.connectCommand("mnuMultiPlayersStart", [] {
    TfrmMultiPlayersMode dialog(frmMain);
    dialog.exec();
    // The check mark follows the mode, not the click.
    showModeInMenu(MainGame.m_MultiPlayerTurn > 0);
  });
  window.connectCommand("mnuMultiPlayersStatistics", [] {
    TfrmMultiPlayersStatistics statistics(frmMain);
    statistics.exec();
  });
  window.connectCommand("mnuMultiPlayersQuit", [] {
    const bool quit = QMessageBox::question(frmMain, QString::fromLatin1(build::kTitle), "Quit Multi-Player Mode?",
                                            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
    if (quit) MainGame.m_MultiPlayerTurn = 0;
    showModeInMenu(MainGame.m_MultiPlayerTurn > 0);
  });
  showModeInMenu(false);
}
