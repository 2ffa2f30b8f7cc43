#pragma once
// The progression chart of one game or of all games, large, with a choice
// of months, 30 or 150 points, horizontal scrolling and zoom.
#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

class TfrmStatisProgression : public QDialog {
  Q_OBJECT
 public:
  // `allGames` false: the game `gameCode`; first and last month as the
  // small chart returned them ("yyyymm").
  TfrmStatisProgression(int gameCode, const std::string& player, bool allGames, const std::string& firstMonth,
                        const std::string& lastMonth, QWidget* parent = nullptr);

  QChartView* GraphProgressionGame = nullptr;
  QComboBox* cboStart = nullptr;
  QComboBox* cboEnd = nullptr;
  QCheckBox* chkAllValues = nullptr;
  QCheckBox* chkFitToScreen = nullptr;
  QScrollBar* sbScrollbar = nullptr;
  QPushButton* btnZoomPlus = nullptr;
  QPushButton* btnZoomMin = nullptr;
  const std::vector<std::string>& months() const { return m_Months; }

  // Redraws for the chosen months; false (with the message) when the start
  // lies after the end.
  bool redraw();

 private:
  void chkAllValuesClick();
  void chkFitToScreenClick();
  void scrollTo(int position);

  int m_ChartGame;
  std::string m_ChartPlayer;
  bool m_bAllGames;
  std::vector<std::string> m_Months;
  bool m_bLoading = true;
  QLabel* lblStart = nullptr;
  QLabel* lblEnd = nullptr;
  QLabel* lblHoriz = nullptr;
};
