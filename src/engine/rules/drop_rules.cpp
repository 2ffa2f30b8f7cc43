#include "engine/rules/drop_rules.h"

#include <algorithm>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/seq_lists.h"
#include "engine/rules/move_legality.h"
#include "engine/rules/pick_up.h"
#include "engine/board/pile_names.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/special_traits.h"

namespace {

int16_t param16(int number) { return static_cast<int16_t>(fnRuleParam(number)); }

bool reserveAccepts(int card, int r, int heldCount) {
  const int rule = fnRuleParam(rpReserveRule(r));
  const bool single = heldCount == 1;
  const bool empty = fnIsPileEmpty(ReservePiles, r);
  const int rank = fnCardRank(card);
  const int top = fnTopCardOf(ReservePiles, r);
  const TPileLocation where = fnLocateCard(card);
  switch (rule) {
    case 4: return false;
    case 8: return single && rank == 13 && fnCardCountOf(ReservePiles, 0) < 3;
    case 12: return true;
    case 85: return where == kLocWaste;
    case 13: return single && fnCardCountOf(ReservePiles, 0) < 5;
    case 193: return empty || (fnCardSuit(top) == fnCardSuit(card) && fnCardRank(top) + rank == 13);
    case 88:
    case 89:
    case 90: return single && empty && rank == rule - 77;
    case 103: return empty && fnIsOutwardSideEmpty(card);
    case 107: return rank == 1 && (empty || fnIsRedCard(top) != fnIsRedCard(card));
    case 119:
      return empty && !fnIsPileEmpty(FoundationPiles, r) &&
             fnCardSuit(fnBottomCardOf(FoundationPiles, r)) == fnCardSuit(card) && rank == 12;
    case 145: return empty || (fnCardSuit(top) == fnCardSuit(card) && fnCardRank(top) == rank - 1);
    case 146: return fnSeqListCountCode(1, kMarkSpecialMove) >= 1 && !fnStockHasCard() && empty && where == kLocWaste;
    case 154: return MainGame.m_PassesMade <= 2 && !fnIsTableauLocation(where) && !fnIsReserveLocation(where);
    case 161: return fnStockHasCard() && empty && fnCheckRowsOf8();
    case 211: return fnSpecialGames().isUncoveredInRowsOf8(card) && empty;
    default:
      if (!empty || !single) return false;
      if (rule == 9) return fnIsFaceCard(card);
      if (rule == 81)
        return fnCanPlaceCard(-1, static_cast<int16_t>(card), -1, -1, -1, 81, true, true, static_cast<int16_t>(r),
                              heldCount);
      return true;
  }
}

}  // namespace

bool fnCanPlayOnFoundation(const TPileGroup& piles, int f, int card, int heldCount) {
  if (fnSpecialHas(hkDealGroups) && fnIsTableauLocation(fnLocateCard(card)) && !fnSpecialGames().isDealGroupDone())
    return false;
  if (heldCount > 1) return false;
  const int rule = fnRuleParam(rpFoundationBuildRule(f));
  const int count = fnCardCountOf(piles, f);
  if (rule == 10) return fnCardRank(card) == 12 && count == 0;
  if (rule == 22) {
    if (fnCardRank(card) == 1) return false;
    for (int t = 0; t < fnTableauPilesInUse(); ++t) {
      const int top = fnTopCardOf(TableauPiles, t);
      if (top > 0 && fnCardSuit(top) == fnCardSuit(card) &&
          (fnCardRank(top) > fnCardRank(card) || fnCardRank(top) == 1))
        return true;
    }
    return false;
  }
  if (count >= fnRuleParam(rpFoundationMaxCards) && rule != 20 && rule != 29) return false;
  const bool accepted = fnCanPlaceCard(static_cast<int16_t>(fnTopCardOf(piles, f)), static_cast<int16_t>(card),
                                       param16(rpFoundationStartRule(f)), param16(rpFoundationStartRule(f)),
                                       param16(rpFoundationDirection(f)), static_cast<int16_t>(rule), true, true,
                                       static_cast<int16_t>(f), heldCount);
  return accepted && !(rule == 20 && count >= 52);
}

bool fnCanBuildOnTableau(const TPileGroup& piles, int t, int card, int heldCount) {
  const int count = fnCardCountOf(piles, t);
  int top = -1;
  if (count > 0) {
    top = fnTopCardOf(piles, t);
    if (fnIsCardFaceDown(top) && !fnSpecialHas(ruleBuildOnFaceDown)) return false;
    const int limit = fnRuleParam(rpTableauMaxCards);
    if (limit != -1 && count >= limit) return false;
  }
  const int buildRule = fnRuleParam(rpTableauBuildRule(t));
  bool accepted =
      fnCanPlaceCard(static_cast<int16_t>(top), static_cast<int16_t>(card), param16(rpTableauEmptyRule(t)),
                     param16(rpFoundationStartRule(0)), param16(rpTableauDirection(t)), static_cast<int16_t>(buildRule),
                     false, fnRuleParam(rpTableauEndRank(t)) > 0, static_cast<int16_t>(t), heldCount);
  const bool run = heldCount > 1;
  if (buildRule == 34 && count > 0 && run) accepted = false;
  if (accepted && run && fnRuleParam(rpRunRule) != 0) accepted = fnIsMovableRun(card, t);
  if (accepted && run && count == 0 && fnRuleParam(rpPickUpRule) == -5) accepted = fnCanPickUp(card, true);
  if (count > 0 && top == MainGame.m_HeldTopCard) accepted = false;
  return accepted;
}

bool fnCanDropOnPile(int card, const std::string& pileName, int heldCount) {
  if (const int n = fnPileNumberOfName(pileName, kFoundationPrefix, kFoundationCount))
    return fnCanPlayOnFoundation(FoundationPiles, n - 1, card, heldCount);
  if (const int n = fnPileNumberOfName(pileName, kTableauPrefix, kTableauCount))
    return fnCanBuildOnTableau(TableauPiles, n - 1, card, heldCount);
  if (const int n = fnPileNumberOfName(pileName, kReservePrefix, kReserveCount))
    return reserveAccepts(card, n - 1, heldCount);
  return false;
}

int fnHeldCountFromDrag(int card) {
  if (fnSingleCardHeld()) return 1;
  return std::max(2, fnRunLength(card));
}
