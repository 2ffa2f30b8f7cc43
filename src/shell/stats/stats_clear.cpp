#include "shell/stats/stats_clear.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/build_constants.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_widgets.h"
#include "stats/hi_scores.h"
#include "stats/log_shortening.h"
#include "stats/players.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"

std::function<bool(const QString& text, bool warning)> StatsQuestion = [](const QString& text, bool warning) {
  QWidget* owner = QApplication::activeModalWidget();
  const QString title = QString::fromLatin1(build::kTitle);
  const auto buttons = QMessageBox::Yes | QMessageBox::No;
  return (warning ? QMessageBox::warning(owner, title, text, buttons, QMessageBox::No)
                  : QMessageBox::question(owner, title, text, buttons, QMessageBox::No)) == QMessageBox::Yes;
};

namespace {

constexpr const char* kAllPlayers = "[All players]";
constexpr const char* kAllGames = "[All games]";

QWidget* descriptionPage(QWidget* parent, const char* name, const QStringList& lines) {
  auto* page = new QWidget(parent);
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  for (const QString& line : lines) {
    QLabel* label = line == "Note" ? fnNewNoteLabel(page) : new QLabel(line, page);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  layout->addStretch(1);
  return page;
}

QHBoxLayout* okCancel(QDialog* dialog, QPushButton*& ok, bool okDefault) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok = fnNewButton(dialog, "btnOK", "OK");
  auto* cancel = fnNewButton(dialog, "btnCancel", "Cancel");
  (okDefault ? ok : cancel)->setDefault(true);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

// The clear's own word when all of it was done, else what stays and why.
void tellCleared(const TClearReport& report, const std::string& cleared) {
  if (!report.complete()) fnShowInfoMsg(fnClearFailureMessage(report));
  else if (!cleared.empty()) fnShowInfoMsg(cleared);
}

void refreshAfterClearing() {
  QApplication::processEvents();
  LaterWindows.refreshChooserMarks();
}

}  // namespace

TfrmClearValues::TfrmClearValues(QWidget* parent) : QDialog(parent) {
  setObjectName("frmClearValues");
  setWindowTitle("Clear values");
  setProperty("helpContext", 1004);
  auto* layout = new QVBoxLayout(this);
  auto* choice = new QGroupBox("Clear values ", this);
  auto* choiceLayout = new QVBoxLayout(choice);
  rbAll = new QRadioButton("&All values (Statistics, Hi-Scores, Log, Series)", choice);
  rbAll->setObjectName("rbAll");
  rbAll->setChecked(true);
  rbSelect = new QRadioButton("&Select values", choice);
  rbSelect->setObjectName("rbSelect");
  cboSelect = new QComboBox(choice);
  cboSelect->setObjectName("cboSelect");
  cboSelect->addItems({"Statistics values only", "Hi-Scores values only", "Log values only", "Series values only"});
  choiceLayout->addWidget(rbAll);
  choiceLayout->addWidget(rbSelect);
  choiceLayout->addWidget(cboSelect);
  layout->addWidget(choice);

  auto* description = new QGroupBox("Description ", this);
  auto* descriptionLayout = new QVBoxLayout(description);
  nbkClearValues = new QStackedWidget(description);
  nbkClearValues->setObjectName("nbkClearValues");
  nbkClearValues->addWidget(
      descriptionPage(nbkClearValues, "AllValues",
                      {"This clear all values (Statistics, Hi-Scores, Log, Series) for all players and all games.",
                       "Note", "Your Overall Scores will also be cleared."}));
  nbkClearValues->addWidget(
      descriptionPage(nbkClearValues, "Statistics",
                      {"This clear Statistics values only.",
                       "By pressing OK you can select the Player(s) and the game(s) to delete."}));
  nbkClearValues->addWidget(
      descriptionPage(nbkClearValues, "HiScore",
                      {"This clear Hi-Scores values only.", "Note", "Your Overall Score will be calculate again.",
                       "By pressing OK you can select the Player(s) and the game(s) to delete."}));
  nbkClearValues->addWidget(
      descriptionPage(nbkClearValues, "Log",
                      {"This clear Log records only.", "By pressing OK you can select the parameters for the delete.",
                       "All the other Statistics values will be saved."}));
  nbkClearValues->addWidget(descriptionPage(
      nbkClearValues, "Series",
      {"This clear Series values only.", "All the other Statistics values will be saved.", "Press OK to continue."}));
  descriptionLayout->addWidget(nbkClearValues);
  layout->addWidget(description);
  layout->addLayout(okCancel(this, btnOK, true));

  connect(rbAll, &QRadioButton::toggled, this, [this] { showDescription(); });
  connect(cboSelect, &QComboBox::currentIndexChanged, this, [this] { showDescription(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  showDescription();
}

void TfrmClearValues::showDescription() {
  cboSelect->setEnabled(!rbAll->isChecked());
  nbkClearValues->setCurrentIndex(rbAll->isChecked() ? 0 : 1 + cboSelect->currentIndex());
}

void TfrmClearValues::btnOKClick() {
  if (rbAll->isChecked()) {
    if (!StatsQuestion("Are you sure you want to clear the Statistics, the Hi-Scores, Log, Series and the Overall "
                       "Score for all players and all games?",
                       false))
      return;
    if (!StatsQuestion("Please confirm to delete ALL your values \n(Statistics, Hi-Scores, Log, Overall Score, "
                       "Series) \nfor all players and all games.",
                       true))
      return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TClearReport report = fnClearAllValues();
    QApplication::restoreOverrideCursor();
    tellCleared(report, "Statistics, Hi-Scores, Log, Overall Score and Series have been cleared.");
  } else {
    hide();
    switch (cboSelect->currentIndex()) {
      case 0: fnShowClearStatistics(0); break;
      case 1: fnShowClearStatistics(1); break;
      case 2: fnShowClearLog(); break;
      default:
        if (StatsQuestion("Are you sure you want to clear all the Series statistics?", false))
          tellCleared(fnClearSeriesScores(), "");
        break;
    }
  }
  refreshAfterClearing();
  accept();
}

TfrmStatisDelete::TfrmStatisDelete(int mode, QWidget* parent) : QDialog(parent), m_Mode(mode) {
  setObjectName("frmStatisDelete");
  setWindowTitle(mode == 1 ? "Clear Hi-Scores" : "Clear statistics");
  setProperty("helpContext", 1010);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(mode == 1 ? " Clear Hi-Scores" : " Clear statistics", this);
  group->setObjectName("grbClear");
  auto* grid = new QGridLayout(group);
  grid->addWidget(fnNewWarningPicture(group), 0, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(new QLabel("For player:", group), 0, 1);
  cboPlayers = new QComboBox(group);
  cboPlayers->setObjectName("cboPlayers");
  grid->addWidget(cboPlayers, 0, 2);
  grid->addWidget(new QLabel("For game:", group), 1, 1);
  cboGames = new QComboBox(group);
  cboGames->setObjectName("cboGames");
  cboGames->setMaxVisibleItems(10);
  grid->addWidget(cboGames, 1, 2);
  grid->addWidget(fnNewNoteLabel(group), 2, 1);
  lblClear = new QLabel(mode == 1 ? "Select (All players) and (All games) to delete all Hi-Scores."
                                  : "Select (All players) and (All games) to delete all statistics.",
                        group);
  lblClear->setObjectName("lblClear");
  grid->addWidget(lblClear, 3, 1, 1, 2);
  layout->addWidget(group);
  layout->addLayout(okCancel(this, btnOK, false));
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });

  cboPlayers->addItem(kAllPlayers);
  for (const std::string& player : fnReadPlayerNames()) cboPlayers->addItem(fnLatin1(player));
  cboGames->addItem(kAllGames);
  for (const std::string& name : MainGame.AllGameNames()) cboGames->addItem(fnLatin1(fnRTrimStr(name)));
  cboPlayers->setCurrentIndex(0);
  cboGames->setCurrentIndex(0);
}

void TfrmStatisDelete::btnOKClick() {
  const QString question =
      m_Mode == 1 ? "Are you sure you want to clear the Hi-Scores?" : "Are you sure you want to clear the statistics";
  if (!StatsQuestion(question + " for player: " + cboPlayers->currentText() +
                         "\nfor game: " + cboGames->currentText().trimmed() + "?",
                     true))
    return;
  TStatScope scope;
  scope.allGames = cboGames->currentIndex() <= 0;
  scope.allPlayers = cboPlayers->currentIndex() <= 0;
  scope.gameCode = scope.allGames ? -1 : MainGame.GameCodeOfName(fnBytes(cboGames->currentText()));
  scope.player = scope.allPlayers ? "" : fnBytes(cboPlayers->currentText());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TClearReport report = m_Mode == 1 ? fnClearScores(scope.gameCode, scope.player, scope.allPlayers,
                                                          scope.allGames, fnReadCfgField(m_ScoreKind))
                                          : fnResetStatistics(scope);
  QApplication::restoreOverrideCursor();
  const bool currentGame = scope.gameCode == fnStrToIntDef(fnReadCfgField(m_GameCode), -1);
  if (currentGame || scope.allGames || scope.allPlayers) fnClearSessionCounters();
  tellCleared(report, m_Mode == 1 ? "Hi-Scores have been cleared." : "Statistics have been cleared.");
  accept();
}

TfrmStatisDeleteLog::TfrmStatisDeleteLog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmStatisDeleteLog");
  setWindowTitle("Clear Log statistics");
  setProperty("helpContext", 1025);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(fnNewWarningPicture(this), 0, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(new QLabel("The Log contains", this), 0, 1);
  lblRecCount = new QLabel(this);
  lblRecCount->setObjectName("lblRecCount");
  grid->addWidget(lblRecCount, 0, 2);
  auto* keepLabel = new QLabel("&Records to keep in Log:", this);
  edtNum = new QSpinBox(this);
  edtNum->setObjectName("edtNum");
  edtNum->setRange(0, 30000);
  edtNum->setSingleStep(100);
  keepLabel->setBuddy(edtNum);
  grid->addWidget(keepLabel, 1, 1);
  grid->addWidget(edtNum, 1, 2);
  grid->addWidget(fnNewNoteLabel(this), 2, 1);
  auto* clear = new QLabel("Only the Log records will be deleted (all other statistics values will be saved).", this);
  clear->setObjectName("lblClear");
  clear->setWordWrap(true);
  grid->addWidget(clear, 3, 1, 1, 2);
  layout->addLayout(grid);
  QHBoxLayout* buttons = okCancel(this, btnOK, false);
  btnClearAll = fnNewButton(this, "btnClearAll", "Clear all &Log...");
  buttons->insertWidget(0, btnClearAll);
  layout->addLayout(buttons);

  m_Records = fnCountLogRecords();
  lblRecCount->setText(QString::number(m_Records) + " record(s).");
  edtNum->setValue(std::min(m_Records, 5000));
  connect(edtNum, &QSpinBox::valueChanged, this, [this] { updateOK(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnClearAll, &QPushButton::clicked, this, [this] { btnClearAllClick(); });
  updateOK();
}

void TfrmStatisDeleteLog::updateOK() { btnOK->setEnabled(edtNum->value() > 0 && edtNum->value() < m_Records); }

void TfrmStatisDeleteLog::btnOKClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TClearReport report = fnShortenStatLog(edtNum->value());
  QApplication::restoreOverrideCursor();
  tellCleared(report, "Log Statistics have been cleared.");
  accept();
}

void TfrmStatisDeleteLog::btnClearAllClick() {
  if (!StatsQuestion("Are you sure you want to clear all the Log statistics?", false)) return;
  tellCleared(fnClearStatLog(), "Log Statistics have been cleared.");
  accept();
}

void TfrmStatisDeleteLog::done(int result) {
  fnEnsureStatFiles();
  QDialog::done(result);
}

void fnShowClearValues() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmClearValues dialog(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : frmMain);
  QApplication::restoreOverrideCursor();
  dialog.exec();
}

void fnShowClearStatistics(int mode) {
  TfrmStatisDelete dialog(mode, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : frmMain);
  dialog.exec();
}

void fnShowClearLog() {
  TfrmStatisDeleteLog dialog(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : frmMain);
  dialog.exec();
}
