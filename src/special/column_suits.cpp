/*
 * Numbers the real cards of a row, skipping gaps, and derives from that number the column a card
 * stands in. The exchange test looks up both cards' columns and compares each suit with the other
 * card's column. It all works on the row passed in: removal returns a new row and leaves the table
 * to the caller.
 */
#include "special/column_suits.h"

#include <algorithm>
#include <cstddef>

#include "core/card_codes.h"

namespace {
// The card's number in the row from 1, gaps not counted; 0 when absent.
int ordinalOf(const TRowCodes& row, int card) {
  int n = 0;
  for (const int code : row) {
    if (code <= 0) continue;
    ++n;
    if (code == card) return n;
  }
  return 0;
}
}  // namespace

int fnRowCardAt(const TRowCodes& row, int n) {
  if (n < 1) return 0;
  for (const int code : row)
    if (code > 0 && --n == 0) return code;
  return 0;
}

int fnRowColumnOf(const TRowCodes& row, int card) {
  const int n = ordinalOf(row, card);
  if (n == 0) return -1;
  const int k = n - 1;
  const int column = k % kSuitColumns + 1;
  // Every second line of eight runs backwards: the 8th card (k = 7) gives column 8, and the 9th (k
  // = 8) gives 9 - 1 = 8 as well.
  return (k / kSuitColumns) % 2 == 0 ? column : kSuitColumns + 1 - column;
}

bool fnIsBeforeInRow(const TRowCodes& row, int a, int b) { return ordinalOf(row, b) < ordinalOf(row, a); }

bool fnCanSwapColumnCards(const TRowCodes& row, const TColumnSuits& suits, int card, int n) {
  const int other = fnRowCardAt(row, n);
  if (other <= 0 || other == card) return false;
  const int cardColumn = fnRowColumnOf(row, card);
  const int otherColumn = fnRowColumnOf(row, other);
  if (cardColumn < 1 || otherColumn < 1) return false;
  return suits[static_cast<size_t>(otherColumn)] == fnCardSuit(card) &&
         suits[static_cast<size_t>(cardColumn)] == fnCardSuit(other);
}

// From {5, 0, 9, 0, 12}, taking 9 leaves {5, 0, 12} and taking 5 leaves {9, 0, 12}.
TRowCodes fnRowWithoutCard(const TRowCodes& row, int card) {
  const auto at = std::find(row.begin(), row.end(), card);
  if (card <= 0 || at == row.end()) return row;
  TRowCodes rest = row;
  auto from = rest.begin() + (at - row.begin());
  auto to = from + 1;
  // The gap before the card goes with it; the first card takes the one after.
  if (from != rest.begin() && *(from - 1) == 0) --from;
  else if (to != rest.end() && *to == 0) ++to;
  rest.erase(from, to);
  return rest;
}
