#pragma once
// The windows of a series in progress: the small floating series window
// (previous, current and next game, the running total), the situation of
// every game, and the question asked when a command would leave an
// unfinished series game.
#include <QDialog>

class QLabel;
class QPushButton;
class TSortGrid;
class QTimer;
class QToolButton;

class TfrmSeriesDisplay : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSeriesDisplay(QWidget* parent = nullptr);
  // Fills the window from the series file.
  void UpdateDisplay();
  void UpdateScorePanel();
  bool nextEnabled() const;

  QLabel* lblPreviousGame = nullptr;
  QLabel* lblCurrentGame = nullptr;
  QLabel* lblNextGame = nullptr;
  QLabel* lblWLPrevious = nullptr;
  QLabel* lblWLNext = nullptr;
  QLabel* lblCount = nullptr;
  QLabel* pnlTotScore = nullptr;
  QToolButton* tbNext = nullptr;
  QToolButton* tbStop = nullptr;
  long long m_PrevScoreTotal = 0;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool m_bFirstShow = true;
  QTimer* scoreTimer_ = nullptr;
};

class TfrmSeriesSituation : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSeriesSituation(QWidget* parent = nullptr);
  void LoadSituation();
  TSortGrid* stgLog = nullptr;
  QLabel* lblStart = nullptr;
  QLabel* lblTo = nullptr;
  QLabel* lblTotScore = nullptr;
};

class TfrmSeriesEnd : public QDialog {
  Q_OBJECT
 public:
  TfrmSeriesEnd(const QString& caption, bool nextEnabled, QWidget* parent = nullptr);
  QPushButton* btnNext = nullptr;
  QPushButton* btnEnd = nullptr;
  int m_Choice = 0;
};

// The series window of this run, made at first use.
TfrmSeriesDisplay& fnSeriesDisplay();
void fnFreeSeriesDisplay();
// The unfinished-series dialog: 0 cancel, 1 next game, 2 quit the series.
int fnAskSeriesChoice(const std::string& caption);
