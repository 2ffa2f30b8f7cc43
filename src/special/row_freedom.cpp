// The games whose tableau cards may be lifted only where the layout frees
// them: rows of eight piles under a row of eight reserves (53), and a row
// of eight piles that only receives cards (54).
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/pile_names.h"
#include "special/special_codes.h"
#include "special/row_freedom.h"

namespace {
constexpr int kRowLength = 8;
constexpr int kRowPiles = 40;
constexpr int kFirstFixedPile = 9, kLastFixedPile = 16;

bool tableauEmpty(int pileNumber) { return fnIsPileEmpty(TableauPiles, pileNumber - 1); }

TSpecialPressAnswer liftWhen(bool free) {
  TSpecialPressAnswer answer;
  answer.taken = true;
  answer.goesOn = answer.mayLift = answer.liftAlone = free;
  return answer;
}

int pressedPile(const TSpecialPress& press) {
  return press.card > 0 ? fnPileNumberOfName(press.pileName, kTableauPrefix, kRowPiles) : 0;
}

TSpecialPressAnswer rowsUnderReservesPress(const TSpecialPress& press) {
  const int n = pressedPile(press);
  if (n == 0) return {};
  return liftWhen(fnIsRowsOfEightPileFree(n));
}

TSpecialPressAnswer receivingRowPress(const TSpecialPress& press) {
  const int n = pressedPile(press);
  if (n == 0) return {};
  return liftWhen(n < kFirstFixedPile || n > kLastFixedPile);
}
}  // namespace

bool fnIsRowsOfEightPileFree(int pileNumber) {
  if (pileNumber > kRowPiles - kRowLength) return true;
  const bool belowEmpty = tableauEmpty(pileNumber + kRowLength);
  if (pileNumber <= kRowLength) return belowEmpty || fnIsPileEmpty(ReservePiles, pileNumber - 1);
  return belowEmpty || tableauEmpty(pileNumber - kRowLength);
}

void fnRegisterRowFreedomGames() {
  fnRegisterSpecialCodes({53}, {.cardPress = rowsUnderReservesPress});
  fnRegisterSpecialCodes({54}, {.cardPress = receivingRowPress});
}
