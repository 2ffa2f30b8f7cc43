#pragma once
// Short questions about the piles that the move rules ask again and again.
// Indexes are 0-based within their group; an index outside the group reads as
// an empty pile, so rules that address a neighbour never step outside.
#include <utility>
#include <vector>

#include "engine/board/board_piles.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"

inline const TPileString& fnPileAt(const TPileGroup& group, int index) {
  static const TPileString empty;
  return index >= 0 && static_cast<size_t>(index) < group.size() ? group[static_cast<size_t>(index)] : empty;
}
inline bool fnPileExists(const TPileGroup& group, int index) {
  return index >= 0 && static_cast<size_t>(index) < group.size();
}
inline int fnCardCountOf(const TPileGroup& group, int index) { return fnPilePositionCount(fnPileAt(group, index)); }
inline bool fnIsPileEmpty(const TPileGroup& group, int index) { return fnPileAt(group, index).empty(); }
// -1 for an empty pile.
inline int fnTopCardOf(const TPileGroup& group, int index) { return fnPileTopCode(fnPileAt(group, index)); }
inline int fnBottomCardOf(const TPileGroup& group, int index) {
  const TPileString& pile = fnPileAt(group, index);
  return pile.empty() ? -1 : fnPileCodeAt(pile, 0);
}

inline bool fnStockHasCard() { return !fnIsPileEmpty(StockPiles, kStockSlot); }
inline bool fnWasteHasCard() { return !fnIsPileEmpty(StockPiles, kWasteSlot); }
inline int fnWasteCardCount() { return fnCardCountOf(StockPiles, kWasteSlot); }

inline bool fnIsTableauLocation(TPileLocation where) { return where >= 1 && where <= kTableauCount; }
inline bool fnIsReserveLocation(TPileLocation where) { return where <= -21 && where >= -41; }
inline bool fnIsFoundationLocation(TPileLocation where) { return where <= -1 && where >= -kFoundationCount; }
// 0-based reserve index of a reserve location.
inline int fnReserveIndexOf(TPileLocation where) { return -where - 21; }

// Some tableau pile among those in use holds no card.
bool fnHasEmptyTableauPile();
bool fnAnyReserveHoldsCard();
bool fnAnyFoundationHoldsCard();
// The foundation cards not yet lying face down (or face up), foundation by
// foundation from the bottom card: (foundation index, card).
std::vector<std::pair<int, int>> fnFoundationCardsToTurn(bool faceDown);
bool fnAnyTableauHoldsCard();
// Some card of the stock, the waste, the tableau or the reserves lies face
// down, hidden from the player.
bool fnAnyCardFaceDownInPlay();
