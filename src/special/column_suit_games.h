#pragma once
// The row whose columns each take one suit, on the table.

// Exchanges the card with the n-th card of the row (from 1, gaps not counted)
// when each then stands in a column of its suit; both are then offered to
// their foundations. One move and one undo step; false when refused.
bool fnSwapColumnCards(int card, int n);
