#pragma once
// Piles 3 to 10 of the game whose piles each build up or down: the player
// turns a pile over once the stock is gone, and its direction with it.
// Indexes are from 0 for pile 3.

// 1 descending, 2 ascending.
int fnGetPileDirection(int index);
void fnFlipPileDirection(int index);
// The cards of the pile in reverse order and its direction flipped, as one
// undo step; false while the stock holds cards or the pile is empty.
bool fnReversePileOrder(int index);

// The undo mark of a step that turned pile `index` over, and the index a
// mark stands for (-1 for any other mark).
int fnReversedPileMark(int index);
int fnPileOfReversedMark(int mark);
