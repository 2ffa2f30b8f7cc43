#include "engine/rules/move_legality.h"

#include <algorithm>
#include <span>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/rules/build_rules.h"
#include "engine/rules/foundation_rules.h"
#include "engine/ports/special_hooks.h"

TPileLocation TPlaceQuery::location() const {
  if (!located_) {
    location_ = fnLocateCard(card);
    located_ = true;
  }
  return location_;
}
bool TPlaceQuery::fromTableau() const { return fnIsTableauLocation(location()); }
bool TPlaceQuery::fromReserve() const { return fnIsReserveLocation(location()); }
bool TPlaceQuery::fromWaste() const { return location() == kLocWaste; }

const TBuildRuleRow* fnBuildRuleRow(int code) {
  const std::span<const TBuildRuleRow> rows = code < 100 ? fnLowBuildRules() : fnHighBuildRules();
  const auto row = std::ranges::lower_bound(rows, code, {}, &TBuildRuleRow::code);
  return row != rows.end() && row->code == code ? &*row : nullptr;
}

namespace {

// Every started foundation has a base of this rank.
bool matchesEveryFoundationBase(int rank) {
  for (int j = 0; j < fnFoundationsInUse(); ++j)
    if (!fnIsPileEmpty(FoundationPiles, j) && fnCardRank(fnBottomCardOf(FoundationPiles, j)) != rank) return false;
  return true;
}

bool relationHolds(int buildRule, int top, int card) {
  switch (buildRule) {
    case 0:
    case 11: return fnCardSuit(top) == fnCardSuit(card);
    case 1: return fnIsRedCard(top) == fnIsRedCard(card);
    case 3: return fnIsRedCard(top) != fnIsRedCard(card);
    case 6: return false;
    default: return true;
  }
}

bool endRankTurns(int pileIndex) {
  return pileIndex >= 0 && pileIndex < kTableauCount && fnRuleParam(rpTableauEndRank(pileIndex)) == 2;
}

// The rank step: one up (direction 1), one down (0) or either (2), turning
// between King and Ace where the pile allows; verdict carries what the build
// rule decided before.
bool rankStep(const TPlaceQuery& q, bool verdict) {
  const int R = fnCardRank(q.top);
  const int r = fnCardRank(q.card);
  if (q.direction == 1 || q.direction == 2) {
    if (q.onFoundation) {
      if (R == 13) {
        verdict = r == 1 && q.emptyRule != 1;
        if (q.direction == 1) return verdict;
      } else if (r == R + 1) {
        verdict = true;
      }
    } else if (endRankTurns(q.pileIndex)) {
      verdict = fnCanPlaceOnEndRank(q.top, q.card, q.pileIndex) || r == R + 1;
    } else {
      if (R == q.baseRank && !q.endRankFlag) return false;
      if (R == 13) {
        if (r == 1) return true;
        verdict = false;
      } else if (r == R + 1) {
        verdict = true;
      }
    }
    if (q.direction == 1 || verdict) return verdict;
  }
  if (q.direction == 0 || q.direction == 2) {
    if (q.onFoundation) {
      if (R == 1) return r == 13 && q.emptyRule != 13;
      if (r == R - 1) verdict = true;
    } else if (endRankTurns(q.pileIndex)) {
      verdict = fnCanPlaceOnEndRank(q.top, q.card, q.pileIndex) || r == R - 1;
    } else {
      const bool aceStartBase = q.baseRank >= 81 && q.baseRank <= 83;
      if (!q.endRankFlag && (R == q.baseRank || (R == 1 && aceStartBase))) return false;
      if (R == 1) return r == 13;
      if (r == R - 1) verdict = true;
    }
  }
  return verdict;
}

bool commonRule(const TPlaceQuery& q, bool verdict) {
  if (fnCardRank(q.top) <= 0) return fnEmptyPileAccepts(q);
  if (!relationHolds(q.buildRule, q.top, q.card)) return verdict;
  return rankStep(q, verdict);
}

// While stock or waste hold cards some moves are barred, and the waste's card
// may go to one pile only. Answers whether the question is settled here, with
// the verdict; it is asked before any build rule.
bool stockRestrictionDecides(const TPlaceQuery& q, bool& verdict) {
  const int rule = fnRuleParam(rpStockRestriction);
  const bool wasteRule = rule == 2 || rule == 3;
  if ((rule == 1 && q.onFoundation) || wasteRule) {
    if ((fnStockHasCard() || fnWasteHasCard()) && fnIsTableauLocation(q.location())) {
      verdict = false;
      return true;
    }
  }
  if (!q.onFoundation && wasteRule && fnWasteHasCard()) {
    verdict = q.location() == kLocWaste && fnSpecialGames().isAllowedWasteTarget(rule == 2, q.pileIndex);
    return true;
  }
  return false;
}

// A card opening an empty foundation must also fit the foundation distribution
// (rule parameter 51); asked last, after every other check has accepted.
bool distributionCheck(const TPlaceQuery& q, bool verdict) {
  if (!q.onFoundation || !verdict || q.pileIndex < 0 || q.pileIndex >= kFoundationCount) return verdict;
  if (!fnIsPileEmpty(FoundationPiles, q.pileIndex)) return verdict;
  switch (fnRuleParam(rpFoundationDistribution)) {
    case 1: return fnFoundationSuitsDistinct(0, 1, 2, 3, q.card, q.pileIndex);
    case 2: return fnFoundationColourPattern(q.card, q.pileIndex);
    case 3:
      return q.pileIndex <= 3 ? fnFoundationColoursBalanced(0, 1, 2, 3, q.card)
                              : fnFoundationColoursBalanced(4, 5, 6, 7, q.card);
    case 4: return fnFoundationSuitsDistinct(8, 9, 10, 11, q.card, q.pileIndex);
    default: return verdict;
  }
}

bool decide(TPlaceQuery& q) {
  if (q.top == q.card) return false;
  bool verdict = false;
  if (stockRestrictionDecides(q, verdict)) return verdict;
  if (const TBuildRuleRow* row = fnBuildRuleRow(q.buildRule)) {
    const TRuleOutcome outcome = row->rule(q, fnRankPair(q));
    if (!outcome.toCommonRule) return outcome.verdict;
    verdict = outcome.verdict;
  }
  return commonRule(q, verdict);
}

}  // namespace

