#pragma once
// The one-row grid whose eight columns each take one suit: all cards lie in
// tableau pile 1, a gap between neighbours, laid eight to a row, left to
// right and then right to left. The top card of foundation 8 + c names the
// suit of column c. Two cards may change places when each then stands in a
// column of its own suit.
#include <array>
#include <vector>

inline constexpr int kSuitColumns = 8;

// A row as its codes, bottom first; 0 is a gap.
using TRowCodes = std::vector<int>;
// The suit of each column 1..8 (index 0 unused); -1 for a column whose
// foundation is empty.
using TColumnSuits = std::array<int, kSuitColumns + 1>;

// The n-th card of the row from 1, gaps not counted; 0 when there is none.
int fnRowCardAt(const TRowCodes& row, int n);
// The column 1..8 of a card of the row, -1 when it is not there.
int fnRowColumnOf(const TRowCodes& row, int card);
// Whether card b stands before card a; a card not in the row stands before
// the first place.
bool fnIsBeforeInRow(const TRowCodes& row, int a, int b);
// Whether the card and the n-th card of the row may change places.
bool fnCanSwapColumnCards(const TRowCodes& row, const TColumnSuits& suits, int card, int n);
// The row without the card and the gap beside it, so that every card behind
// it moves up one place; unchanged when the card is not in the row.
TRowCodes fnRowWithoutCard(const TRowCodes& row, int card);
