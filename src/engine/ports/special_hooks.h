#pragma once
// What the engine asks of the special games (selection and pairing, memory,
// grid, row, jump, arithmetic ...). The special-game code installs its routines
// at start-up; the default answers as a game without special mechanics.
// Add a method here when the engine needs a new question or follow-up.
#include <string>
#include <vector>

#include "engine/board/card_metrics.h"

// A press on the table that a special game may take as its own: the pile and
// card under the pointer as the hit test found them.
struct TSpecialPress {
  std::string pileName;  // empty on bare table
  int card = 0;          // 0 when no card was hit
  bool left = true;      // false: another button
  TTableRect rect{};     // the card's rectangle, window coordinates
  int x = 0, y = 0;      // the press point
};

// What the game made of the press.
struct TSpecialPressAnswer {
  bool taken = false;   // the game decided; false: the press goes on as in an ordinary game
  bool goesOn = false;  // the generic pick-up goes on with the lift flags below
  bool mayLift = false;
  bool liftAlone = false;
  bool result = false;   // a move or a deal was made, or a playable card found
  bool discard = false;  // the lifted card flies to the discard pile at once
  bool beep = false;     // refused with a beep
};

class TSpecialGameHooks {
 public:
  virtual ~TSpecialGameHooks() = default;

  // --- Move legality: the layouts of the special build, pick-up and drop
  // rules. Cells are 0-based tableau indexes; a location is a TPileLocation.
  // Without the special games every placement question answers no and every
  // "is the card free" question yes. Only isNextToLastPlaced writes (the cell
  // it admits, into MainGame.m_PileDirs1).
  virtual bool canPlaceByRowNeighbour(int card, int foundation, bool startRank) { return false; }
  virtual bool canPlaceOnEmptyRowCell(int card, int cell, int openingRank) { return false; }
  virtual bool isFoundationPairColourOk(int foundation, int card) { return false; }
  virtual bool canPlaceCourtCard(int card, int top, int foundation) { return false; }
  virtual bool isEmptyTableauFromOutside(int card, int cell) { return false; }
  virtual bool areReservesEmptyAfter(int reserve) { return true; }
  virtual bool isNextToLastPlaced(int cell) { return false; }
  virtual bool isInGridLine(int outerPile, int cell) { return false; }
  virtual bool isGridLineOpen(int cell) { return false; }
  virtual int pileDirection(int index) { return 0; }
  // A card code, or -(cell + 1) for the empty cell itself.
  virtual bool isRowPileUncovered(int cardOrCell) { return true; }
  virtual bool isPileBelow(int cardA, int cardB) { return false; }
  virtual bool isBlockFreeLeft(int location) { return false; }
  virtual bool isBlockFreeRight(int location) { return false; }
  virtual bool isOuterPileGroup(int cell) { return false; }
  // cellA may be a foundation location (-1 to -20).
  virtual bool isNeighbourCell12(int cellA, int cellB) { return false; }
  virtual int locateGridCard(int card) { return -1; }
  virtual bool isRowEndOrExposed(int cell) { return false; }
  virtual bool isOnLine12(int line, int cell) { return false; }
  virtual bool isAdjacentCell12(int cellA, int cellB) { return false; }
  virtual bool canBuildByReferenceRow(int cell, int card) { return false; }
  virtual bool isUncoveredInRowsOf8(int card) { return true; }
  virtual bool isGridNeighbour5(int cellA, int cellB) { return false; }
  virtual bool isAllowedWasteTarget(bool byWasteCount, int pileIndex) { return false; }
  // from is a location (1-based cell), to a cell; jumped receives the cell
  // jumped over, -1 when none.
  virtual bool findJumpedCell(int from, int to, int& jumped) {
    jumped = -1;
    return false;
  }
  virtual bool findJumpedCellDiamond(int from, int to, int& jumped) {
    jumped = -1;
    return false;
  }
  // Code 23: the current group of twenty stock cards is used up.
  virtual bool isDealGroupDone() { return true; }
  // The grid and row games carry a drop out themselves (slot from 1).
  virtual bool moveInRowGrid(int card, int pileIndex, int slot) { return false; }
  virtual bool moveIntoGap(int card, int pileIndex, int slot) { return false; }

