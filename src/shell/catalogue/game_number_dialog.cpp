#include "shell/catalogue/game_number_dialog.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "catalogue/game_number_log.h"
#include "catalogue/recent_lists.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_start.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/window_effects.h"

namespace {

constexpr int kDefaultGame = 18;
constexpr int kPreviousRows = 100;
constexpr int kNumberDigits = 13;

QString shortDate(const std::string& date) {
  const QDate day = QDate::fromString(QString::fromLatin1(date), "yyyyMMdd");
  return day.isValid() ? QLocale::system().toString(day, QLocale::ShortFormat) : QString();
}

TSortGrid* grid(QWidget* parent, const QStringList& titles, const QList<int>& widths) {
  auto* table = new TSortGrid(1, static_cast<int>(titles.size()), parent);
  table->setHorizontalHeaderLabels(titles);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int i = 0; i < widths.size(); ++i) table->setColumnWidth(i, widths[i]);
  return table;
}

void fillRow(TSortGrid* table, int row, const QStringList& cells) {
  for (int column = 0; column < cells.size(); ++column) table->SetCellText(row, column, cells[column]);
}

void fillGames(QComboBox* combo) {
  const std::vector<std::string> names = MainGame.AllGameNames();
  for (const std::string& name : names) combo->addItem(QString::fromLatin1(fnRTrimStr(name)));
  int code = fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), kDefaultGame);
  combo->setCurrentIndex(MainGame.GameNameIndex(names, code));
}

QString cellText(const TSortGrid* table, int row, int column) {
  return row < 0 ? QString() : table->CellText(row, column);
}

}  // namespace

TfrmSelectGameNumber::TfrmSelectGameNumber(QWidget* owner) : C_TAdvancedForm(owner) {
  setWindowTitle("Select a game number");
  TabbedNotebook1 = new QTabWidget(this);

  auto* first = new QWidget;
  auto* group = new QGroupBox("Select a game and a game number to play: ", first);
  cboNumbers = new QComboBox(group);
  cboNumbers->setObjectName("cboNumbers");
  cboNumbers->setEditable(true);
  // The number typed is the number dealt: the earlier ones stay in the list
  // and never fill in what the player types.
  cboNumbers->setCompleter(nullptr);
  cboNumbers->lineEdit()->setMaxLength(kNumberDigits);
  cboNumbers->setMaxVisibleItems(18);
  cboGames = new QComboBox(group);
  cboGames->setObjectName("cboGames");
  cboGames->setMaxVisibleItems(18);
  auto* form = new QGridLayout(group);
  auto* numberLabel = new QLabel("Ga&me number:", group);
  numberLabel->setBuddy(cboNumbers);
  auto* gameLabel = new QLabel("G&ame:", group);
  gameLabel->setBuddy(cboGames);
  form->addWidget(numberLabel, 0, 0);
  form->addWidget(cboNumbers, 0, 1);
  form->addWidget(gameLabel, 1, 0);
  form->addWidget(cboGames, 1, 1);
  auto* firstLayout = new QVBoxLayout(first);
  firstLayout->addWidget(group);
  firstLayout->addStretch();
  TabbedNotebook1->addTab(first, "&Select a game");

  auto* second = new QWidget;
  stgPrevious = grid(second, {"Game number", "Game", "W/L", "Date", "Player"}, {83, 108, 28, 62, 86});
  stgPrevious->setObjectName("stgPrevious");
  auto* secondLayout = new QVBoxLayout(second);
  auto* previousLabel = new QLabel("  &Select a previous played game:", second);
  previousLabel->setBuddy(stgPrevious);
  secondLayout->addWidget(previousLabel);
  secondLayout->addWidget(stgPrevious);
  TabbedNotebook1->addTab(second, "&Previous games");

  auto* third = new QWidget;
  cboGamesLost = new QComboBox(third);
  cboGamesLost->setObjectName("cboGamesLost");
  cboGamesLost->setMaxVisibleItems(18);
  stgLostGames = grid(third, {"Game number", "W/L", "Date", "Player"}, {86, 31, 62, 103});
  stgLostGames->setObjectName("stgLostGames");
  auto* lostLabel = new QLabel("&Select a previous lost game:", third);
  lostLabel->setBuddy(cboGamesLost);
  auto* thirdLayout = new QVBoxLayout(third);
  thirdLayout->addWidget(lostLabel);
  thirdLayout->addWidget(cboGamesLost);
  thirdLayout->addWidget(stgLostGames);
  TabbedNotebook1->addTab(third, "&Lost games");

  btnViewLog = new QPushButton("L&og...", this);
  btnOk = new QPushButton("Play &this game", this);
  btnOk->setDefault(true);
  btnAnnulla = new QPushButton("Cancel", this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnViewLog);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnAnnulla);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabbedNotebook1);
  layout->addLayout(buttons);
  // Room for the grids' columns with the texts they hold.
  resize(520, 360);

  for (const std::string& number : fnRecentDealNumbers(fnCfgFile())) cboNumbers->addItem(QString::fromLatin1(number));
  cboNumbers->setEditText(QString::fromLatin1(fnTrimStr(fnReadCfgField(m_DealNumber))));
  fillGames(cboGames);
  fillGames(cboGamesLost);

  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TfrmSelectGameNumber::pageChanged);
  connect(cboGamesLost, &QComboBox::currentIndexChanged, this, &TfrmSelectGameNumber::FillLost);
  connect(btnOk, &QPushButton::clicked, this, &TfrmSelectGameNumber::btnOkClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnViewLog, &QPushButton::clicked, this, [this] {
    const std::string before = fnReadCfgField(m_GameCode) + fnReadCfgField(m_DealNumber);
    if (frmMain && frmMain->action("mnuLogStatistics")) frmMain->action("mnuLogStatistics")->trigger();
    if (fnReadCfgField(m_GameCode) + fnReadCfgField(m_DealNumber) != before) reject();
  });
}

