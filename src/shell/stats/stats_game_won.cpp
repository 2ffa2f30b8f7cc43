#include "shell/stats/stats_game_won.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "core/cfg_register.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/ports/table_view.h"
#include "shell/chooser/chooser_hooks.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/stats/stats_format.h"
#include "shell/stats/stats_pie.h"
#include "shell/main_window/toolbar_pixmap.h"
#include "shell/main_window/toolbar_prefs.h"
#include "stats/game_stats.h"
#include "stats/stat_files.h"

namespace {

// Owned by the main window when there is one; freed at the end of the run.
QPointer<TfrmGameWon> dialog;

struct TToolButtonRow {
  const char* name;
  const char* caption;
  const char* hint;
  const char* picture;  // with the toolbar prefix when it starts with "TB_"
  const char* command;  // the main window's command it runs
  bool separatorBefore;
};

constexpr TToolButtonRow kButtons[] = {
    {"tbNew_Large", "New", "Start a new game", "TB_NEW_SMALL", "mnuNew", false},
    {"tbOpen_Large", "Open", "Select a new game", "TB_OPEN_SMALL", "mnuOpen", false},
    {"tbRestart_Large", "Restart", "Restart the current game", "TB_RESTART_SMALL", "mnuRestartGame", true},
    {"tbRandom_Large", "Random", "Random game", "MN_RANDOM", "mnuRandomAll", true},
    {"tbSelect_Large", "Select", "Select a game number", "MN_SELECT", "mnuSelect", false},
    {"tbStats_Large", "Stats", "Statistics", "TB_STAT_SMALL", "mnuGameStatistics", true},
};

QLabel* valueLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance("(100.0%)") + 4);
  return label;
}

QLabel* colourKey(QWidget* parent, const QColor& colour) {
  auto* key = new QLabel(parent);
  key->setFixedSize(13, 13);
  key->setStyleSheet(QString("background: %1; border: 1px solid black;").arg(colour.name()));
  return key;
}

// The main window's command for the kind of random choice made last.
QString randomCommand() {
  if (MainGame.m_RandomGameType == 1) return "mnuRandomFavorites";
  // A negative kind is a game type: the type's own item of "From game type".
  if (MainGame.m_RandomGameType < 0 && frmMain)
    for (QAction* item : frmMain->findChildren<QAction*>())
      if (fnIsRandomTypeItem(*item) && item->property("tag").toInt() == -MainGame.m_RandomGameType)
        return item->objectName();
  return "mnuRandomAll";
}

}  // namespace

TfrmGameWon::TfrmGameWon(QWidget* parent) : QDialog(parent) {
  setObjectName("frmGameWon");
  setWindowTitle("Game won");
  setProperty("helpContext", 1021);
  auto* layout = new QVBoxLayout(this);
  buildToolbar();
  layout->addWidget(findChild<QToolBar*>("toolBarLarge"));

  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName("Notebook1");
  layout->addWidget(Notebook1);

  // Page "Default".
  grbGame = new QGroupBox(Notebook1);
  grbGame->setObjectName("grbGame");
  auto* box = new QHBoxLayout(grbGame);
  auto* pictures = new QStackedWidget(grbGame);
  pieGameWonLost = new C_TPieChart(pictures);
  pieGameWonLost->setObjectName("pieGameWonLost");
  pieGameWonLost->setMaximum(100);
  pieGameWonLost->setDepth(12);
  pieGameWonLost->setMinimumSize(140, 100);
  imgGraphTot = new QLabel(pictures);
  imgGraphTot->setObjectName("imgGraphTot");
  imgGraphTot->setAlignment(Qt::AlignCenter);
  pictures->addWidget(pieGameWonLost);
  pictures->addWidget(imgGraphTot);
  box->addWidget(pictures, 1);

  auto* panel = new QWidget(grbGame);
  auto* grid = new QGridLayout(panel);
  auto caption = [panel](const char* name, const char* text) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    return label;
  };
  lblGraphTotWon = valueLabel(panel, "lblGraphTotWon");
  lblGraphTotPercWon = valueLabel(panel, "lblGraphTotPercWon");
  lblGraphTotLost = valueLabel(panel, "lblGraphTotLost");
  lblGraphTotPercLost = valueLabel(panel, "lblGraphTotPercLost");
  lblGraphTotTotal = valueLabel(panel, "lblGraphTotTotal");
  grid->addWidget(colourKey(panel, kWonColor), 0, 0);
  grid->addWidget(caption("lblTotVin", "Won:"), 0, 1);
  grid->addWidget(lblGraphTotWon, 0, 2);
  grid->addWidget(lblGraphTotPercWon, 0, 3);
  grid->addWidget(colourKey(panel, kLostColor), 1, 0);
  grid->addWidget(caption("lblTotPer", "Lost:"), 1, 1);
  grid->addWidget(lblGraphTotLost, 1, 2);
  grid->addWidget(lblGraphTotPercLost, 1, 3);
  grid->addWidget(caption("lblTotNumPar", "Total:"), 2, 1);
  grid->addWidget(lblGraphTotTotal, 2, 2);
  lblGraphTotPercTotal = valueLabel(panel, "lblTotal100");
  grid->addWidget(lblGraphTotPercTotal, 2, 3);
  auto* hidden = caption("lblTotPerc", "Perc.:");
  hidden->hide();
  grid->setRowStretch(3, 1);
  box->addWidget(panel);
  Notebook1->addWidget(grbGame);

  // Page "Disable Stat".
  grbGame2 = new QGroupBox(Notebook1);
  grbGame2->setObjectName("grbGame2");
  new QHBoxLayout(grbGame2);
  Notebook1->addWidget(grbGame2);

  auto* close = new QPushButton("Close", this);
  close->setObjectName("tbCancel");
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close);
  layout->addLayout(bottom);
  setMinimumWidth(380);
}

