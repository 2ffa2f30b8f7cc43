#pragma once
// The series manager: every series in a tree (the player's own and the
// built-in ones), its games, the player and the order, and the start of a
// series; and the editor that names a series and chooses its games.
#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmSeriesAdd : public QDialog {
  Q_OBJECT
 public:
  // `id` -1 for a new series.
  TfrmSeriesAdd(int id, QWidget* parent = nullptr);
  // Renaming: only the name and the buttons show; the games stay.
  void keepGames(const QStringList& names);
  void btnAddClick();
  void btnRemoveClick();
  void btnOKClick();

  QLineEdit* edtname = nullptr;
  QListWidget* lbAll = nullptr;
  QListWidget* lbSelected = nullptr;
  int m_SeriesId = -1;

 private:
  QWidget* middle_ = nullptr;
};

class TfrmSeriesManager : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSeriesManager(QWidget* parent = nullptr);
  void FillUserGroup();
  // Play: the manager closes and asks for the selected series.
  void PlaySeries();
  // Starts the series asked for, the manager hidden; false when it did not start.
  bool startAskedSeries();
  void EditSeries(bool adding);
  // The selected node's number: a series id, -10, -20, -21, or 0 for none.
  int selectedNumber() const;
  void selectNumber(int number);

  QTreeWidget* trvSeries = nullptr;
  QPlainTextEdit* memGames = nullptr;
  QComboBox* cboPlayers = nullptr;
  QCheckBox* chkRandom = nullptr;
  QPushButton* btnPlay = nullptr;
  QToolButton* tbNew = nullptr;
  QToolButton* tbEdit = nullptr;
  QToolButton* tbDelete = nullptr;
  QToolButton* tbStatistics = nullptr;
  bool m_bStarted = false;
  bool playAsked_ = false;

 protected:
  void done(int result) override;

 private:
  void trvSeriesChange();
  QTreeWidgetItem* userGroup_ = nullptr;
  QTreeWidgetItem* builtInGroup_ = nullptr;
};

void fnShowSeriesManager();
