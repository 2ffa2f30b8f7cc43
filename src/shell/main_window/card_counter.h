#pragma once
// "Card Counter": a small stay-on-top window showing every card of the game
// in a grid and where it was seen; pointing at a face-up card highlights it
// on the table, over whatever covers it, until the pointer moves on.
#include <QHash>
#include <QImage>
#include <QWidget>

#include "tutor/card_counter_grid.h"

class QAction;
class QFrame;
class QMenu;
class QPushButton;
class TCounterImage;

class TfrmCardCounter : public QWidget {
 public:
  explicit TfrmCardCounter(QWidget* owner);
  ~TfrmCardCounter() override;

  // Engine reports.
  void CardChanged(int card, int pileKind, int state, bool faceUp);
  void WasteTopChanged(int pileKind);
  void Recount();
  void RecountIfPlaying();
  void DrawBoard();

  // The menu command: shows or hides the window.
  void mnuCardCounterClick();
  void LoadOptions();
  void SaveOptions();
  void RestoreHighlightedCard();
  void imgBackMouseMove(int x, int y);

  TCardCounterGrid& grid() { return grid_; }
  QAction* mnuTableau;
  QAction* mnuStock;
  QAction* mnuInverted;
  QAction* mnuHighLight;
  QPushButton* btnOptions;
  QMenu* popCardCounter;
  int highlightedCard() const { return highlighted_; }
  const QImage& board() const { return board_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Hidden, the window only counts: its pictures are drawn when it opens.
  bool drawn() const { return isVisible() || opening_; }
  void paintBoard();
  void drawCell(int card);
  void optionsChanged();
  const QImage& picture(const QString& name);
  void placeBesideTable();

  // Each picture is decoded once.
  QHash<QString, QImage> pictures_;
  bool opening_ = false;

  TCardCounterGrid grid_;
  // Placed by the stored place or beside the table; the player's moves stay.
  bool placed_ = false;
  QImage board_;
  QImage suitPicture_;
  TCounterImage* imgBack;
  QWidget* pnlOptions;
  int highlighted_ = -1;
  int highlightX_ = 0;
  int highlightY_ = 0;
  QImage highlightSaved_;
};

// The window (created with the main window); null before.
TfrmCardCounter* fnCardCounter();
void fnCreateCardCounter(QWidget* owner);
void fnConnectCardCounter();
