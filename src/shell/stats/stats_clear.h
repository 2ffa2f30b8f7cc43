#pragma once
// The clear dialogs: "Clear values" (everything at once, or one kind), the
// statistics or hi-scores of a chosen player and game, and the game log
// shortened or cleared.
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

// Yes/No questions of the statistics windows (a warning or a confirmation);
// true for Yes. Replaceable so that tests answer them.
extern std::function<bool(const QString& text, bool warning)> StatsQuestion;

class TfrmClearValues : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmClearValues(QWidget* parent = nullptr);
  QRadioButton* rbAll = nullptr;
  QRadioButton* rbSelect = nullptr;
  QComboBox* cboSelect = nullptr;
  QStackedWidget* nbkClearValues = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  void showDescription();
  void btnOKClick();
};

class TfrmStatisDelete : public QDialog {
  Q_OBJECT
 public:
  // Mode 0 statistics, 1 hi-scores.
  explicit TfrmStatisDelete(int mode, QWidget* parent = nullptr);
  QComboBox* cboPlayers = nullptr;
  QComboBox* cboGames = nullptr;
  QLabel* lblClear = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  void btnOKClick();
  int m_Mode = 0;
};

class TfrmStatisDeleteLog : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmStatisDeleteLog(QWidget* parent = nullptr);
  QLabel* lblRecCount = nullptr;
  QSpinBox* edtNum = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnClearAll = nullptr;
  int records() const { return m_Records; }

 protected:
  void done(int result) override;

 private:
  void updateOK();
  void btnOKClick();
  void btnClearAllClick();
  int m_Records = 0;
};

void fnShowClearValues();
void fnShowClearStatistics(int mode);
void fnShowClearLog();