void TfrmSelectGameNumber::pageChanged(int page) {
  if (page == 1 && cellText(stgPrevious, 0, 0).isEmpty()) FillPrevious();
  if (page == 2 && cellText(stgLostGames, 0, 0).trimmed().isEmpty()) FillLost();
}

void TfrmSelectGameNumber::FillPrevious() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ++m_LogReads;
  const auto games = fnPreviousGames(fnReadGameLog(), kPreviousRows);
  stgPrevious->clearContents();
  stgPrevious->setRowCount(games.empty() ? 1 : static_cast<int>(games.size()));
  for (size_t row = 0; row < games.size(); ++row) {
    const TLoggedGame& game = games[row];
    fillRow(stgPrevious, static_cast<int>(row),
            {QString::fromLatin1(game.number), QString::fromLatin1(game.gameName), game.won ? "Won" : "Lost",
             shortDate(game.date), QString::fromLatin1(game.player)});
  }
  QApplication::restoreOverrideCursor();
}

void TfrmSelectGameNumber::FillLost() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ++m_LogReads;
  const auto lost = fnLostGameNumbers(fnReadGameLog(), cboGamesLost->currentText().toLatin1().toStdString());
  stgLostGames->clearContents();
  stgLostGames->setRowCount(lost.empty() ? 1 : static_cast<int>(lost.size()));
  for (size_t row = 0; row < lost.size(); ++row)
    fillRow(stgLostGames, static_cast<int>(row),
            {QString::fromLatin1(lost[row].number), lost[row].won ? "Won" : "Lost", shortDate(lost[row].date),
             QString::fromLatin1(lost[row].player)});
  QApplication::restoreOverrideCursor();
}

void TfrmSelectGameNumber::btnOkClick() {
  QString number;
  QString name;
  switch (TabbedNotebook1->currentIndex()) {
    case 1:
      number = cellText(stgPrevious, stgPrevious->currentRow(), 0);
      name = cellText(stgPrevious, stgPrevious->currentRow(), 1);
      break;
    case 2:
      number = cellText(stgLostGames, stgLostGames->currentRow(), 0);
      name = cboGamesLost->currentText();
      break;
    default: number = cboNumbers->currentText(); name = cboGames->currentText();
  }
  if (TabbedNotebook1->currentIndex() > 0 && (number.trimmed().isEmpty() || name.trimmed().isEmpty())) {
    fnShowInfoMsg("Select a correct game number.");
    return;
  }
  const std::string digits = number.toLatin1().toStdString();
  const bool blank = number.trimmed().isEmpty();
  if (!blank && !fnIsAllDigits(digits)) {
    fnShowInfoMsg("Numbers only are required.");
    return;
  }
  // No deal has the number 0: the player is told, and the box stays open.
  if (blank || fnIsAllZeros(digits)) {
    fnShowInfoMsg("Select a correct game number.");
    cboNumbers->setFocus();
    return;
  }
  const std::string dealNumber = fnRightChars(std::string(kNumberDigits, '0') + digits, kNumberDigits);
  const std::string game = name.toLatin1().toStdString();

  hide();
  if (fnAskQuitGame("") && !fnEndGame()) {
    fnWriteCfgField(m_DealNumber, dealNumber);
    fnSelectGame(MainGame.GameCodeOfName(game), game, fnTrimStr(fnReadCfgField(m_PlayerName)), true, kStoredNumber);
  }
  accept();
}

void fnRunGameNumberDialog() {
  TfrmSelectGameNumber dialog(frmMain);
  dialog.exec();
  WindowEffects.repaint();
}
