#include "engine/play/click_moves.h"

#include "core/cfg_register.h"
#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/play/drop_moves.h"
#include "engine/game/end_game.h"
#include "engine/board/main_game.h"
#include "engine/rules/lift_rules.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/board/pile_names.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/special_traits.h"

bool fnMoveCardByClick(TClickKind kind, bool toReserves, const std::string& pileName, int card,
                       const TTableRect& rect) {
  if (fnIsCardFaceDown(card)) return false;
  const TLift lift = fnCanLift(pileName, card, false);
  if (kind == TClickKind::doubleClick) fnSetStateFlag(sfSkipMouseDown, true);
  if (!lift.may) return false;

  TAutoTargets targets{false, toReserves, false};
  if (kind == TClickKind::doubleClick) {
    targets.foundations = fnCfgFlag(m_DoubleClickToFoundations);
    targets.tableau = fnCfgFlag(m_DoubleClickToTableaus);
  } else if (kind == TClickKind::rightClick) {
    targets.foundations = fnCfgFlag(m_RightClickToFoundations);
    targets.tableau = fnCfgFlag(m_RightClickToTableaus);
  }
  if (MainGame.m_TutorState == kTutorHint || MainGame.m_TutorState == kTutorDemo || fnRuleParam(rpClickToMove) == 1) {
    targets.foundations = true;
    targets.tableau = true;
  }
  bool moved = false;
  if (targets.foundations || targets.tableau) moved = fnAutoMoveCard(card, rect, targets, false, lift.alone, true);
  fnEndGameIfOver();
  return moved;
}

bool fnRightClickMove(const std::string& pileName, int card, const TTableRect& rect) {
  if (!fnCfgFlag(m_RightClickToFoundations) && !fnCfgFlag(m_RightClickToTableaus)) return false;
  return fnMoveCardByClick(TClickKind::rightClick, true, pileName, card, rect);
}

bool fnDoubleClickMove(bool onDoubleClick) {
  const TPointHit hit = fnPileGeometry().pileAtPoint(MainGame.m_MouseDownX, MainGame.m_MouseDownY);
  if (onDoubleClick && hit.pileName == kStockName) {
    // A double click on the stock is two clicks on it.
    fnSetStateFlag(sfSkipMouseDown, false);
    return false;
  }
  if (!fnCfgFlag(m_DoubleClickToFoundations) && !fnCfgFlag(m_DoubleClickToTableaus)) return false;
  return fnMoveCardByClick(TClickKind::doubleClick, true, hit.pileName, hit.card, hit.rect);
}
