#pragma once
// The hi-score window: the twenty best results of a game (or of a series),
// with the list of all games (or series) to switch to another one; viewing,
// or a new entry with the congratulation as its caption and the new row
// selected.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class TSortGrid;

class TfrmHiScore : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmHiScore(QWidget* parent = nullptr, bool series = false);

  // Set by fnShowHiScores before showing: the game, or the series.
  int m_HiScoreGame = -1;
  QString m_HiScoreCaption;
  void setNewEntry(bool newEntry);
  void selectRow(int row);

  void LoadScores();

  QListWidget* lsbGames = nullptr;
  TSortGrid* slScores = nullptr;
  QLabel* lblUnreadable = nullptr;
  QLabel* imgScore = nullptr;
  QLabel* imgNewScore = nullptr;
  QMenu* PopupMenu1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void fillList();
  bool filled_ = false;
  bool m_bSeries = false;
  std::vector<int> m_SeriesIds;
};

// Opens the window modally: mode 0 a new entry, else viewing; `row` the row
// to select (from 0); `game` -1 for the current game.
void fnShowHiScores(int mode, int row, const std::string& message, int game);

// The series hi-score window: viewing or a new entry; `series` -1 for the
// series in progress.
void fnShowSeriesHiScores(bool viewing, int row, const std::string& message, int series);

// Asks, then switches the window off for new entries.
void fnDisableHiScoreDialog();
