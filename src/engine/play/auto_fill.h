#pragma once
// Filling empty tableau piles (and a few reserves) by the game's fill rule
// (rule parameter 25), and the fills of single special games. A fill is no
// move of its own: it belongs to the step of the move that caused it.

// True when some pile was due to be filled, even if no card was left.
bool fnAutoFillEmptyTableaus();

// Code 80, the stock click: every gap, then every short pile, from the stock.
bool fnFillTableauRowsFromStock();
// Code 14, a click on the empty stock: the piles on the right close the gaps.
void fnFillGapsFromRight();
// Code 75, after a group was removed: the piles close up to the left.
void fnCompactTableauLeft();
