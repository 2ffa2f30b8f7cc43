#include "engine/play/stock_press.h"

#include <algorithm>
#include <string>

#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/sounds.h"
#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "engine/deal/redeal.h"
#include "engine/game/end_game.h"
#include "engine/play/auto_fill.h"
#include "engine/play/pile_action.h"
#include "engine/play/stock_actions.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/rules/special_traits.h"

namespace {

constexpr char kFillGapsFirst[] = "Fill in any gaps in the tableau before dealing.";
constexpr char kFillSpacesFirst[] = "You must fill any space on the tableau before dealing.";
constexpr char kFillTableauFirst[] =
    "You must fill every tableau pile but the last before dealing new cards to the reserve.";
constexpr char kEmptyReservesFirst[] = "You must play all the cards from the Reserve piles before dealing.";

// Deal values a tableau pile or reserve carries for the stock press.
constexpr int kDealRow = 1;
constexpr int kDealRowWithoutGaps = 2;
constexpr int kReservesOrLastRow = 3;
constexpr int kAlternateReserve = 4;
constexpr int kReservesToo = 5;
constexpr int kFourPerPile = 8;
constexpr int kTopUp = 9;
constexpr int kRowOfEight = 10;
constexpr int kRowToAll = 11;
constexpr int kTenCount = 13;
constexpr int kLastDealToReserves = 14;
constexpr int kMarkedRows = 15;
constexpr int kFiveReserves = 16;
constexpr int kTopUpHeight = 3;

bool hintMode() { return MainGame.m_TutorState == kTutorHint; }
bool normalPlay() { return MainGame.m_TutorState == kTutorNone; }
bool countsForPlay() { return MainGame.m_TutorState == kTutorNone || MainGame.m_TutorState == kTutorDemo; }
int16_t stockTop() { return static_cast<int16_t>(std::max(fnTopCardOf(StockPiles, kStockSlot), 0)); }
int stockCount() { return fnCardCountOf(StockPiles, kStockSlot); }

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

int tableauDeal(int pile) { return fnRuleParam(rpTableauPlayDeal(pile - 1)); }
int reserveDeal(int reserve) { return fnRuleParam(rpReservePlayDeal(reserve - 1)); }

bool firstOrLastTableauDeal(int value) {
  return tableauDeal(1) == value || tableauDeal(std::max(fnRuleParam(rpTableauCount), 1)) == value;
}
bool firstOrLastReserveDeal(int value) {
  const int reserves = fnRuleParam(rpReserveCount);
  return reserves > 0 && (reserveDeal(1) == value || reserveDeal(reserves) == value);
}

bool everyTableauPileHolds() {
  for (int t = 0; t < fnRuleParam(rpTableauCount); ++t)
    if (fnIsPileEmpty(TableauPiles, t)) return false;
  return true;
}

bool someTableauPileEmpty() {
  for (int t = 0; t < fnRuleParam(rpTableauCount); ++t)
    if (fnIsPileEmpty(TableauPiles, t)) return true;
  return false;
}

// The deal actions of one press, each of which counts its own move and
// pushes its own undo step; the press makes them one.
class TDeal {
 public:
  // One action; its move is taken back and it counts when it dealt.
  bool add(int16_t card, const std::string& action) {
    const bool dealt = fnDoPileAction(card, action);
    if (dealt && countsForPlay()) {
      fnSubtractMoves(1);
      ++count_;
    }
    return dealt;
  }
  int count() const { return count_; }
  void setCount(int count) { count_ = count; }
  // One undo step for the whole deal and, unless withoutMove, one move.
  void merge(bool withoutMove = false) {
    if (count_ > 1) fnDropUndoSteps(count_ - 1);
    if (count_ > 0 && !withoutMove) fnAddMove();
  }
  void mark() {
    if (count_ > 0) fnSeqListReplaceLast(kMarkRedealCount);
  }

