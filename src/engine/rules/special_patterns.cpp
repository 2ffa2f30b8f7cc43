#include "engine/rules/special_patterns.h"

#include "core/card_codes.h"
#include "engine/board/board_tally.h"
#include "engine/board/card_table.h"

bool fnIsNineDownPile(const TPileString& pile) {
  constexpr int kNine = 9;
  if (fnCardCount(pile) != kNine) return false;
  for (int position = 0; position < kNine; ++position)
    if (fnCardRank(fnCodeAtPosition(pile, position)) != kNine - position) return false;
  return true;
}

int fnTwoRunLength(const TPileString& pile) {
  const int counted = fnCardCount(pile) - 1;
  if (counted < 1 || fnCardRank(fnCodeAtPosition(pile, 0)) != 2) return 0;
  int length = 1;
  while (length < counted) {
    const int below = fnCodeAtPosition(pile, length - 1);
    const int code = fnCodeAtPosition(pile, length);
    if (fnCardSuit(code) != fnCardSuit(below) || fnCardRank(code) != fnCardRank(below) + 1) break;
    ++length;
  }
  return length;
}

bool fnGridColumn(int column, std::array<int, 4>& codes) {
  for (int pile = 0; pile < 4; ++pile) {
    codes[static_cast<size_t>(pile)] = fnCodeAtPosition(fnTableauPile(pile + 1), column);
    if (codes[static_cast<size_t>(pile)] < 0) return false;
  }
  return true;
}

bool fnPlaceHolds(const TPileString& pile, const TCardPlace& place) {
  const int code = fnCodeAtPosition(pile, place.position);
  if (place.rank != 0 && fnCardRank(code) != place.rank) return false;
  return place.red ? fnIsRedCardCode(code) : fnIsBlackCardCode(code);
}

int fnFaceUpCardsOfRank(const TPileString& pile, int rank) {
  int count = 0;
  for (int position = 0; position < fnCardCount(pile); ++position) {
    const int code = fnCodeAtPosition(pile, position);
    if (code >= 1 && fnCardRank(code) == rank && !fnIsCardFaceDown(code)) ++count;
  }
  return count;
}
