// Deal-time play: dealt cards that fit go to the foundations at once.
#include <algorithm>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/deal/deal.h"
#include "engine/deal/deal_run.h"
#include "engine/rules/move_legality.h"
#include "engine/board/pile_runs.h"
#include "engine/board/pile_string.h"
#include "engine/game/score.h"

namespace {

bool tryFoundation(int card, int i) {
  const TPileString& pile = FoundationPiles[static_cast<size_t>(i)];
  // A negative answer from fnPileTopCode becomes 0, so the rule check sees a single value for a
  // missing top card.
  const int top = std::max(fnPileTopCode(pile), 0);
  if (!fnCanPlaceCard(static_cast<int16_t>(top), static_cast<int16_t>(card),
                      static_cast<int16_t>(fnRuleParam(rpFoundationStartRule(i))),
                      static_cast<int16_t>(fnRuleParam(rpFoundationStartRules)),
                      static_cast<int16_t>(fnRuleParam(rpFoundationDirection(i))),
                      static_cast<int16_t>(fnRuleParam(rpFoundationBuildRule(i))), true,
                      fnRuleParam(rpTableauEndRank(i)) > 0, static_cast<int16_t>(i)))
    return false;
  // The card leaves its old place before it is added, so that it never lies in two piles at once.
  fnTakeCard(card);
  fnAddCardToPile(FoundationPiles, i, card, "1");
  fnAddScore(1);
  return true;
}

// The code at a position of a pile, 0 for a gap or past its end.
int cardAt(const TPileString& pile, int position) {
  return std::max(fnPileCodeAt(pile, static_cast<size_t>(position) * kCodeWidth), 0);
}

bool playTableauCard(int card, int pile) {
  // With 94 the pile's index is also the only foundation tried; with 95 it selects a range of
  // foundations; otherwise all those in use are tried.
  switch (fnRuleParam(rpFoundationStartCards)) {
    case 95: return fnPlayToFoundationGroup(card, pile);
    case 94: return fnPlayToFoundationAtDeal(card, pile);
    default: return fnPlayToFoundationAtDeal(card, -1);
  }
}

// Position p of pile until its card does not play; false past the bound.
bool playAtPosition(TPileGroup& group, int pile, int position, int& budget, const std::function<bool(int, int)>& play) {
  while (true) {
    // The position is read again after each play, because another card may lie there by then. The
    // budget is shared by the whole walk and counts plays, not refused cards.
    const int card = cardAt(group[static_cast<size_t>(pile)], position);
    if (card == 0 || !play(card, pile)) return true;
    if (--budget <= 0) return false;
  }
}

// Aces of the group to the foundations, each replaced from the stock (or the
// waste). With neither holding a card the Ace goes without a replacement.
void playAcesReplacing(deal::TDealRun& run, TPileGroup& group, int count, uint16_t (*longest)()) {
  int budget = deal::kWalkLimit;
  bool unreplaced = false;
  const auto play = [&](int card, int pile) {
    if (fnCardRank(card) != 1 || !fnPlayToFoundationAtDeal(card, -1)) return false;
    // The waste serves only when the stock is empty. A negative top below therefore means that
    // both are, and the Ace still counts as played.
    const int slot = StockPiles[kStockSlot].empty() ? kWasteSlot : kStockSlot;
    const int top = fnPileTopCode(StockPiles[static_cast<size_t>(slot)]);
    if (top < 0) {
      unreplaced = true;
      return true;
    }
    // The replacement is cut from its pile before it joins the group. It may be an Ace itself, and
    // the walk then plays it when it gets to its position.
    StockPiles[static_cast<size_t>(slot)].resize(StockPiles[static_cast<size_t>(slot)].size() - kCodeWidth);
    fnAddCardToPile(group, pile, top, "1");
    return true;
  };
  // The longest pile is measured anew on each round, since plays and replacements change the
  // lengths. One position is tried across all piles before the next.
  for (int p = 0; p < longest(); ++p)
    for (int j = 0; j < fnPilesToSearch(group, count); ++j)
      if (!playAtPosition(group, j, p, budget, play)) {
        run.guard("deal-time play: the walk reached its bound");
        return;
      }
  if (unreplaced) run.guard("deal-time play: an Ace left with the stock and the waste empty");
}

}  // namespace

// With first at -1 the lowest foundation in use that accepts the card gets it. Any other value
// names one foundation, and one out of range answers false.
bool fnPlayToFoundationAtDeal(int card, int first) {
  if (first != -1) return first >= 0 && first < kFoundationCount && tryFoundation(card, first);
  for (int i = 0; i < fnFoundationsInUse(); ++i)
    if (tryFoundation(card, i)) return true;
  return false;
}

bool fnPlayToFoundationGroup(int card, int pile) {
  // Piles 0 to 3 try foundations 0 to 3, piles 6 to 9 try 4 to 7, and other piles try all eight. A
  // card from pile 7 thus never reaches foundation 2.
  int first = 0;
  int last = 7;
  if (pile >= 0 && pile <= 3) last = 3;
  else if (pile >= 6 && pile <= 9) first = 4;
  for (int f = first; f <= last; ++f)
    if (fnPlayToFoundationAtDeal(card, f)) return true;
  return false;
}

// False means that the budget ran out; cards played until then stay on the foundations. The order
// of the walk matters, because when two cards could fill the same place, the one met first gets
// it.
bool fnDealTableauOrder() {
  int budget = deal::kWalkLimit;
  const int piles = fnTableauPilesInUse();
  if (fnRuleParam(rpTableauOrder) == 0) {
    for (int p = 0; p < fnLongestTableauPile(); ++p)
      for (int j = 0; j < piles; ++j)
        if (!playAtPosition(TableauPiles, j, p, budget, playTableauCard)) return false;
    return true;
  }
  for (int j = 0; j < piles; ++j)
    for (int p = 0; p < fnPilePositionCount(TableauPiles[static_cast<size_t>(j)]); ++p)
      if (!playAtPosition(TableauPiles, j, p, budget, playTableauCard)) return false;
  return true;
}

namespace deal {

void dealTimePlay(TDealRun& run) {
  const int mode = fnRuleParam(rpFoundationStartCards);
  if (mode == 93 || mode == 94 || mode == 95) {
    if (!fnDealTableauOrder()) run.guard("deal-time play: the walk reached its bound");
  } else if (mode == 96) {
    playAcesReplacing(run, TableauPiles, fnTableauPilesInUse(), fnLongestTableauPile);
  } else if (mode == 98) {
    // The value is read before the loop so that no write there can change it. The build rules are
    // 0 only while the reserve's Aces are played, and playAcesReplacing also returns normally at
    // its bound, so they are always set again.
    const int kept = fnRuleParam(rpFoundationBuildRules);
    for (int i = 0; i < fnFoundationsInUse(); ++i) setParam(rpFoundationBuildRule(i), 0);
    playAcesReplacing(run, ReservePiles, fnReservesInUse(), fnLongestReservePile);
    for (int i = 0; i < fnFoundationsInUse(); ++i) setParam(rpFoundationBuildRule(i), kept);
  }
}

}  // namespace deal
