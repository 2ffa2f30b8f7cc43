#include "engine/board/board_queries.h"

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

bool fnAnyTableauHoldsCard() {
  for (int index = 0; index < fnTableauPilesInUse(); ++index)
    if (!fnIsPileEmpty(TableauPiles, index)) return true;
  return false;
}