bool fnEmptyPileAccepts(const TPlaceQuery& q) {
  if (q.baseRank == -1) return true;
  const int r = fnCardRank(q.card);
  const TPileLocation where = q.location();
  switch (q.emptyRule) {
    case -1: return true;
    case 81:
    case 84:
    case 85:
    case 90: return fnCanStartFoundation(q.emptyRule, q.card);
    case 82:
    case 83: return false;
    case 86: return q.heldCount == 1;
    case 87: return where < -41 || where == kLocNowhere;
    case 88: return where <= 0;
    case 92: return matchesEveryFoundationBase(r);
    case 93:
      if (!fnAnyFoundationHoldsCard()) return fnIsReserveLocation(where);
      return matchesEveryFoundationBase(r);
    case 96:
      if (fnIsTableauLocation(where)) return false;
      if (fnAnyReserveHoldsCard()) return fnIsReserveLocation(where);
      return where == kLocWaste;
    default: return r == q.emptyRule;
  }
}

bool fnCanPlaceCard(int16_t top, int16_t card, int16_t emptyRule, int16_t baseRank, int16_t direction,
                    int16_t buildRule, bool bOnFoundation, bool bEndRankFlag, int16_t pileIndex, int heldCount) {
  TPlaceQuery q{top,       card,          emptyRule,    baseRank,  direction,
                buildRule, bOnFoundation, bEndRankFlag, pileIndex, heldCount};
  return distributionCheck(q, decide(q));
}
