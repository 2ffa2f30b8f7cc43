// The jump games: a card jumps over its neighbour into an empty cell two
// steps away, and the card jumped over goes to the discard pile as part of
// the same move.
#include "engine/board/board_queries.h"
#include "engine/board/pile_names.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/play/pile_action.h"
#include "engine/ports/table_view.h"
#include "engine/rules/special_traits.h"
#include "special/folded_steps.h"
#include "special/special_games.h"

void TSpecialGames::jumpMove(int fromLocation, int toPile) {
  int over = -1;
  const bool found = fnSpecialFamily() == sgfJump ? findJumpedCellDiamond(fromLocation, toPile, over)
                                                  : findJumpedCell(fromLocation, toPile, over);
  if (!found || fnIsPileEmpty(TableauPiles, over)) return;
  const int card = fnTopCardOf(TableauPiles, over);
  TTableView& view = fnTableView();
  view.liftCard(card, true);
  view.flyCard(card, fnTableauPileName(over + 1), kDiscardName, false);
  TFoldedSteps steps;
  if (!fnDoSingleCardAction(static_cast<int16_t>(card), "Waste")) return;
  steps.fold();
  // The win is the score reaching its target, so the score goes first.
  fnUpdateScore();
  fnRefreshWonFlag();
}
