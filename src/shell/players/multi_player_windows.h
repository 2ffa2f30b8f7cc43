#pragma once
// Multi-player mode: the dialog that chooses two or three players and
// starts the mode, and the window of each player's totals.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class TSortGrid;
class TfrmMain;

class TfrmMultiPlayersMode : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMultiPlayersMode(QWidget* parent = nullptr);
  QComboBox* cboPlayer[3] = {};
  QLabel* lblPlayer3 = nullptr;
  QCheckBox* chkSameGameNumber = nullptr;
  QButtonGroup* rgNumPlayers = nullptr;
  // True once the mode was started.
  bool started() const { return m_bStarted; }
  void btnOKClick();

 private:
  void rgNumPlayersClick();
  bool m_bStarted = false;
};

class TfrmMultiPlayersStatistics : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMultiPlayersStatistics(QWidget* parent = nullptr);
  TSortGrid* slScores = nullptr;
};

// The three commands of the "Multi-Player Mode" submenu.
void fnConnectMultiPlayer(TfrmMain& window);