 private:
  int count_ = 0;
};

// Actions that keep their moves but share one undo step.
bool mergeSnapshots(int16_t card, const std::initializer_list<std::string>& actions) {
  int dealt = 0;
  bool result = false;
  for (const std::string& action : actions) {
    result = fnDoPileAction(card, action);
    if (result && countsForPlay()) ++dealt;
  }
  if (dealt > 1) fnDropUndoSteps(dealt - 1);
  return result;
}

// Every tableau pile below three cards is served from the stock, the waste
// turned back when the stock runs out; then the stock turns once.
bool topUp() {
  TDeal deal;
  bool turned = false;
  for (int p = 1; p <= fnRuleParam(rpTableauCount); ++p) {
    for (int serve = 0; serve < kTopUpHeight && fnCardCountOf(TableauPiles, p - 1) < kTopUpHeight; ++serve) {
      if (!fnStockHasCard() && fnWasteHasCard() && fnPassesRemain()) {
        MainGame.m_bStockPressed = 1;
        if (fnDoPileAction(stockTop(), kWasteName) && normalPlay()) {
          fnDropUndoSteps(1);
          fnSubtractMoves(1);
        }
        turned = true;
        MainGame.m_bStockPressed = 0;
      }
      if (fnStockHasCard()) deal.add(static_cast<int16_t>(deal.count() + 1), "Add_Tableau_" + twoDigits(p));
    }
  }
  deal.merge(true);
  deal.setCount(deal.count() >= 1 && fnStockHasCard() ? 1 : 0);
  if (turned) return deal.count() > 0;
  const bool result = fnDoPileAction(stockTop(), kWasteName);
  if (deal.count() == 1 && result) fnDropUndoSteps(1);
  return result;
}

bool turnToWaste() {
  const int top = tableauDeal(1);
  if (top == kTopUp) return topUp();
  if (top == kMarkedRows) {
    if (fnSeqListCountCode(1, kMarkRedealCount) < 3) {
      fnSeqListReplaceLast(kMarkRedealCount);
      return fnDoPileAction(1, "Add_Tableaus");
    }
    return fnDoPileAction(stockTop(), kWasteName);
  }
  switch (fnRuleParam(rpStockClickRule)) {
    case 0: return fnDoPileAction(stockTop(), kWasteName);
    case 1: return !fnWasteHasCard() && fnDoPileAction(stockTop(), kWasteName);
    case 2: return (!fnWasteHasCard() || MainGame.m_PassesMade > 2) && fnDoPileAction(stockTop(), kWasteName);
    default: return false;
  }
}

bool alternateReserve() {
  if (!fnStockHasCard()) return false;
  if (normalPlay()) ++StateInts[siRedealCount];
  const int reserve = StateInts[siRedealCount] % 2 == 0 ? 2 : 1;
  TDeal deal;
  for (int16_t k = 1; k <= 3 && fnStockHasCard(); ++k) deal.add(k, "Add_Reserve_" + std::to_string(reserve));
  deal.merge();
  deal.mark();
  return deal.count() > 0;
}

bool fourPerPile() {
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsTableau));
  TDeal deal;
  bool result = false;
  for (int i = 1; i <= fnRuleParam(rpTableauCount); ++i) {
    if (tableauDeal(i) != kFourPerPile) continue;
    for (int k = 1; k <= 4 && fnStockHasCard(); ++k)
      result = deal.add(static_cast<int16_t>(i + k - 1), "Add_Tableau_" + twoDigits(i));
  }
  deal.merge();
  fnStopGameSound();
  return result;
}

bool rowOfEight() {
  if (!fnStockHasCard()) return false;
  const int row = StateInts[siRedealCount];
  if (normalPlay()) StateInts[siRedealCount] = row + 1;
  TDeal deal;
  bool result = false;
  for (int k = 1; k <= 8 && fnStockHasCard(); ++k) {
    result = deal.add(static_cast<int16_t>(k), "Add_Tableau_" + std::to_string(8 * row + k));
    if (hintMode() && result) break;
  }
  deal.merge();
  deal.mark();
  // A short stock leaves the last piles without a card: the press still dealt.
  return result || deal.count() > 0;
}

bool rowToAll() {
  if (!fnStockHasCard()) return false;
  if (normalPlay()) ++StateInts[siRedealCount];
  TDeal deal;
  bool result = false;
  for (int p = 1; p <= fnRuleParam(rpTableauCount); ++p) {
    result = deal.add(1, "Add_Tableau_" + std::to_string(p));
    if (hintMode() && result) break;
  }
  deal.merge();
  deal.mark();
  // A short stock leaves the last piles without a card: the press still dealt.
  return result || deal.count() > 0;
}

bool tenCount() {
  TDeal deal;
  if (fnIsPileEmpty(TableauPiles, 0)) {
    deal.add(1, "Add_Tableau_01");
    deal.add(0, "Add_Tableau_02");
  } else if (fnIsPileEmpty(TableauPiles, 2)) {
    deal.add(1, "Add_Tableau_03");
  }
  deal.merge();
  return deal.count() > 0;
}

bool lastDealToReserves() {
  const int piles = fnRuleParam(rpTableauCount);
  if (stockCount() > piles) {
    fnDoPileAction(1, "Add_Tableaus");
    return true;
  }
  int dealt = 0;
  const int toTableau = stockCount() - 4;
  for (int i = 1; i <= toTableau; ++i)
    if (fnDoPileAction(1, "Add_Tableau_" + twoDigits(i)) && countsForPlay()) ++dealt;
  for (int r = 1; r <= 4; ++r)
    if (fnDoPileAction(1, "Add_Reserve_" + std::to_string(r)) && countsForPlay()) ++dealt;
  if (dealt > 1) fnDropUndoSteps(dealt - 1);
  return false;
}

bool fiveReserves() {
  for (int r = 0; r < 5; ++r) {
    if (fnIsPileEmpty(ReservePiles, r)) continue;
    if (normalPlay()) fnShowInfoMsg(kEmptyReservesFirst);
    return false;
  }
  mergeSnapshots(1, {"Add_Reserve_1", "Add_Reserve_2", "Add_Reserve_3", "Add_Reserve_4", "Add_Reserve_5"});
  return true;
}

