#include "shell/stats/stats_overall.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/build_constants.h"
#include "core/text_macros.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "shell/chooser/chooser_hooks.h"
#include "shell/main_window/current_game.h"
#include "shell/help/help_window.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_clear.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_game_won.h"
#include "shell/stats/stats_widgets.h"
#include "shell/stats/stats_links.h"
#include "shell/stats/stats_window.h"
#include "stats/stat_files.h"
#include "stats/stat_summaries.h"
#include "stats/web_values.h"

namespace {

constexpr int kRankingRows = 7;

QLabel* framed(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(90);
  return label;
}

}  // namespace

TfrmStatisOverall::TfrmStatisOverall(QWidget* statistics, QWidget* parent) : QDialog(parent), m_Statistics(statistics) {
  setObjectName("frmStatisOverall");
  setWindowTitle("Publish your score to: \"Overall Score\" Champions");
  setProperty("helpContext", 4022);
  auto* layout = new QVBoxLayout(this);
  auto* champions = new QHBoxLayout;
  auto* championship = new QLabel(fnLatin1(fnExpandTextMacros("[Program_sw] Champions:")), this);
  championship->setObjectName("lblChampionship");
  champions->addWidget(championship);
  champions->addWidget(fnNewLinkLabel(this, "lblWWWChampion", build::kOverallChampionsAddress));
  champions->addStretch(1);
  layout->addLayout(champions);
  slScores = fnNewStatGrid(this, "slScores", {"N.", "Player", "Score", "Time"}, {30, 180, 70, 70}, "LLRL");
  slScores->setMinimumSize(380, 150);
  layout->addWidget(slScores, 1);
  auto* buttons = new QHBoxLayout;
  btnDetails = fnNewButton(this, "btnDetails", "&Details...");
  btnInternet = fnNewButton(this, "btnInternet", "   &Publishing on the Web...");
  auto* help = fnNewButton(this, "btnAiuto", "&?");
  auto* close = fnNewButton(this, "btnOK", "&Close");
  close->setDefault(true);
  buttons->addWidget(btnDetails);
  buttons->addWidget(btnInternet);
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  PopupMenu1 = new QMenu(this);
  QAction* clear = PopupMenu1->addAction("Clear values...");
  clear->setObjectName("mnuClearScores");
  connect(clear, &QAction::triggered, this, [this] {
    fnShowClearValues();
    LoadScores();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(help, &QPushButton::clicked, this, [] { fnShowHelpTopic(4022); });
  connect(btnDetails, &QPushButton::clicked, this, [this] { btnDetailsClick(); });
  connect(btnInternet, &QPushButton::clicked, this, [this] { btnInternetClick(); });
  connect(slScores, &TSortGrid::SelectionChanged, this, [this] { updateButtons(); });
  LoadScores();
}

void TfrmStatisOverall::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

void TfrmStatisOverall::LoadScores() {
  m_Scores = fnReadOverallScores();
  const int players = static_cast<int>(m_Scores.players.size());
  slScores->clearContents();
  slScores->setRowCount(std::max(kRankingRows - 1, players));
  for (int i = 0; i < players; ++i) {
    const TOverallPlayer& player = m_Scores.players[static_cast<std::size_t>(i)];
    fnSetGridCell(slScores, i, 0, QString::number(i + 1));
    fnSetGridCell(slScores, i, 1, fnLatin1(player.name));
    fnSetGridCell(slScores, i, 2, QString::number(player.score));
    fnSetGridCell(slScores, i, 3, QString::fromStdString(fnSecondsToHMS(player.time, 2)));
  }
  slScores->selectRow(0);
  updateButtons();
}

void TfrmStatisOverall::updateButtons() {
  const int row = std::max(0, slScores->currentRow());
  const bool player = !fnGridCell(slScores, row, 1).isEmpty();
  btnDetails->setEnabled(player);
  btnInternet->setEnabled(player);
}

void TfrmStatisOverall::btnDetailsClick() {
  const int row = std::max(0, slScores->currentRow());
  if (row >= static_cast<int>(m_Scores.players.size())) return;
  TfrmStatisOverallDetails details(m_Scores.players[static_cast<std::size_t>(row)].name, this);
  details.exec();
  if (details.m_bStartedGame) {
    hide();
    if (m_Statistics) m_Statistics->close();
    accept();
  }
}

void TfrmStatisOverall::btnInternetClick() {
  const int row = std::max(0, slScores->currentRow());
  if (row >= static_cast<int>(m_Scores.players.size())) return;
  const TOverallPlayer& player = m_Scores.players[static_cast<std::size_t>(row)];
  // Opened over this window: hiding a dialog inside its own modal loop ends
  // that loop and leaves the window without one.
  TfrmStatisOverallInternet1 publish(player.name, player.rawCode, this);
  publish.exec();
}

TfrmStatisOverallDetails::TfrmStatisOverallDetails(const std::string& player, QWidget* parent)
    : QDialog(parent), m_Player(player) {
  setObjectName("frmStatisOverallDetails");
  setWindowTitle("Overall Score (details)");
  setProperty("helpContext", 4024);
  auto* layout = new QVBoxLayout(this);
  slDetails = fnNewStatGrid(this, "slDetails", {"Game", "Score", "Max", "Time"}, {200, 60, 40, 70}, "LRLL");
  slDetails->setMinimumSize(400, 300);
  layout->addWidget(slDetails, 1);
  auto* totals = new QHBoxLayout;
  lblScore = framed(this, "lblScore");
  lblTime = framed(this, "lblTime");
  totals->addWidget(new QLabel("'Max = Yes'", this));
  totals->addWidget(new QLabel("Max score for the Game", this));
  totals->addStretch(1);
  totals->addWidget(lblScore);
  totals->addWidget(lblTime);
  layout->addLayout(totals);
  auto* bottom = new QHBoxLayout;
  auto* show = new QGroupBox("Show ", this);
  auto* showLayout = new QHBoxLayout(show);
  rgbShow = new QButtonGroup(this);
  int id = 0;
  for (const char* caption : {"All games", "No Max Score"}) {
    auto* radio = new QRadioButton(caption, show);
    rgbShow->addButton(radio, id++);
    showLayout->addWidget(radio);
  }
  rgbShow->button(0)->setChecked(true);
  bottom->addWidget(show);
  bottom->addStretch(1);
  btnPlay = fnNewButton(this, "btnPlay", "&Play this game");
  auto* close = fnNewButton(this, "btnOK", "&Close");
  close->setDefault(true);
  bottom->addWidget(btnPlay);
  bottom->addWidget(close);
  layout->addLayout(bottom);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
  connect(rgbShow, &QButtonGroup::idClicked, this, [this] { LoadDetails(); });
  LoadDetails();
}

void TfrmStatisOverallDetails::LoadDetails() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle(fnLatin1("Overall score details [" + m_Player + "]"));
  const TOverallSums sums = fnSumOverallGameValues(m_Player);
  const bool onlyOpen = rgbShow->checkedId() == 1;
  slDetails->clearContents();
  slDetails->setRowCount(static_cast<int>(sums.details.size()));
  int row = 0;
  for (const TOverallGameLine& game : sums.details) {
    const bool maximum = fnReachesMaximum(game.score, game.maximumScore, game.cards);
    if (onlyOpen && maximum) continue;
    fnSetGridCell(slDetails, row, 0, fnLatin1(fnRTrimStr(game.name)));
    fnSetGridCell(slDetails, row, 1, game.score ? QString::number(game.score) : QString());
    fnSetGridCell(slDetails, row, 2, maximum ? "Yes" : "");
    fnSetGridCell(slDetails, row, 3, game.time ? QString::fromStdString(fnSecondsToHMS(game.time, 1)) : QString());
    ++row;
  }
  slDetails->setRowCount(row);
  lblScore->setText(QString::number(sums.score));
  lblTime->setText(QString::fromStdString(fnSecondsToHMS(sums.time, 2)));
  if (row > 0) slDetails->selectRow(0);
  QApplication::restoreOverrideCursor();
}

void TfrmStatisOverallDetails::btnPlayClick() {
  const int row = slDetails->currentRow();
  if (row < 0) return;
  const std::string name = fnBytes(fnGridCell(slDetails, row, 0));
  const int code = MainGame.GameCodeOfName(name);
  if (code < 0) return;
  // The windows stay while the player is asked: a modal window hidden inside
  // its own loop leaves that loop, and shown again it is gone at once.
  TfrmGameWon& won = fnGameWonDialog();
  const bool wonVisible = won.isVisible();
  // The window starts one game: its button is off while it starts it.
  btnPlay->setEnabled(false);
  if (!fnSelectGame(code, name, m_Player, true, kDrawNewNumber)) {
    btnPlay->setEnabled(true);
    return;
  }
  m_bStartedGame = true;
  if (wonVisible) won.reject();
  fnCloseChooserAfterStart();
  accept();
}

TfrmStatisOverallInternet1::TfrmStatisOverallInternet1(const std::string& player, const std::string& rawCode,
                                                       QWidget* parent)
    : QDialog(parent) {
  setObjectName("frmStatisOverallInternet1");
  setWindowTitle("Publish your Overall Score on the Web");
  setProperty("helpContext", 4034);
  auto* layout = new QVBoxLayout(this);
  auto* open = new QHBoxLayout;
  open->addWidget(new QLabel("1.", this));
  open->addWidget(new QLabel("Open:", this));
  edtWeb = fnNewLinkEdit(this, "edtWeb", build::kOverallEntryAddress);
  open->addWidget(edtWeb, 1);
  layout->addLayout(open);
  auto* fill = new QHBoxLayout;
  fill->addWidget(new QLabel("2.", this));
  fill->addWidget(new QLabel("On the Web page, fill in the \"Score\" field with the following encrypted score.", this));
  layout->addLayout(fill);
  layout->addWidget(new QLabel("This is your encrypted score:", this));
  memScore = new QPlainTextEdit(this);
  memScore->setObjectName("memScore");
  memScore->setReadOnly(true);
  memScore->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memScore->setPlainText(fnLatin1(fnBuildOverallCode(player, rawCode)));
  memScore->setMinimumHeight(80);
  layout->addWidget(memScore);
  layout->addWidget(new QLabel("(Ctrl+C and Ctrl+V to copy and paste)", this));
  auto* buttons = new QHBoxLayout;
  btnCopy = fnNewButton(this, "btnCopy", "Cop&y to the clipboard");
  auto* close = fnNewButton(this, "btnCancel", "&Close");
  buttons->addWidget(btnCopy);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnCopy, &QPushButton::clicked, this, [this] {
    QApplication::clipboard()->setText(codeText());
    memScore->setFocus();
    memScore->selectAll();
  });
  memScore->setFocus();
  memScore->selectAll();
}

