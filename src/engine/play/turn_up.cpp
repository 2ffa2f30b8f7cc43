#include "engine/play/turn_up.h"

#include "core/cfg_register.h"
#include "core/sounds.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"
#include "engine/rules/lift_rules.h"

namespace {

void turnUp(int card, const std::string& name, int kind) {
  TTableView& view = fnTableView();
  if (MainGame.m_TutorState == kTutorHint || MainGame.m_TutorState == kTutorDemo) view.showTurnUpHint(name);
  if (MainGame.m_TutorState == kTutorHint) return;
  fnPushUndoSnapshot(true, true);
  fnSetCardFace(CardTable, card, "1");
  view.liftCard(card, true);
  fnPlayGameSound("Face_up", fnCfgFlag(m_SoundsFaceUp));
  view.showPile(name);
  view.cardCounterChanged(card, kind, 1, 1);
}
}  // namespace

void fnTurnCardFaceUp(int card, int pileIndex) { turnUp(card, fnTableauPileName(pileIndex + 1), pkTableau); }

bool fnMayTurnUpReserveCard(int card) {
  return fnRuleParam(rpReserveShape) == rsTurnsUp && card > 0 && fnIsCardFaceDown(card) && !fnStockHasCard();
}

bool fnTurnUpReserveCard(int card, int reserveIndex) {
  if (!fnMayTurnUpReserveCard(card)) return false;
  turnUp(card, fnReservePileName(reserveIndex + 1), pkReserve);
  return true;
}

bool fnAutoTurnUpCards() {
  if (fnReadCfgField(m_AutomaticFaceUp) == "N" || fnRuleParam(rpAutoTurnUp) == 0) return false;
  bool turned = false;
  for (int index = 0; index < fnTableauPilesInUse(); ++index) {
    const int top = fnTopCardOf(TableauPiles, index);
    if (top <= 0 || !fnIsCardFaceDown(top)) continue;
    const bool pushesStep = MainGame.m_TutorState != kTutorHint;
    fnTurnCardFaceUp(top, index);
    if (pushesStep) fnDropUndoSteps(1);
    turned = true;
  }
  return turned;
}
