#include "engine/play/turn_up.h"

#include "core/cfg_register.h"
#include "core/sounds.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"

void fnTurnCardFaceUp(int card, int pileIndex) {
  TTableView& view = fnTableView();
  const std::string name = fnTableauPileName(pileIndex + 1);
  if (MainGame.m_TutorState == 1 || MainGame.m_TutorState == 3) view.showTurnUpHint(name);
  if (MainGame.m_TutorState == 1) return;
  fnPushUndoSnapshot(true, true);
  fnSetCardFace(CardTable, card, "1");
  view.liftCard(card, true);
  fnPlayGameSound("Face_up", fnCfgFlag(m_SoundsFaceUp));
  view.showPile(name);
  view.cardCounterChanged(card, pkTableau, 1, 1);
}

bool fnAutoTurnUpCards() {
  if (fnReadCfgField(m_AutomaticFaceUp) == "N" || fnRuleParam(rpAutoTurnUp) == 0) return false;
  bool turned = false;
  for (int index = 0; index < fnTableauPilesInUse(); ++index) {
    const int top = fnTopCardOf(TableauPiles, index);
    if (top <= 0 || !fnIsCardFaceDown(top)) continue;
    const bool pushesStep = MainGame.m_TutorState != 1;
    fnTurnCardFaceUp(top, index);
    if (pushesStep) fnDropUndoSteps(1);
    turned = true;
  }
  return turned;
}
