#pragma once
// The hi-score window: the twenty best results of a game, with the list of
// all games to switch to another one; viewing, or a new entry with the
// congratulation as its caption and the new row selected.
#include <QDialog>
#include <string>

class QLabel;
class QListWidget;
class QMenu;
class QTableWidget;

class TfrmHiScore : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmHiScore(QWidget* parent = nullptr);

  // Set by fnShowHiScores before showing.
  int m_HiScoreGame = -1;
  QString m_HiScoreCaption;
  void setNewEntry(bool newEntry);
  void selectRow(int row);

  void LoadScores();

  QListWidget* lsbGames = nullptr;
  QTableWidget* slScores = nullptr;
  QLabel* imgScore = nullptr;
  QLabel* imgNewScore = nullptr;
  QMenu* PopupMenu1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool filled_ = false;
};

// Opens the window modally: mode 0 a new entry, else viewing; `row` the row
// to select (from 0); `game` -1 for the current game.
void fnShowHiScores(int mode, int row, const std::string& message, int game);

// Asks, then switches the window off for new entries.
void fnDisableHiScoreDialog();
