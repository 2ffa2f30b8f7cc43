#include "engine/board/board_tally.h"

#include <algorithm>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/pile_string.h"

namespace {
const TPileString kNoPile;

const TPileString& pileOf(const TPileGroup& group, int number) {
  if (number < 1 || static_cast<size_t>(number) > group.size()) return kNoPile;
  return group[static_cast<size_t>(number - 1)];
}
}  // namespace

std::span<const TPileString> fnPileRange(const TPileGroup& group, int first, int last) {
  const int size = static_cast<int>(group.size());
  const int from = std::clamp(first, 1, size + 1) - 1;
  const int to = std::clamp(last, from, size);
  return std::span<const TPileString>(group).subspan(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

std::span<const TPileString> fnTableauOfGame() { return fnPileRange(TableauPiles, 1, fnTableauPilesInUse()); }
std::span<const TPileString> fnFoundationsOfGame() { return fnPileRange(FoundationPiles, 1, fnFoundationsInUse()); }
std::span<const TPileString> fnReservesOfGame() { return fnPileRange(ReservePiles, 1, fnReservesInUse()); }

const TPileString& fnTableauPile(int number) { return pileOf(TableauPiles, number); }
const TPileString& fnFoundationPile(int number) { return pileOf(FoundationPiles, number); }

int fnCardCount(const TPileString& pile) { return fnPilePositionCount(pile); }

int fnCardCount(std::span<const TPileString> piles) {
  int count = 0;
  for (const auto& pile : piles) count += fnCardCount(pile);
  return count;
}

int fnCardsBesideGaps(const TPileString& pile) {
  int count = 0;
  for (int position = 0; position < fnCardCount(pile); ++position)
    if (fnCodeAtPosition(pile, position) != kNoCard) ++count;
  return count;
}

bool fnHoldsOnlyGaps(const TPileString& pile) { return fnCardsBesideGaps(pile) == 0; }

bool fnAllEmpty(std::span<const TPileString> piles) {
  return std::all_of(piles.begin(), piles.end(), [](const TPileString& pile) { return pile.empty(); });
}

int fnStockCount() { return fnCardCount(StockPiles[kStockSlot]); }
int fnWasteCount() { return fnCardCount(StockPiles[kWasteSlot]); }
int fnDiscardCount() { return fnCardCount(StockPiles[kDiscardSlot]); }

int fnCodeAtPosition(const TPileString& pile, int position) {
  if (position < 0 || position >= fnCardCount(pile)) return -1;
  return fnPileCodeAt(pile, static_cast<size_t>(position) * kCodeWidth);
}

bool fnIsRedCardCode(int code) { return code >= 1 && code < kFirstJoker && fnIsRedCard(code); }
bool fnIsBlackCardCode(int code) { return code >= 1 && code < kFirstJoker && !fnIsRedCard(code); }
