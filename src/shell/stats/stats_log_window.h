#pragma once
// The log window: the finished games of the game log, newest first,
// filtered by player and game; a logged deal can be played again.
#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class TSortGrid;

class TfrmStatisLog : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmStatisLog(QWidget* parent = nullptr);
  ~TfrmStatisLog() override;
  void LoadLog();

  QComboBox* cboPlayers = nullptr;
  QComboBox* cboGames = nullptr;
  QComboBox* cboBrowse = nullptr;
  QLabel* lblBrowse = nullptr;
  TSortGrid* stgLog = nullptr;
  QLabel* lblRecords = nullptr;
  QLabel* lblRecCount = nullptr;
  QLabel* lblUnreadable = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* btnPlay = nullptr;
  QMenu* PopupMenu1 = nullptr;

  std::string m_LogPlayer;
  std::string m_LogGame;
  QWidget* m_LogCaller = nullptr;
  bool m_bGameStarted = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void updatePlayButton();
  void btnPlayClick();
  bool loading_ = false;
};

// Opens the log window on the player list and every game, selecting `game`
// and `player` when given; true when a game was started from it.
bool fnShowLogStatistics(const std::string& game, const std::string& player, QWidget* caller);
// The main window's log command.
void fnShowDealStatistics();
