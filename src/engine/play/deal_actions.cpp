// Deals of further cards from the stock to tableau piles or reserves.
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/sounds.h"
#include "core/text_utils.h"
#include "core/waits.h"
#include "engine/deal/redeal.h"
#include "engine/play/after_move_rules.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/fly_card.h"
#include "engine/board/main_game.h"
#include "engine/play/pile_action_steps.h"
#include "engine/board/pile_names.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"
#include "engine/game/win_check.h"
#include "engine/rules/fan_types.h"
#include "engine/rules/special_traits.h"

namespace {
constexpr int kFaceDownReserveDeal = 5;
constexpr int kFaceDownTableauDeal = 6;
constexpr int kDealOnFilledPile = 7;

struct TDealPlan {
  bool reserves = false;
  std::vector<int> piles;  // pile numbers from 1
};

std::vector<int> pileRange(int first, int last) {
  std::vector<int> piles;
  for (int n = first; n <= last; ++n) piles.push_back(n);
  return piles;
}

TDealPlan planOf(const std::string& action) {
  TDealPlan plan;
  plan.reserves = action.compare(0, 11, "Add_Reserve") == 0;
  if (action == "Add_Tableaus" || action == "Fill_Tableaus" || action == "Add_Tableaus_Last")
    plan.piles = pileRange(1, fnRuleParam(rpTableauCount));
  else if (action == "Add_Reserves") plan.piles = pileRange(1, fnRuleParam(rpReserveCount));
  else if (action.size() > 12) plan.piles = {fnStrToIntDef(action.substr(12, plan.reserves ? 1 : 2), 0)};
  return plan;
}

// The deal value of pile n (from 1) in the game's rules.
int pileDealValue(bool reserves, int n) {
  return fnRuleParam(reserves ? rpReservePlayDeal(n - 1) : rpTableauPlayDeal(n - 1));
}

// What the action deals by: some actions deal whatever the pile's own value.
int dealValue(const std::string& action, bool reserves, int n) {
  if (action == "Add_Tableaus_Last") return 1;
  if (action == "Fill_Tableaus") return fnIsPileEmpty(TableauPiles, n - 1) ? 1 : 0;
  return pileDealValue(reserves, n);
}

bool anyOfFirstReservesHolds(int count) {
  for (int r = 0; r < count; ++r)
    if (!fnIsPileEmpty(ReservePiles, r)) return true;
  return false;
}

// The reserve deal's own limits. False when no pile is to receive a card;
// refused says the gap rule refused the deal.
bool reserveDealAllowed(TDealPlan& plan, bool& refused) {
  const int passesAllowed = fnRuleParam(rpStockPasses);
  // -1 means no limit here as it does for the stock click.
  if (fnRuleParam(rpReservePlayDeal(0)) == kFaceDownReserveDeal && passesAllowed != -1 &&
      MainGame.m_PassesMade >= passesAllowed)
    return false;
  if (fnRuleParam(rpRedealMethod) != rdmReservesDealtAgain) return true;
  const int passes = MainGame.m_PassesMade;
  if (passes >= 1 && passes <= 3) plan.piles = pileRange(1, 4 - passes);
  if (fnHasEmptyTableauPile() && anyOfFirstReservesHolds(3)) {
    fnShowInfoMsg("Fill in any gaps in the tableau before dealing.");
    refused = true;
    return false;
  }
  return true;
}

// Deals one stock card to pile n; the stock holds at least one card.
void dealOne(TActionCall& call, bool reserves, int n) {
  TTableView& view = fnTableView();
  const std::string name = reserves ? fnReservePileName(n) : fnTableauPileName(n);
  const int card = fnTopCardOf(StockPiles, kStockSlot);
  // The pile's own value decides how its card flies, whatever the action deals by.
  const int value = pileDealValue(reserves, n);
  const bool showBack = reserves ? value == kFaceDownReserveDeal : value == kFaceDownTableauDeal;
  const bool dealtFaceDown =
      reserves ? value == kFaceDownReserveDeal : call.action == "Add_Tableaus" && value == kFaceDownTableauDeal;
  if (fnRuleParam(rpTableauFanType) == ftGrid && !fnRTrimStr(TableauPiles[0]).empty()) TableauPiles[0] += kGap;
  const TPileLocation target = reserves ? fnReserveLocation(n) : fnTableauLocation(n);
  fnFlyCardBetween(card, kLocStock, target, dealtFaceDown ? "0" : "1", showBack);
  view.cardCounterChanged(card, reserves ? pkReserve : pkTableau, 1, 1);
  fnMoveCompletedRunToFoundation(n - 1);
  call.placedOn = name;
}

void turnUpFaceDownReserves() {
  for (int r = 0; r < fnReservesInUse(); ++r) {
    if (fnIsPileEmpty(ReservePiles, r)) continue;
    for (int card : fnPileCodes(ReservePiles[static_cast<size_t>(r)]))
      if (card > kNoCard) fnSetCardFace(CardTable, card, "1");
    fnWaitMs(1000);
    fnTableView().showPile(fnReservePileName(r + 1));
  }
}
}  // namespace

void fnDealAction(TActionCall& call) {
  if (!fnStockHasCard()) return;
  call.moved = true;
  if (MainGame.m_TutorState != kTutorNone && call.card == 1) fnTableView().showStockHint(0);
  if (MainGame.m_TutorState == kTutorHint || MainGame.m_TutorState == kTutorHintShown) return;
  MainGame.m_bMultiCardFill = 1;
  const bool pushes = call.action != "Fill_Tableaus";
  if (pushes) fnPushUndoSnapshot(true, true);
  TDealPlan plan = planOf(call.action);
  if (plan.reserves) {
    bool refused = false;
    if (!reserveDealAllowed(plan, refused)) plan.piles.clear();
    if (refused) {
      // A refused deal leaves no trace: no step, no move, the redo kept.
      fnPopUndoStep();
      MainGame.m_bMultiCardFill = 0;
      call.moved = false;
      return;
    }
  }
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsShuffle));
  fnWaitMs(5);
  for (int n : plan.piles) {
    const int value = dealValue(call.action, plan.reserves, n);
    if (value < 1 || value > 16) continue;
    if (!fnStockHasCard()) break;
    if (value == kDealOnFilledPile && fnIsPileEmpty(TableauPiles, n - 1)) continue;
    dealOne(call, plan.reserves, n);
  }
  fnStopGameSound();
  if (fnSpecialHas(hkDiscardFourOfRank)) {
    for (int n : plan.piles) fnSpecialGames().discardFourOfRank(n - 1);
  } else if (fnRuleParam(rpReservePlayDeal(0)) == kFaceDownReserveDeal && !fnStockHasCard()) {
    turnUpFaceDownReserves();
  }
  MainGame.m_bMultiCardFill = 0;
  fnRefreshWonFlag();
  call.moved = true;
}
