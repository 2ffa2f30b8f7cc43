#include "shell/stats/stats_web_single.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/build_constants.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/text_macros.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/help/help_window.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_widgets.h"
#include "shell/stats/stats_links.h"
#include "shell/stats/stats_window.h"
#include "stats/players.h"
#include "stats/stat_files.h"
#include "stats/web_values.h"

namespace {

QLabel* instruction(QWidget* parent, const char* text) { return new QLabel(text, parent); }

}  // namespace

TfrmStatInternetSingleGame::TfrmStatInternetSingleGame(QWidget* parent) : QDialog(parent) {
  setObjectName("frmStatInternetSingleGame");
  setWindowTitle("Publish your score to: \"Single Game\" Champions");
  setProperty("helpContext", 1026);
  auto* layout = new QVBoxLayout(this);
  auto* champions = new QHBoxLayout;
  auto* championship = new QLabel(fnLatin1(fnExpandTextMacros("[Program_sw] Champions:")), this);
  championship->setObjectName("lblChampionship");
  champions->addWidget(championship);
  champions->addWidget(fnNewLinkLabel(this, "lblWeb", build::kSingleGameChampionsAddress));
  champions->addStretch(1);
  layout->addLayout(champions);
  auto* players = new QHBoxLayout;
  auto* playersLabel = new QLabel("&Player:", this);
  playersLabel->setObjectName("lblPlayers");
  cboPlayers = new QComboBox(this);
  cboPlayers->setObjectName("cboPlayers");
  playersLabel->setBuddy(cboPlayers);
  players->addWidget(playersLabel);
  players->addWidget(cboPlayers, 1);
  layout->addLayout(players);
  stgGames = fnNewStatGrid(this, "stgGames", {"Game", "Tot. Won"}, {220, 70}, "LR");
  stgGames->setMinimumSize(320, 220);
  layout->addWidget(stgGames, 1);
  auto* select = new QGroupBox("Select the games to publish on the Web ", this);
  auto* selectLayout = new QVBoxLayout(select);
  chkPublishAll = new QRadioButton("All publishable games", select);
  chkPublishAll->setObjectName("chkPublishAll");
  chkPublishAll->setChecked(true);
  chkPublishOnlySelected = new QRadioButton("Only the selected game", select);
  chkPublishOnlySelected->setObjectName("chkPublishOnlySelected");
  btnInternet = fnNewButton(select, "btnInternet", "   &Publishing on the Web...");
  selectLayout->addWidget(chkPublishAll);
  selectLayout->addWidget(chkPublishOnlySelected);
  selectLayout->addWidget(btnInternet, 0, Qt::AlignRight);
  layout->addWidget(select);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* help = fnNewButton(this, "btnHelp", "&?");
  auto* close = fnNewButton(this, "btnCancel", "&Close");
  close->setDefault(true);
  buttons->addWidget(help);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { fnShowHelpTopic(1026); });
  connect(btnInternet, &QPushButton::clicked, this, [this] { btnInternetClick(); });

  for (const std::string& player : fnReadPlayerNames()) cboPlayers->addItem(fnLatin1(player));
  cboPlayers->setCurrentIndex(cboPlayers->findText(fnLatin1(fnCurrentPlayer()), Qt::MatchExactly));
  connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] { LoadGames(); });
  LoadGames();
  const std::string current = fnRTrimStr(fnReadCfgField(m_GameName));
  for (int row = 0; !current.empty() && row < stgGames->rowCount(); ++row) {
    if (fnBytes(fnGridCell(stgGames, row, 0)) != current) continue;
    stgGames->selectRow(row);
    stgGames->scrollTo(stgGames->model()->index(row, 0), QAbstractItemView::PositionAtTop);
  }
  stgGames->setFocus();
}

void TfrmStatInternetSingleGame::LoadGames() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string player = fnBytes(cboPlayers->currentText());
  stgGames->clearContents();
  stgGames->setRowCount(1);
  int rows = 0;
  for (const std::string& name : MainGame.AllGameNames()) {
    const int code = MainGame.GameCodeOfName(name);
    const TWebGameValues values = fnReadInternetGameValues(code, player);
    if (!values.valid) {
      QApplication::restoreOverrideCursor();
      reject();
      return;
    }
    if (values.won < 1) continue;
    stgGames->setRowCount(rows + 1);
    fnSetGridCell(stgGames, rows, 0, fnLatin1(fnRTrimStr(name)));
    fnSetGridCell(stgGames, rows, 1, QString::number(values.won));
    ++rows;
  }
  for (QWidget* control : std::initializer_list<QWidget*>{btnInternet, chkPublishAll, chkPublishOnlySelected})
    control->setEnabled(rows > 0);
  if (rows > 0) stgGames->selectRow(0);
  QApplication::restoreOverrideCursor();
}

