#include "tutor/hint_filter.h"

#include <vector>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/rules/move_legality.h"
#include "tutor/hint_history.h"

namespace {

constexpr int kTableauKind = 4;
constexpr int kReserveKind = 6;

// card could lie on beneath by the rules of tableau pile index.
bool standsOn(int beneath, int card, int index) {
  const auto emptyRule = static_cast<int16_t>(fnRuleParam(rpTableauEmptyRule(index)));
  return fnCanPlaceCard(static_cast<int16_t>(beneath), static_cast<int16_t>(card), emptyRule, emptyRule,
                        static_cast<int16_t>(fnRuleParam(rpTableauDirection(index))),
                        static_cast<int16_t>(fnRuleParam(rpTableauBuildRule(index))), true,
                        fnRuleParam(rpTableauEndRank(index)) > 0, static_cast<int16_t>(index));
}

// The card lies in sequence on a face-up card of its tableau pile.
bool liesInSequence(int card, int index) {
  const std::vector<int> codes = fnPileCodes(fnPileAt(TableauPiles, index));
  for (size_t at = 1; at < codes.size(); ++at) {
    if (codes[at] != card) continue;
    const int beneath = codes[at - 1];
    return !fnIsCardFaceDown(beneath) && standsOn(beneath, card, index);
  }
  return false;
}

// Stock cards go to one pile in games that build on any higher card: the
// first whose top is one rank higher, else the first whose top is higher,
// else the shortest.
int chosenPileForStockCard(int card) {
  const int piles = fnTableauPilesInUse();
  const int rank = fnCardRank(card);
  for (const bool exact : {true, false})
    for (int t = 0; t < piles; ++t) {
      if (fnIsPileEmpty(TableauPiles, t)) continue;
      const int top = fnCardRank(fnTopCardOf(TableauPiles, t));
      if (exact ? top == rank + 1 : top > rank) return t;
    }
  int shortest = 0;
  for (int t = 1; t < piles; ++t)
    if (fnCardCountOf(TableauPiles, t) < fnCardCountOf(TableauPiles, shortest)) shortest = t;
  return shortest;
}

bool buildsOnAnyHigherCard(int index) {
  const int rule = fnRuleParam(rpTableauBuildRule(index));
  return rule == 17 || rule == 18 || rule == 19 || rule == 181;
}

}  // namespace

bool fnTableauTopsInSequence() {
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    const std::vector<int> codes = fnPileCodes(fnPileAt(TableauPiles, t));
    if (codes.size() < 2) continue;
    const int top = codes.back();
    if (!fnIsCardFaceDown(top) && !standsOn(codes[codes.size() - 2], top, t)) return false;
  }
  return true;
}

bool fnHintMoveAllowed(int card, int targetKind, int targetIndex) {
  const TPileLocation where = fnLocateCard(card);
  if (targetKind == kTableauKind && fnIsTableauLocation(where)) {
    const int pile = where - 1;
    if (liesInSequence(card, pile)) {
      if (!fnTableauTopsInSequence()) return false;
    } else if (fnBottomCardOf(TableauPiles, pile) == card && fnIsPileEmpty(TableauPiles, targetIndex)) {
      return false;
    }
  }
  if (targetKind == kTableauKind && (where == kLocStock || where == kLocWaste) && buildsOnAnyHigherCard(targetIndex) &&
      targetIndex != chosenPileForStockCard(card))
    return false;
  if (targetKind == kReserveKind && fnIsTableauLocation(where) && fnTopCardOf(TableauPiles, where - 1) == card &&
      liesInSequence(card, where - 1) && !fnTableauTopsInSequence())
    return false;
  return !fnIsRepeatedHint(card, targetKind, targetIndex);
}
