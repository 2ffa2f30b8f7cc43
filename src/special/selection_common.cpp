/*
 * Carries out the steps that selection presses have in common: building the answer, taking a
 * refused card out of the selection in foundation pile 0, and removing a complete group. Group
 * removal and stock actions both run through fnDoPileAction and then end the game if the won flag
 * is set.
 */
#include "special/selection_common.h"

#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/play/pile_action.h"
#include "engine/ports/table_view.h"
#include "special/selection_rules.h"

TSpecialPressAnswer fnPressEnds() {
  TSpecialPressAnswer answer;
  answer.taken = true;
  return answer;
}

TSpecialPressAnswer fnRefuseCard(int card) {
  fnFindCardInPile(FoundationPiles, 0, card, fmDelete);
  TSpecialPressAnswer answer = fnPressEnds();
  answer.beep = true;
  return answer;
}

void fnMarkCard(int card) { fnTableView().markCard(card); }

bool fnRemoveSelectedGroup(bool refill) {
  bool moved = fnDoPileAction(0, "Selezionate_Dest");
  // The action stands left of the || so that the refill runs even when the removal has already
  // reported a change.
  if (refill) moved = fnDoPileAction(0, "Selezionate_Fila") || moved;
  if (fnGetStateFlag(sfGameWon)) fnEndGame();
  return moved;
}

bool fnCompleteGroupLeaves(const std::function<bool()>& remove) {
  const int16_t state = MainGame.m_TutorState;
  if (state != kTutorHint && state != kTutorDemo) return remove();
  if (!fnTableView().showGroupHint(fnSelectedCards())) return false;
  return state == kTutorDemo ? remove() : true;
}

TSpecialPressAnswer fnSelectionStockAction(int card, const char* action) {
  TSpecialPressAnswer answer = fnPressEnds();
  answer.result = fnDoPileAction(static_cast<int16_t>(card), action);
  if (fnGetStateFlag(sfGameWon)) fnEndGame();
  return answer;
}
