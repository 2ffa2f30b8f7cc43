// The numbered-pile games are played by lifting the face-up top card of a
// pile and dropping it on the pile of its number: no other card moves.
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "special/special_codes.h"

namespace {

TSpecialPressAnswer topCardPress(const TSpecialPress& press) {
  const int pile = press.card > 0 ? fnPileNumberOfName(press.pileName, kTableauPrefix, kTableauCount) : 0;
  if (pile == 0) return {};
  TSpecialPressAnswer answer;
  answer.taken = true;
  const bool free = fnTopCardOf(TableauPiles, pile - 1) == press.card && !fnIsCardFaceDown(press.card);
  answer.goesOn = answer.mayLift = answer.liftAlone = free;
  return answer;
}

}  // namespace

void fnRegisterClockGames() { fnRegisterSpecialCodes({40, 100}, {.cardPress = topCardPress}); }
