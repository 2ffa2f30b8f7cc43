#include "engine/board/board_queries.h"

#include "engine/board/card_table.h"

bool fnHasEmptyTableauPile() {
  for (int index = 0; index < fnTableauPilesInUse(); ++index)
    if (fnIsPileEmpty(TableauPiles, index)) return true;
  return false;
}

bool fnAnyReserveHoldsCard() {
  for (int index = 0; index < fnReservesInUse(); ++index)
    if (!fnIsPileEmpty(ReservePiles, index)) return true;
  return false;
}

bool fnAnyFoundationHoldsCard() {
  for (int index = 0; index < fnFoundationsInUse(); ++index)
    if (!fnIsPileEmpty(FoundationPiles, index)) return true;
  return false;
}

std::vector<std::pair<int, int>> fnFoundationCardsToTurn(bool faceDown) {
  std::vector<std::pair<int, int>> cards;
  for (int index = 0; index < fnFoundationsInUse(); ++index)
    for (const int card : fnPileCodes(fnPileAt(FoundationPiles, index)))
      if (card > 0 && fnIsCardFaceDown(card) != faceDown) cards.emplace_back(index, card);
  return cards;
}

bool fnAnyTableauHoldsCard() {
  for (int index = 0; index < fnTableauPilesInUse(); ++index)
    if (!fnIsPileEmpty(TableauPiles, index)) return true;
  return false;
}

bool fnAnyCardFaceDownInPlay() {
  const auto anyDown = [](const TPileGroup& group, int count) {
    for (int index = 0; index < count; ++index)
      for (const int card : fnPileCodes(fnPileAt(group, index)))
        if (card > 0 && fnIsCardFaceDown(card)) return true;
    return false;
  };
  return anyDown(StockPiles, static_cast<int>(StockPiles.size())) || anyDown(TableauPiles, fnTableauPilesInUse()) ||
         anyDown(ReservePiles, fnReservesInUse());
}
