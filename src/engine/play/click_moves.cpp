#include "engine/play/click_moves.h"

#include "core/cfg_register.h"
#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/play/drop_moves.h"
#include "engine/game/end_game.h"
#include "engine/board/main_game.h"
#include "engine/rules/pick_up.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/board/pile_names.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/special_traits.h"

namespace {

bool gridGame() { return fnRuleParam(rpGridRows) > 0 && fnRuleParam(rpGridColumns) > 0; }

// Whether the card may move at all, and whether alone.
bool mayMove(const std::string& pileName, int card, bool checkPickUp, bool& oneCard) {
  oneCard = true;
  if (const int f = fnPileNumberOfName(pileName, kFoundationPrefix, kFoundationCount)) {
    const int rule = fnRuleParam(rpFoundationTakeBack);
    return rule == 1 || (rule == 2 && fnCardCountOf(FoundationPiles, f - 1) > 1);
  }
  if (pileName == kWasteName) return true;
  if (const int t = fnPileNumberOfName(pileName, kTableauPrefix, kTableauCount)) {
    if (fnSpecialHas(hkRowCardMoves)) checkPickUp = false;
    if (fnRuleParam(rpPickUpRule) == 0) return false;
    bool may = true;
    if (checkPickUp && !MainGame.IsTopOfTableau(card)) {
      may = fnCanPickUp(card, false);
      oneCard = fnRuleParam(rpTableauFanType) == 12;
    }
    return may && (!gridGame() || fnSpecialGames().isColumnBelowEmpty(t - 1));
  }
  if (fnPileNumberOfName(pileName, kReservePrefix, kReserveCount))
    return fnIsTopCardOfTableauOrReserve(card) || fnRuleParam(rpReserveShape) == -11;
  return false;
}

}  // namespace

bool fnMoveCardByClick(TClickKind kind, bool checkPickUp, bool toReserves, const std::string& pileName, int card,
                       const TTableRect& rect) {
  if (fnIsCardFaceDown(card)) return false;
  bool oneCard = true;
  const bool may = mayMove(pileName, card, checkPickUp, oneCard);
  if (kind == TClickKind::doubleClick) fnSetStateFlag(sfSkipMouseDown, true);
  if (!may) return false;

  TAutoTargets targets{false, toReserves, false};
  if (kind == TClickKind::doubleClick) {
    targets.foundations = fnCfgFlag(m_DoubleClickToFoundations);
    targets.tableau = fnCfgFlag(m_DoubleClickToTableaus);
  } else if (kind == TClickKind::rightClick) {
    targets.foundations = fnCfgFlag(m_RightClickToFoundations);
    targets.tableau = fnCfgFlag(m_RightClickToTableaus);
  }
  if (MainGame.m_TutorState == 1 || MainGame.m_TutorState == 3 || fnRuleParam(rpClickToMove) == 1) {
    targets.foundations = true;
    targets.tableau = true;
  }
  bool moved = false;
  if (targets.foundations || targets.tableau) moved = fnAutoMoveCard(card, rect, targets, false, oneCard, true);
  fnEndGameIfOver();
  return moved;
}

bool fnRightClickMove(const std::string& pileName, int card, const TTableRect& rect) {
  if (!fnCfgFlag(m_RightClickToFoundations) && !fnCfgFlag(m_RightClickToTableaus)) return false;
  return fnMoveCardByClick(TClickKind::rightClick, true, true, pileName, card, rect);
}

bool fnDoubleClickMove(bool onDoubleClick, bool checkPickUp) {
  const TPointHit hit = fnPileGeometry().pileAtPoint(MainGame.m_MouseDownX, MainGame.m_MouseDownY);
  if (onDoubleClick && hit.pileName == kStockName) {
    // A double click on the stock is two clicks on it.
    fnSetStateFlag(sfSkipMouseDown, false);
    return false;
  }
  if (!fnCfgFlag(m_DoubleClickToFoundations) && !fnCfgFlag(m_DoubleClickToTableaus)) return false;
  return fnMoveCardByClick(TClickKind::doubleClick, checkPickUp, true, hit.pileName, hit.card, hit.rect);
}