void TfrmGameWon::buildToolbar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName("toolBarLarge");
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bar->setIconSize(QSize(24, 24));
  const QString prefix = QString::fromStdString(fnToolbarPicturePrefix());
  for (const TToolButtonRow& row : kButtons) {
    if (row.separatorBefore) bar->addSeparator();
    const QString picture = QString(row.picture).startsWith("TB_") ? prefix + row.picture : QString(row.picture);
    QAction* action = bar->addAction(QIcon(fnToolbarPixmap(picture)), row.caption);
    action->setToolTip(row.hint);
    auto* widget = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    widget->setObjectName(row.name);
    widget->setAutoRaise(true);
    widget->setMinimumSize(46, 37);
    const QString command = row.command;
    if (command == "mnuGameStatistics") {
      connect(action, &QAction::triggered, this, [this] { tbStatisticsClick(); });
    } else {
      const bool reappear = command == "mnuOpen" || command == "mnuSelect";
      connect(action, &QAction::triggered, this, [this, command, reappear] {
        runCommand(command == "mnuRandomAll" ? randomCommand() : command, reappear);
      });
    }
  }
}

QToolButton* TfrmGameWon::button(const QString& name) const { return findChild<QToolButton*>(name); }

void TfrmGameWon::showEvent(QShowEvent* event) {
  // A command whose window is not part of the program yet stays disabled.
  // Restart deals the won game again itself, while the main window's command
  // is off for a game no longer in progress.
  for (const TToolButtonRow& row : kButtons) {
    const QString command = QString(row.command) == "mnuRandomAll" ? randomCommand() : QString(row.command);
    const QAction* action = frmMain ? frmMain->action(command) : nullptr;
    button(row.name)->setEnabled(action && frmMain->commandAvailable(command) &&
                                 (action->isEnabled() || command == "mnuRestartGame"));
  }
  Notebook1->setCurrentWidget(MainGame.m_bDisableStatistics == 1 ? grbGame2 : grbGame);
  ShowTotals();
  const std::string name = fnRTrimStr(fnReadCfgField(m_GameName).substr(0, 50));
  grbGame->setTitle(QString::fromLatin1(("Total [" + name + "]").c_str()));
  grbGame2->setTitle(grbGame->title());
  QDialog::showEvent(event);
}

void TfrmGameWon::ShowTotals() {
  const std::string gameName = fnRTrimStr(fnReadCfgField(m_GameName).substr(0, 50));
  const int code = MainGame.GameCodeOfName(gameName);
  const TGameStats stats = fnReadGameStats(nullptr, code, fnCurrentPlayer());
  const TWonLostView view = fnWonLostView(stats.record.won, stats.record.lost);
  lblGraphTotWon->setText(QString::number(view.won));
  lblGraphTotLost->setText(QString::number(view.lost));
  lblGraphTotTotal->setText(QString::number(view.won + view.lost));
  auto* pictures = qobject_cast<QStackedWidget*>(pieGameWonLost->parentWidget());
  if (view.played()) {
    lblGraphTotPercWon->setText("(" + fnPercentText(view.percentWon) + "%)");
    lblGraphTotPercLost->setText("(" + fnPercentText(view.percentLost) + "%)");
    lblGraphTotPercTotal->setText("(100%)");
    pictures->setCurrentWidget(pieGameWonLost);
  } else {
    lblGraphTotPercWon->clear();
    lblGraphTotPercLost->clear();
    // A game only the demonstration played is not counted: no share of nothing.
    lblGraphTotPercTotal->clear();
    imgGraphTot->setPixmap(fnNoValuesPicture());
    pictures->setCurrentWidget(imgGraphTot);
  }
  pieGameWonLost->setWonLostColors();
  pieGameWonLost->setValue(static_cast<int>(view.percentWon));
}

void TfrmGameWon::runCommand(const QString& command, bool reappear) {
  // The command runs once the dialog is out of the way (fnShowGameWonDialog).
  pendingCommand_ = command;
  reappear_ = reappear;
  accept();
}

void TfrmGameWon::tbStatisticsClick() {
  if (frmMain && frmMain->action("mnuGameStatistics")) frmMain->action("mnuGameStatistics")->trigger();
  ShowTotals();
}

QString TfrmGameWon::takeCommand(bool& reappear) {
  reappear = reappear_;
  return std::exchange(pendingCommand_, QString());
}

TfrmGameWon& fnGameWonDialog() {
  if (!dialog) dialog = new TfrmGameWon(frmMain);
  return *dialog;
}

namespace {

void runChosenCommand(const QString& command, bool reappear) {
  if (frmMain) frmMain->repaint();
  // The game just won is no longer in progress, which the Restart command
  // asks for: the button deals it again itself.
  if (command == "mnuRestartGame") LaterWindows.restartGame();
  else if (QAction* action = frmMain ? frmMain->action(command) : nullptr) action->trigger();
  // After the chooser or the number dialog was cancelled the dialog comes back.
  if (reappear && !fnGetStateFlag(sfGameInProgress)) fnShowGameWonDialog();
}

}  // namespace

void fnShowGameWonDialog() {
  TfrmGameWon& won = fnGameWonDialog();
  won.exec();
  bool reappear = false;
  if (const QString command = won.takeCommand(reappear); !command.isEmpty()) {
    fnRunAfterGameEnd([command, reappear] { runChosenCommand(command, reappear); });
    return;
  }
  // Left without a new game: the table shows only its background.
  if (fnGetStateFlag(sfGameInProgress)) return;
  if (frmMain) frmMain->repaint();
  fnTableView().paintChosenBackground();
  fnTableView().copyBufferToForm();
}

void fnFreeGameWonDialog() { delete dialog.data(); }
