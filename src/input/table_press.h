#pragma once
// A mouse button going down on the table: the pile and card under the
// pointer decide, in a fixed order, whether the press shows the popup menu,
// moves a card by a right click or a click-to-move, counts a point-and-click,
// presses the stock, turns a card up, peeks at a covered card, or picks up a
// card or a run for a drag. The release and the mouse moves go on from the
// drag state it leaves (table_drag.h).

enum class TMouseButton { left, right, middle };

// Which rule decided the press.
enum class TPressRow {
  noGame,              // no game in progress: nothing happens
  popupMenu,           // the table's popup menu
  cardHeld,            // a card is held already: ignored
  afterDoubleClick,    // the press a moving double click leaves behind
  rightClickMove,      // a right press moves the card by the preferences
  reverseBuildOrder,   // Ctrl on a pile whose building order can turn
  clickToMove,         // the game moves every pressed card itself
  pointAndClickCount,  // a second point-and-click press elsewhere
  selection,           // a pairing game's selection
  specialGame,         // a game's own press (nothing where the game has none yet)
  turnUp,              // a face-down top card turned face up
  peek,                // a covered card shown whole until the release
  silent,              // another button: nothing
  beep,                // another button, refused with a beep
  stock,               // a stock press
  waste,               // a press on the empty waste
  secondWaste,         // a press on the second waste slot
  pickUp,              // a card or run picked up (or selected in point-and-click)
  nothing,             // no rule lifts the card
};

struct TPressOutcome {
  TPressRow row = TPressRow::nothing;
  // The press made a move or a deal (the demonstration asks this).
  bool result = false;
};

TPressOutcome fnTableMouseDown(TMouseButton button, bool ctrl, int x, int y);

// Where the last peek showed a covered card (0, 0 before the first).
extern int PeekCardX;
extern int PeekCardY;
