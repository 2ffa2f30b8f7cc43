#pragma once
// The overall scores: the ranking of every player, one player's best score
// in each game, the overall web code ready to paste on the score page, and
// the notice that a stored total was corrected.
#include <QDialog>
#include <string>
#include <vector>

#include "stats/overall_score.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TSortGrid;

class TfrmStatisOverall : public QDialog {
  Q_OBJECT
 public:
  // `statistics` is the statistics window that opened it, if any.
  explicit TfrmStatisOverall(QWidget* statistics = nullptr, QWidget* parent = nullptr);
  void LoadScores();
  TSortGrid* slScores = nullptr;
  QPushButton* btnDetails = nullptr;
  QPushButton* btnInternet = nullptr;
  QMenu* PopupMenu1 = nullptr;
  const TOverallScores& scores() const { return m_Scores; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void updateButtons();
  void btnDetailsClick();
  void btnInternetClick();
  TOverallScores m_Scores;
  QWidget* m_Statistics;
};

class TfrmStatisOverallDetails : public QDialog {
  Q_OBJECT
 public:
  TfrmStatisOverallDetails(const std::string& player, QWidget* parent = nullptr);
  void LoadDetails();
  TSortGrid* slDetails = nullptr;
  QLabel* lblScore = nullptr;
  QLabel* lblTime = nullptr;
  QButtonGroup* rgbShow = nullptr;
  QPushButton* btnPlay = nullptr;
  bool m_bStartedGame = false;

 private:
  void btnPlayClick();
  std::string m_Player;
};

class TfrmStatisOverallInternet1 : public QDialog {
  Q_OBJECT
 public:
  TfrmStatisOverallInternet1(const std::string& player, const std::string& rawCode, QWidget* parent = nullptr);
  QLineEdit* edtWeb = nullptr;
  QPlainTextEdit* memScore = nullptr;
  QPushButton* btnCopy = nullptr;
  // The memo's lines joined without their breaks.
  QString codeText() const;
};

class TfrmStatisOverallChangeData : public QDialog {
  Q_OBJECT
 public:
  TfrmStatisOverallChangeData(const std::string& player, long long stored, long long sum, QWidget* parent = nullptr);
  QPushButton* btnOK = nullptr;
  QButtonGroup* rgbOK = nullptr;
};

// The menu's "Overall Score" Champions command and the statistics window's.
void fnShowOverallScores(QWidget* statistics = nullptr);
