#pragma once
// From a window point to the pile and card under it, and from a card to
// where it lies. Rectangles include both edges.
#include <functional>
#include <string>

#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"

struct TPileHit {
  std::string pileName;  // empty when nothing lies there
  int card = 0;          // 0 when the pile found is empty there
  TRect rect;            // 0, 0, 0, 0 when nothing was found
};

// Whether a window point of a tilted foundation's bounding box shows bare
// table. The window installs a test that compares the window's pixel with
// the background; the default says no, so the foundation is named.
using TBareTableTest = std::function<bool(int x, int y)>;
void fnSetBareTableTest(TBareTableTest test);

TPileHit fnPileAtPoint(int x, int y, bool reportEmpty);

// The card under the point inside one tableau pile ("Fila") or reserve
// ("Appogg"): its code (0 for none); left and top of its visible place. top
// is set to 0 first; left only changes when a card is found.
int fnPileCardAtPoint(const std::string& prefix, const std::string& pileText, int pileIndex, int x, int y, int& left,
                      int& top, bool reportEmpty);

// Whether the card search of a tableau pile or reserve of this fan type
// finds cards at all; a pile of another type shows its cards but never gives
// one up to the mouse.
bool fnHitTestFindsCardsIn(int fanType, bool reserve);

// The rectangle of a card that can be seen at its place; false and an empty
// rectangle when it cannot.
bool fnFindCardRect(int code, TRect& rect);
// The same rectangle as the engine's presses take it.
TTableRect fnShownCardRect(int code);

// Top-left and angle of any card of a tableau pile, reserve or foundation,
// covered ones too. False with x = y = -1 and angle unchanged when not found.
bool fnFindCardPosition(int code, int& x, int& y, int& angle);