bool dealOrRedeal() {
  const int method = fnRuleParam(rpRedealMethod);
  if ((method > 0 && !fnStockHasCard()) || method == rdmAcesFirst) return fnDoPileAction(stockTop(), "Mazzo_Redeal");
  if (firstOrLastTableauDeal(kDealRow)) {
    if (reserveDeal(1) == kReservesToo) return mergeSnapshots(1, {"Add_Tableaus", "Add_Reserves"});
    return fnDoPileAction(1, "Add_Tableaus");
  }
  if (firstOrLastTableauDeal(kDealRowWithoutGaps)) {
    if (everyTableauPileHolds()) return fnDoPileAction(1, "Add_Tableaus");
    fnShowInfoMsg(kFillGapsFirst);
    return false;
  }
  if (firstOrLastReserveDeal(kDealRow)) return fnDoPileAction(1, "Add_Reserves");
  if (reserveDeal(1) == kReservesOrLastRow) {
    if (stockCount() == 8) return fnDoPileAction(1, "Add_Tableaus_Last");
    fnDoPileAction(1, "Add_Reserves");
    return fnDoPileAction(1, "Add_Reserves");
  }
  if (reserveDeal(1) == kAlternateReserve) return alternateReserve();
  if (tableauDeal(1) == kFourPerPile || tableauDeal(9) == kFourPerPile) return fourPerPile();
  if (tableauDeal(1) == kRowOfEight) return rowOfEight();
  if (tableauDeal(1) == kRowToAll) return rowToAll();
  if (tableauDeal(1) == kTenCount) return tenCount();
  if (tableauDeal(1) == kLastDealToReserves) return lastDealToReserves();
  if (reserveDeal(1) == kFiveReserves) return fiveReserves();
  if (fnRuleParam(rpDiscardLayout) != 0) return fnDoPileAction(stockTop(), kDiscardName);
  return false;
}

bool genericPress() {
  if (fnRuleParam(rpWastePressable) == 1) return turnToWaste();
  return dealOrRedeal();
}

// The games whose stock press is their own come first; false in handled
// means the generic press follows.
bool specialPress(bool& handled) {
  handled = true;
  if (fnSpecialHas(prsStockNeedsFullFoundations)) {
    if (!fnSpecialGames().checkFoundationsFull()) {
      fnShowInfoMsg(kFillTableauFirst);
      return false;
    }
  } else if (fnSpecialHas(prsStockNeedsEmptyPile)) {
    const bool cardsLeft = fnStockHasCard() || fnWasteHasCard();
    if (cardsLeft && someTableauPileEmpty()) {
      if (normalPlay()) fnShowInfoMsg(kFillSpacesFirst);
      return false;
    }
    const bool result = genericPress();
    return cardsLeft || result;
  } else if (fnSpecialHas(prsStockToFoundations)) {
    if (fnStockHasCard()) return fnSpecialGames().dealStockToFoundations();
    if (MainGame.m_PassesMade >= fnRuleParam(rpStockPasses)) return false;
  } else if (fnSpecialHas(rulePyramidSelection)) {
    // Selecting the stock card belongs to the pairing games' own code.
    if (fnStockHasCard() && !fnIsPileEmpty(FoundationPiles, 0)) return false;
  } else if (fnSpecialHas(prsStockRedealsWhenEmpty)) {
    if (!fnStockHasCard()) {
      // One undo takes the redeal back alone, not the turn before it too.
      if (!hintMode()) return fnRedealAsStep();
      fnTableView().showStockHint(0);
      return true;
    }
  } else if (fnSpecialHas(hkCribbageRounds)) {
    return fnSpecialGames().cribbageStockClick();
  } else if (fnSpecialHas(prsStockFillsTableauRows)) {
    if (fnFillTableauRowsFromStock()) return true;
  }
  handled = false;
  return false;
}

// The box under the waste counts the waste's cards, which a turn changes.
void showDealGroupCount(bool changed) {
  if (changed && fnSpecialHas(hkDealGroups)) fnSpecialGames().drawStockCounter();
}

}  // namespace

bool fnPressStockPile() {
  bool handled = false;
  bool result = specialPress(handled);
  if (!handled) result = genericPress();
  if (fnSpecialHas(ruleStockPressMayWin) && fnGetStateFlag(sfGameWon)) fnEndGame();
  showDealGroupCount(result);
  return result;
}

bool fnPressEmptyWaste() {
  if (fnRuleParam(rpRedealMethod) <= 0 || fnStockHasCard() || fnWasteHasCard()) return false;
  const bool result = fnDoPileAction(0, "Mazzo_Redeal");
  showDealGroupCount(result);
  return result;
}

bool fnPressSecondWaste() {
  if (fnSpecialFamily() != sgfTenCount) return false;
  bool result = false;
  if (!fnIsPileEmpty(TableauPiles, 0) || !fnIsPileEmpty(TableauPiles, 1))
    result = fnDoPileAction(0, "Selezionate_Dest_Deck");
  if (fnGetStateFlag(sfGameWon)) fnEndGame();
  return result;
}

void fnReleasePressedStock() {
  if (MainGame.m_bStockPressed != 1) return;
  fnReleaseStock();
  fnDoPileAction(0, kWasteName);
  fnSubtractMoves(1);
  MainGame.m_bStockPressed = 0;
}
