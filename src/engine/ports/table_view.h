#pragma once
// What the engine asks of the table on screen. The render layer installs the
// windowed implementation; the default draws nothing, so the engine runs
// headless (tests, tools) unchanged. Add a method here when the engine needs
// a new kind of drawing; keep the names about what the engine asks.
#include <string>
#include <vector>

#include "engine/board/card_metrics.h"
#include "engine/ports/tutor_port.h"

class TTableView {
 public:
  virtual ~TTableView() = default;
  // Paints every pile of a game in progress (with the deal flights when animate).
  virtual void drawTable(bool animate) {}
  // Copies the off-screen table onto the window.
  virtual void copyBufferToForm() {}
  // Draws every card of a tableau pile or reserve, or the top card of a foundation.
  virtual void redrawPile(const std::string& pileName) {}
  // Tableau pile pileNumber (from 1) changed in place: erase its column and draw it anew.
  virtual void redrawTableauPile(int pileNumber) {}
  // Draws a pile's top card or its empty mark with the depth look.
  virtual void drawPileByName(const std::string& pileName, int pileIndex) {}
  // Redraws the whole table from the board (after undo, redo, a redeal).
  virtual void repaintTable() {}
  virtual void highlightFoundations(int foundationIndex) {}
  virtual void showSelectedCards() {}
  virtual void clearCardSelection() {}
  // Pairing games: a card's picture turns inverted, or back when it was.
  virtual void markCard(int card) {}
  // Memory games: every foundation card turns face down, one after another
  // with a short wait before each, or face up all at once.
  virtual void turnFoundationCards(bool faceDown);

  // Table drawing.
  // The empty-pile mark of a pile kind at a window place (kinds 1-7 of the marks).
  virtual void drawEmptyPile(int kind, int x, int y, int pileIndex, int angle) {}
  // The stack-depth edges of stock slot (group 0) or foundation (group 5) index
  // for a pile string of pileLength characters.
  virtual void applyStockDepth(int group, int index, int pileLength) {}

  // Score and win check.
  // Marks the columns of tableau piles 1 to 4 whose ranks total 30.
  virtual void drawColumnSums() {}
  // Paints the chosen background over the whole off-screen table.
  virtual void paintChosenBackground() {}

  // Undo and redo.
  // The system's beep: a command was refused.
  virtual void beep() {}
  // The hourglass while busy; false puts the previous cursor back.
  virtual void showBusyCursor(bool busy) {}
  // The moves label shows this count, repainted at once.
  virtual void showMoveCount(int moves) {}
  // A step went onto or off the undo or redo history (a card turned up
  // counts no move but may be taken back).
  virtual void historyChanged() {}
  // Forgets the hints shown; unless all, the last one is kept outside the demonstration.
  virtual void resetHintHistory(bool all) { fnTutorPort().resetHintHistory(all); }
  // Recounts the card counter when its window is visible.
  virtual void recountCardCounter() {}

  // Table preparation and game start.
  // Card set of the register's size letter and its CardWidth and CardHeight;
  // the default sets only the two metrics.
  virtual void loadCardSet();
  // Scrolls the table to the top and hides its scroll bar.
  virtual void hideBoardScrollBar() {}
  // The table as a fresh start has it before its first game: as large as
  // the window, unscrolled, nothing of an earlier game drawn or sized on it.
  virtual void startFreshTable() {}
  // Draws the empty board of the card counter when its window is visible.
  virtual void drawCardCounterBoard() {}
  // Processes window messages until the drawing of the table is done.
  virtual void waitUntilTableDrawn() {}

  // Action executor, stock, deals and redeals. Piles are named as the engine
  // names them ("Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Dest"/"Fila"/"Appogg"
  // and the number). Flights and lifts come before the board changes, the
  // other calls after it.
  // The pile changed: draw it anew (top card, depth edges, corners, empty mark).
  virtual void showPile(const std::string& pileName) {}
  // Ends a drop: the held picture settles on the top card of the pile.
  virtual void placeDragImage(const std::string& pileName) {}
  // A card flies from where it lay (fromPile) to the top of toPile, its back
  // shown when showBack.
  virtual void flyCard(int card, const std::string& fromPile, const std::string& toPile, bool showBack) {}
  // A card flies between two places of the table (a row closing up, two
  // cards changing places) and stays drawn at the new one; clearFrom: its
  // old place shows the bare table first.
  virtual void flyCardBetweenPlaces(int card, const TTablePoint& from, const TTablePoint& to, bool clearFrom) {}
  // Erases a card (and unless onlyThisCard the cards above it) from its pile's picture.
  virtual void liftCard(int card, bool onlyThisCard) {}
  // The short jump of a card on its pile (joker substitution, rotating redeal).
  virtual void bounceCard(int card, const std::string& pileName) {}
  // The pressed (or released) look of the stock or the empty waste.
  virtual void showStockPressed(bool pressed) {}
  // The turn-up hint on a tableau pile's top card.
  virtual void showTurnUpHint(const std::string& pileName) { fnTutorPort().showTurnUpHint(pileName); }
  // The stock hint at a stock-group slot (demonstration caption or hint arrow).
  virtual void showStockHint(int slot) { fnTutorPort().showStockHint(slot); }
  // The card counter window, when it is visible: a card left (inOut 0) or
  // reached (1) a pile kind; a full recount is recountCardCounter.
  virtual void cardCounterChanged(int card, int kind, int inOut, int mode) {}
  virtual void wasteTopChanged(int kind) {}
  // Cards were placed on the pile: the table may need to scroll further.
  virtual void extendScrollRange(const std::string& pileName) {}
  // Lays the main window out again (a row of cards changed its length).
  virtual void relayoutMainWindow() {}

  // Drops, automatic moves, fills and turn-up. The held cards are described
  // by the drag state of card_metrics.h.
  virtual void setDragRects(const TTableRect& rect) {}
  // Draws the held card (or run) into the drag image.
  virtual void drawDragImage() {}
  // Lifts the drag image by the shadow, as a press does.
  virtual void liftDragImage() {}
  // Point-and-click: the selection mark at rect goes.
  virtual void clearSelectionMark(const TTableRect& rect) {}
  // The held cards fly from DragRect onto the pile's top card, or onto the
  // place of its next card when nextPlace.
  virtual void flyHeldCards(int card, const std::string& pileName, bool nextPlace) {}
  // A refused drop: the held cards go back where they came from.
  virtual void returnDraggedCards(int card) {}
  virtual void playWinningAnimation() {}

  // Hints and the demonstration go to the tutor (tutor_port.h). kind 3 is
  // the waste here. Answers whether the hint was shown.
  virtual bool showMoveHint(int card, int kind, int index, const TTableRect& dragged, const TTableRect& target) {
    return fnTutorPort().showMoveHint(card, kind, index, dragged, target);
  }
  virtual bool showGroupHint(const std::vector<int>& cards) { return fnTutorPort().showGroupHint(cards); }
  // After a hint only its last target is allowed for the hinted card.
  virtual bool isHintTargetAllowed(int card, int kind, int index) {
    return fnTutorPort().isHintTargetAllowed(card, kind, index);
  }
};

// Installs a view (nullptr puts the headless one back). Not owned.
void fnSetTableView(TTableView* view);
TTableView& fnTableView();