  // Win check and score.
  virtual bool isTopSumNinetyOne() { return false; }
  virtual int countGridRuns() { return 0; }
  virtual int countForgetMeNotMatches() { return 0; }
  // Length of the Ace-upward run in reserve 1.
  virtual int sequenceLength() { return 0; }
  // The three checks set score to their own value for a win, -52 otherwise.
  virtual bool checkGroupSums(int& score) {
    score = -52;
    return false;
  }
  virtual bool checkFiveFoundationSum(int& score) {
    score = -52;
    return false;
  }
  virtual bool checkMagicSquare(int& score) {
    score = -52;
    return false;
  }
  virtual int scoreTableauCards() { return -104; }
  // Group: card codes of `width` characters each (3 or 4).
  virtual int tenCountPartialScore(const std::string& group, int width) { return 0; }
  virtual void drawFoundationNextCards() {}
  // The captions and marks the game writes on the table: the end of every
  // drawing of the table, a part drawn again as well as the whole.
  virtual void drawTableIndicators() {}
  // The end of every full repaint: the panels the game keeps beside its table.
  virtual void placeTablePanels() {}
  virtual void drawNextRankCaption() {}
  virtual void drawJokerValues() {}
  virtual void drawTenCountHint() {}

  // Game start.
  // Code 76: the cribbage score panel goes away.
  virtual void hideCribbagePanel() {}
  // Games played by drag and drop only switch point-and-click off.
  virtual void forceDragModeForGame() {}
  // The dealt board's own follow-up: a numbered pile that shows its own
  // number plays on, as after a move.
  virtual void playOnDealtBoard() {}

  // --- Presses on the table before any drag.
  // A press on a tableau card (and the waste card of the games that select
  // it) in a game whose press is its own.
  virtual TSpecialPressAnswer pressCard(const TSpecialPress& press) { return {}; }
  // Every press of a game that keeps a selection under rule parameter 41.
  virtual TSpecialPressAnswer pressSelection(const TSpecialPress& press) { return {}; }

  // --- Follow-ups the action executor runs after a move in the special
  // games. Pile arguments are 0-based indexes of their group; a location is
  // a TPileLocation. Without the special games they do nothing.
  // Fan type 12: the tableau gaps go once the stock is empty.
  virtual void stripGapsWhenStockEmpty() {}
  virtual void drawFoundationSuits(int foundation) {}
  // Code 97: the row card of a foundation move leaves its place.
  virtual void moveRowCard(int card, const std::vector<int>& workList) {}
  virtual void discardFourOfRank(int pile) {}
  virtual void fillFirstRowFromPiles() {}
  virtual void jumpMove(int fromLocation, int toPile) {}
  virtual void swapCardsByRule(int card, int pile) {}
  virtual void checkForgetMeNotDone() {}
  virtual void moveTopCardToBottom(int pile) {}
  virtual void drawPileCardCounts() {}
  virtual void removeFourOfAKind() {}
  virtual void discardCoveredCard(int pile) {}
  // Tableau pile or reserve (the executor says which by the group it moved to).
  virtual void removeTopPairsThirteen(int pile) {}
  virtual void checkTopPairMatch(int pile) {}
  virtual void evaluateOperators() {}
  virtual void moveCardFromUnderTop(int fromPile, int toPile) {}
  virtual void collectRankCircle() {}
  virtual void discardMatchingPiles() {}
  virtual void collapseGridColumns() {}
  virtual void drawPokerSquareScore(int mode, int card) {}
  virtual void scoreCribbageSquare() {}
  virtual void moveCourtCardToFoundation(int card) {}
  virtual void finishCribbageRound() {}
  virtual void removeGridRun() {}
  // Stock presses that are the game's own: the next cribbage round, the
  // stock dealt to the foundations and piles. True when something moved.
  virtual bool cribbageStockClick() { return false; }
  virtual bool dealStockToFoundations() { return false; }
  // Ctrl+press: pile 3 + index turns over with its building direction.
  virtual bool reversePileOrder(int index) { return false; }
  // Undo or redo carries a step's mark across: the game's own marks.
  virtual void carryStepMark(int mark) {}
  // Code 49: every tableau pile but the last holds a card.
  virtual bool checkFoundationsFull() { return true; }
  // Code 60: whether the stock may be clicked now.
  virtual bool checkSecondRowFilled() { return true; }
  // Code 47: the row of the emptied pile now has cards in exactly one pile.
  virtual bool closeRowGap(int pile) { return false; }
  virtual void slideRowPiles(int pile) {}
  // Fan type 8: cards left the one-row tableau; every card whose place
  // changed since `before` is seen moving to its new place.
  virtual void closeSingleRowGap(const TRowPlaces& before) {}

  // --- Drops, automatic moves and the end of a game.
  // Grid games: every pile below tableau pile `pile` in its column is empty.
  virtual bool isColumnBelowEmpty(int pile) { return true; }
  // Code 23: the count of cards left in the current group, under the stock.
  virtual void drawStockCounter() {}
  // Memory games (36 to 39): their result window.
  virtual void showMemoryGameEnd(bool won) {}
  // Code 108: mode 2 hides the operator boxes.
  virtual void placeOperatorBoxes(int mode) {}
};

// Installs hooks (nullptr puts the defaults back). Not owned.
void fnSetSpecialGameHooks(TSpecialGameHooks* hooks);
TSpecialGameHooks& fnSpecialGames();