bool TfrmStatInternetSingleGame::BuildScoreCodes(std::vector<std::string>& codes) {
  const std::string player = fnBytes(cboPlayers->currentText());
  std::vector<int> rows;
  if (chkPublishOnlySelected->isChecked()) rows.push_back(std::max(0, stgGames->currentRow()));
  else
    for (int row = 0; row < stgGames->rowCount(); ++row) rows.push_back(row);
  for (int row : rows) {
    const int code = MainGame.GameCodeOfName(fnBytes(fnGridCell(stgGames, row, 0)));
    if (code < 0) continue;
    const TWebGameValues values = fnReadInternetGameValues(code, player);
    if (!values.valid) return false;
    if (values.won < 1) continue;
    codes.push_back(fnBuildSingleGameCode(code, fnCurrentPlayer(), values));
  }
  return true;
}

void TfrmStatInternetSingleGame::btnInternetClick() {
  if (chkPublishOnlySelected->isChecked() && fnGridCell(stgGames, std::max(0, stgGames->currentRow()), 1).toInt() < 1) {
    fnShowInfoMsg("You can publish only games with \"Tot. Won = 1\" or upper.");
    return;
  }
  std::vector<std::string> codes;
  BuildScoreCodes(codes);
  // Opened over this window, which stays in its own modal loop.
  TfrmStatInternetSingleGame2 publish(codes, this);
  publish.exec();
}

TfrmStatInternetSingleGame2::TfrmStatInternetSingleGame2(const std::vector<std::string>& codes, QWidget* parent)
    : QDialog(parent) {
  setObjectName("frmStatInternetSingleGame2");
  setWindowTitle("Publish your score to: \"Single Game\" Champions");
  setProperty("helpContext", 1026);
  auto* layout = new QVBoxLayout(this);
  auto* open = new QHBoxLayout;
  open->addWidget(instruction(this, "1."));
  open->addWidget(instruction(this, "Open:"));
  edtWeb = fnNewLinkEdit(this, "edtWeb", build::kSingleGameEntryAddress);
  open->addWidget(edtWeb, 1);
  layout->addLayout(open);
  auto* fill = new QHBoxLayout;
  fill->addWidget(instruction(this, "2."));
  fill->addWidget(
      instruction(this, "On the Web page, fill in the \"Score\" field with the following encrypted score."));
  layout->addLayout(fill);
  auto* count = new QHBoxLayout;
  count->addWidget(instruction(this, "Your encrypted score:"));
  count->addStretch(1);
  count->addWidget(instruction(this, "Games:"));
  lblGameNum = new QLabel(QString::number(codes.size()), this);
  lblGameNum->setObjectName("lblGameNum");
  count->addWidget(lblGameNum);
  layout->addLayout(count);
  memScores = new QPlainTextEdit(this);
  memScores->setObjectName("memScores");
  memScores->setReadOnly(true);
  memScores->setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList lines;
  for (const std::string& code : codes) lines << fnLatin1(code);
  memScores->setPlainText(lines.join('\n'));
  memScores->setMinimumSize(560, 140);
  layout->addWidget(memScores, 1);
  layout->addWidget(instruction(this, "(Ctrl+C and Ctrl+V to copy and paste)"));
  auto* buttons = new QHBoxLayout;
  btnCopy = fnNewButton(this, "btnCopy", "Cop&y to the clipboard");
  auto* close = fnNewButton(this, "Button1", "&Close");
  buttons->addWidget(btnCopy);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCopy, &QPushButton::clicked, this, [this] {
    QString text;
    for (const QString& line : memScores->toPlainText().split('\n')) text += line + "\r\n";
    QApplication::clipboard()->setText(text);
    memScores->setFocus();
    memScores->selectAll();
  });
  memScores->setFocus();
  memScores->selectAll();
}

void fnShowSingleGamePublishing() {
  if (fnRefuseDisabledStatistics()) return;
  TfrmStatInternetSingleGame window(frmMain);
  window.exec();
}
