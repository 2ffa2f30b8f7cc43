#include "corvanta-play/stock_press.h"

#include <algorithm>
#include <string>

#include "core/messages.h"
#include "engine/board/board_queries.h"
#include "engine/board/main_game.h"
#include "engine/play/pile_action.h"
#include "engine/board/pile_names.h"
#include "engine/play/stock_actions.h"
#include "engine/board/undo_history.h"

namespace {

constexpr int kDealRow = 1;
constexpr int kDealRowWithoutGaps = 2;
constexpr int kDealReservesToo = 5;

int stockTop() { return std::max(fnTopCardOf(StockPiles, kStockSlot), 0); }

// The press and release of the mouse around one stock action.
bool pressAndRelease(const char* action) {
  fnPressStock();
  fnReleaseStock();
  const bool moved = fnDoPileAction(static_cast<int16_t>(stockTop()), action);
  MainGame.m_bStockPressed = 0;
  return moved;
}

bool turnToWaste() {
  switch (fnRuleParam(rpStockClickRule)) {
    case 0: return pressAndRelease(kWasteName);
    case 1: return !fnWasteHasCard() && pressAndRelease(kWasteName);
    case 2: return (!fnWasteHasCard() || MainGame.m_PassesMade > 2) && pressAndRelease(kWasteName);
    default: return false;
  }
}

// The first or the last pile of the group carries the value.
bool dealValueIs(int (*param)(int), int count, int value) {
  return fnRuleParam(param(0)) == value || fnRuleParam(param(count - 1)) == value;
}

bool everyTableauPileHolds() {
  for (int t = 0; t < fnTableauPilesInUse(); ++t)
    if (fnIsPileEmpty(TableauPiles, t)) return false;
  return true;
}

// With the reserves dealt too, the two deals are one undo step of two moves.
bool dealRow() {
  const bool dealt = fnDoPileAction(1, "Add_Tableaus");
  if (fnRuleParam(rpReservePlayDeal(0)) != kDealReservesToo) return dealt;
  if (!fnDoPileAction(1, "Add_Reserves")) return dealt;
  if (dealt) fnDropUndoSteps(1);
  return true;
}

}  // namespace

bool fnPressStockPile() {
  if (fnRuleParam(rpWastePressable) == 1) return turnToWaste();
  const int method = fnRuleParam(rpRedealMethod);
  if (method > 0 && (!fnStockHasCard() || method == 6)) return pressAndRelease("Mazzo_Redeal");
  const int tableaus = fnRuleParam(rpTableauCount);
  const int reserves = fnRuleParam(rpReserveCount);
  if (dealValueIs(rpTableauPlayDeal, tableaus, kDealRow)) return dealRow();
  if (dealValueIs(rpTableauPlayDeal, tableaus, kDealRowWithoutGaps)) {
    if (everyTableauPileHolds()) return fnDoPileAction(1, "Add_Tableaus");
    fnShowInfoMsg("Fill in any gaps in the tableau before dealing.");
    return false;
  }
  if (reserves > 0 && dealValueIs(rpReservePlayDeal, reserves, kDealRow)) return fnDoPileAction(1, "Add_Reserves");
  if (fnRuleParam(rpDiscardLayout) != 0) return pressAndRelease(kDiscardName);
  return false;
}