QString TfrmStatisOverallInternet1::codeText() const {
  QString joined;
  for (const QString& line : memScore->toPlainText().split('\n')) {
    QString trimmed = line;
    while (trimmed.endsWith(' ')) trimmed.chop(1);
    joined += trimmed;
  }
  return joined;
}

TfrmStatisOverallChangeData::TfrmStatisOverallChangeData(const std::string& player, long long stored, long long sum,
                                                         QWidget* parent)
    : QDialog(parent) {
  setObjectName("frmStatisOverallChangeData");
  setWindowTitle("Overall Score ");
  setProperty("helpContext", 4022);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(
      "A difference has been found between your Overall Score (Total value) and the sum of all the values of each "
      "single game.",
      this);
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* group = new QGroupBox(fnLatin1(" Player: " + player + " "), this);
  group->setObjectName("grbPlayer");
  auto* grid = new QGridLayout(group);
  auto row = [group, grid](int at, const char* caption, const char* name, long long value) {
    grid->addWidget(new QLabel(caption, group), at, 0);
    auto* label = new QLabel(QString::number(value), group);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, at, 1);
  };
  row(0, "Previous Overall Score:", "lblOverallScore", stored);
  row(1, "Sum of all the values of each single game:", "lblSum", sum);
  row(2, "Your Overall Score will be changed to:", "lblSum2", sum);
  layout->addWidget(group);
  auto* proceed = new QGroupBox(" Proceed with the change? ", this);
  auto* proceedLayout = new QHBoxLayout(proceed);
  rgbOK = new QButtonGroup(this);
  auto* yes = new QRadioButton("Yes", proceed);
  auto* no = new QRadioButton("No", proceed);
  rgbOK->addButton(yes, 0);
  rgbOK->addButton(no, 1);
  no->setChecked(true);
  proceedLayout->addWidget(yes);
  proceedLayout->addWidget(no);
  layout->addWidget(proceed);
  btnOK = fnNewButton(this, "btnOK", "OK");
  btnOK->setEnabled(false);
  layout->addWidget(btnOK, 0, Qt::AlignRight);
  connect(rgbOK, &QButtonGroup::idClicked, this, [this](int id) { btnOK->setEnabled(id == 0); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void fnShowOverallScores(QWidget* statistics) {
  if (fnRefuseDisabledStatistics()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  fnEnsureStatFilesToRead();
  TfrmStatisOverall window(statistics, statistics ? statistics : frmMain);
  QApplication::restoreOverrideCursor();
  window.exec();
}
