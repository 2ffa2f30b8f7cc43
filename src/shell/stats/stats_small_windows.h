#pragma once
// The small windows of the statistics window's buttons: the best players of
// a game, the session, the sequences, the catalogue games won, and the
// catalogue games against their published chance.
#include <QDialog>
#include <string>
#include <vector>

class C_TPieChart;
class QButtonGroup;
class QChartView;
class QLabel;
class QListWidget;

class TfrmStatisOperat : public QDialog {
  Q_OBJECT
 public:
  TfrmStatisOperat(const std::vector<std::string>& players, int gameIndex, QWidget* parent = nullptr);
  void ShowRanking();
  QListWidget* lsbGames = nullptr;
  QButtonGroup* rgbTypeVal = nullptr;
  QChartView* grafPlayer = nullptr;

 private:
  std::vector<std::string> m_Players;
};

class TfrmStatSession : public QDialog {
  Q_OBJECT
 public:
  TfrmStatSession(int gameCode, const std::string& player, QWidget* parent = nullptr);
  QLabel* lblGraphSesWon = nullptr;
  QLabel* lblGraphSesLost = nullptr;
  QLabel* lblGraphSesTotal = nullptr;
  QLabel* lblGraphSesPercWon = nullptr;
  QLabel* lblGraphSesPercLost = nullptr;
  C_TPieChart* pieWonLost = nullptr;
};

class TfrmStatSequences : public QDialog {
  Q_OBJECT
 public:
  TfrmStatSequences(int gameCode, const std::string& player, QWidget* parent = nullptr);
  QLabel* lblGraphSerWon = nullptr;
  QLabel* lblGraphSerLost = nullptr;
  QLabel* lblSerCur = nullptr;
  QChartView* GraphSer = nullptr;
};

// "Statistics % Won" (chances empty) or "Statistics % Average Won" (the
// published chance of every catalogue game, in catalogue order).
class TfrmStatCatalogue : public QDialog {
  Q_OBJECT
 public:
  TfrmStatCatalogue(const std::string& player, const std::vector<std::string>& chances, QWidget* parent = nullptr);
  bool againstAverage() const { return m_bAverage; }
  QLabel* count[4] = {};    // first, second, not played, total
  QLabel* percent[3] = {};  // first, second, not played
  QChartView* GraphSer = nullptr;

 private:
  bool m_bAverage;
};
