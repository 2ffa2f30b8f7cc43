#pragma once
// The statistics window: for a player chosen in a list, one game's totals,
// chance of winning and progression ("Game"), the totals over the whole
// catalogue ("Total") and a filtered list of the catalogue games ("List").
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class C_TPieChart;
class QButtonGroup;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TSortGrid;

// The boxes of one set of won/lost figures: pie, its stand-in picture and labels.
struct TWonLostBox {
  C_TPieChart* pie = nullptr;
  QLabel* picture = nullptr;
  QLabel* won = nullptr;
  QLabel* lost = nullptr;
  QLabel* total = nullptr;
  QLabel* percentWon = nullptr;
  QLabel* percentLost = nullptr;
};

class TfrmStatistics : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmStatistics(QWidget* parent = nullptr);
  ~TfrmStatistics() override;

  void ShowGameStats();
  void ShowTotalStats();
  void ShowGamesList();

  QTabWidget* TabbedNotebook1 = nullptr;
  QComboBox* cboPlayers = nullptr;
  QComboBox* cboGames = nullptr;
  TWonLostBox game;
  TWonLostBox total;
  QLabel* lblUnreadable = nullptr;
  QChartView* GraphSer = nullptr;
  QChartView* Chart1 = nullptr;
  QChartView* GraphProgressionGame = nullptr;
  QChartView* GraphProgressionTotal = nullptr;
  QLabel* lblWonChanceOfWinning = nullptr;
  QLabel* lblGameChanceOfWinning = nullptr;
  QLabel* lblAverageGame = nullptr;
  QLabel* lblAverageGameYours = nullptr;
  QLabel* lblAverageTotalAverage = nullptr;
  QLabel* lblAverageTotalYours = nullptr;
  QLabel* lblTotGames = nullptr;
  TSortGrid* stgGames = nullptr;
  QButtonGroup* rgbType = nullptr;
  QCheckBox* chkProgression = nullptr;
  QMenu* PopupMenu1 = nullptr;

  int m_SelectedGame = -1;
  bool m_bTotalShown = false;
  bool m_bListShown = false;
  // The chart values last shown: the player's and the average bar (none
  // for a game without a published chance).
  double shownYours = 0;
  std::optional<double> shownAverage;

 protected:
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QWidget* buildGamePage();
  QWidget* buildTotalPage();
  QWidget* buildListPage();
  void chkProgressionClick();
  void btnPlayClick();
  void connectCommandButtons();
  int shownGameCode() const;
  // Rule parameters 517 and 518 of every catalogue game, in catalogue order.
  const std::vector<std::string>& chanceList();
  std::string player() const;
  // Says which of the player's files cannot be read; true for Stat.dat.
  bool showUnreadable();

  std::vector<std::string> m_PlayerList;
  std::vector<std::string> m_ChanceList;
  bool shown_ = false;
};

// The main window's statistics command.
void fnShowGameStatistics();
// With statistics switched off: says so and answers true.
bool fnRefuseDisabledStatistics();
