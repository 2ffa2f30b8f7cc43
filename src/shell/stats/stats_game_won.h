#pragma once
// The game-won dialog: the current player's totals of the game just won with
// the pie, and a toolbar to go on at once (new deal, chooser, restart,
// random game, game number, statistics). Created once and kept.
#include <QDialog>

class C_TPieChart;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QToolButton;

class TfrmGameWon : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmGameWon(QWidget* parent = nullptr);

  // Re-reads the totals of the current game and player.
  void ShowTotals();

  C_TPieChart* pie() const { return pieGameWonLost; }
  QLabel* imgGraphTot = nullptr;
  QLabel* lblGraphTotWon = nullptr;
  QLabel* lblGraphTotPercWon = nullptr;
  QLabel* lblGraphTotLost = nullptr;
  QLabel* lblGraphTotPercLost = nullptr;
  QLabel* lblGraphTotTotal = nullptr;
  // "(100%)" beside a total of games played.
  QLabel* lblGraphTotPercTotal = nullptr;
  QGroupBox* grbGame = nullptr;
  QToolButton* button(const QString& name) const;
  // The main window's command a button asked for (empty after Close), and
  // whether the dialog comes back when that command started no game.
  QString takeCommand(bool& reappear);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildToolbar();
  // Hides the dialog, runs a command of the main window, and closes when it
  // started a game (else shows the dialog again when `reappear`).
  void runCommand(const QString& command, bool reappear);
  void tbStatisticsClick();

  QStackedWidget* Notebook1 = nullptr;
  QGroupBox* grbGame2 = nullptr;
  C_TPieChart* pieGameWonLost = nullptr;
  QString pendingCommand_;
  bool reappear_ = false;
};

// The dialog of this run, made at first use.
TfrmGameWon& fnGameWonDialog();
// Shows it modally after a win.
void fnShowGameWonDialog();
// Frees it at the end of the run.
void fnFreeGameWonDialog();
