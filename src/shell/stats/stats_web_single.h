#pragma once
// Publishing single games: the games a player won on random deals, and the
// score codes of the chosen ones, ready to paste on the score page.
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TSortGrid;

class TfrmStatInternetSingleGame : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmStatInternetSingleGame(QWidget* parent = nullptr);
  void LoadGames();
  // The codes of the rows to publish; false when a stored value was found
  // damaged (the codes built until then stay).
  bool BuildScoreCodes(std::vector<std::string>& codes);

  QComboBox* cboPlayers = nullptr;
  TSortGrid* stgGames = nullptr;
  QRadioButton* chkPublishAll = nullptr;
  QRadioButton* chkPublishOnlySelected = nullptr;
  QPushButton* btnInternet = nullptr;

 private:
  void btnInternetClick();
};

class TfrmStatInternetSingleGame2 : public QDialog {
  Q_OBJECT
 public:
  TfrmStatInternetSingleGame2(const std::vector<std::string>& codes, QWidget* parent = nullptr);
  QLineEdit* edtWeb = nullptr;
  QPlainTextEdit* memScores = nullptr;
  QLabel* lblGameNum = nullptr;
  QPushButton* btnCopy = nullptr;
};

void fnShowSingleGamePublishing();
