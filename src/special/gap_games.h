#pragma once
// The gap games on the table: the rows of the tableau as a grid, a card
// moved into a gap by a drop or a right click, and the chain game's runs.
#include "special/gap_rules.h"

// Tableau piles 1 to rule parameter 383, one row each.
TGapGrid fnTableauGrid();
// Moves the card into the gap at the place when the game's rule lets it:
// one move and one undo step. animate: a right click flies the card.
bool fnMoveIntoGap(int card, TGridPlace gap, bool animate);
// A right click: the card goes into the first gap that takes it.
bool fnCanFillGap(int card);
// The games register their presses (once at start-up).
void fnRegisterGapGames();
