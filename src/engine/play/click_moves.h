#pragma once
// Sending a card to a good place by a click: a double click, a right click,
// or a plain click in click-to-move games. The hint and the demonstration
// use the same route with every target group.
#include <string>

#include "engine/board/card_metrics.h"

enum class TClickKind { doubleClick, rightClick, leftClick };

// pileName and card: the pile and card under the click, rect the card's
// rectangle. The card moves only where a press could lift it (fnCanLift),
// with the cards above it when the press would take them too. A game the
// move won (or the score lost) ends.
bool fnMoveCardByClick(TClickKind kind, bool toReserves, const std::string& pileName, int card, const TTableRect& rect);
bool fnRightClickMove(const std::string& pileName, int card, const TTableRect& rect);
// The pile and card under the last mouse-down point.
bool fnDoubleClickMove(bool onDoubleClick);
