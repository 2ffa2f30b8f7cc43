// Foundation start cards and the base rules: the cards that open the
// foundations and the start rules that follow from them.
#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/deal/deal_run.h"
#include "engine/board/main_game.h"

namespace deal {
namespace {

constexpr int kCardsPerSuit = 13;

int firstCodeOf(const TDealRun& run, const std::function<bool(int)>& passes) {
  const int at = findInOrder(run.order, passes);
  return at < 0 ? 0 : codeOf(run.order[static_cast<size_t>(at)]);
}

bool bottomMatches(int k, const std::function<bool(int)>& same) {
  for (int f = 0; f < k; ++f) {
    const int bottom = bottomCode(FoundationPiles[static_cast<size_t>(f)]);
    if (bottom > 0 && same(bottom)) return true;
  }
  return false;
}

// The card that start value v gives foundation k; 0 for none.
int startCard(const TDealRun& run, int v, int k) {
  switch (v) {
    case 0:
    case 92:
    case 96:
    case 97:
    case 98: return 0;
    case 91: {
      const int cards = fnRuleParam(rpCardCount);
      if (run.order.empty() || cards <= 0) return 0;
      int c = codeOf(run.order.front()) + (k + 1) * kCardsPerSuit;
      if (c > cards) c = (c - 1) % cards + 1;
      return c;
    }
    case 93:
    case 94: return k * kCardsPerSuit + 1;
    case 95: return k <= 3 ? (k + 1) * kCardsPerSuit : (k - 4) * kCardsPerSuit + 1;
    case 20: return firstCodeOf(run, [](int) { return true; });
    case 21:
      return firstCodeOf(run, [k](int code) {
        return !bottomMatches(k, [code](int bottom) { return fnCardSuit(bottom) == fnCardSuit(code); });
      });
    case 22:
      return firstCodeOf(run, [k](int code) {
        return fnCardRank(code) != 13 &&
               !bottomMatches(k, [code](int bottom) { return fnCardRank(bottom) == fnCardRank(code); });
      });
    default: break;
  }
  if (v >= 51 && v <= 63) return firstCodeOf(run, [v](int code) { return fnCardRank(code) == v - 50; });
  if (v >= 100) return v - 100;
  return k * kCardsPerSuit + v;
}

int foundationRank(int f) { return startRank(bottomCode(FoundationPiles[static_cast<size_t>(f)])); }

void setStartRules(int first, int last, int value) {
  for (int n = first; n <= last; ++n) setParam(n, value);
}

int wrapUp(int rank) { return rank == 13 ? 1 : rank + 1; }
int wrapDown(int rank) { return rank - 1 == 0 ? 13 : rank - 1; }

// One card to foundation f, face up; false when the order had none.
bool oneCardTo(TDealRun& run, int f) {
  dealOneFaceUp(run, FoundationPiles, f);
  return !FoundationPiles[static_cast<size_t>(f)].empty();
}

// Base rule 7: the first card's rank picks its pile.
void dealByFirstRank(TDealRun& run) {
  if (run.order.empty()) return;
  const int code = codeOf(run.order.front());
  const int rank = fnCardRank(code);
  MainGame.m_PileDirs1 = static_cast<int16_t>(fnCardSuit(code));
  if (rank == 11) {
    dealOneFaceUp(run, TableauPiles, 0);
    return;
  }
  const int foundation = rank <= 10 ? rank : rank == 12 ? 11 : 12;
  if (foundation < 1 || foundation > kFoundationCount) {
    run.guard("base rule 7: card " + fnCardCodeText(code) + " names no foundation");
    return;
  }
  dealOneFaceUp(run, FoundationPiles, foundation - 1);
}

}  // namespace

void dealFoundationStarts(TDealRun& run) {
  for (int k = 0; k < fnFoundationsInUse(); ++k) {
    const int v = fnRuleParam(rpFoundationStartCard(k));
    if (v == 92) {
      setParam(rpFoundationStartRule(k), fnRuleParam(rpFoundationStartRules));
      continue;
    }
    const int code = startCard(run, v, k);
    // A card the order does not hold is not dealt, so no card is ever doubled.
    if (code <= 0 || !takeFromOrder(run.order, code)) continue;
    fnAddCardToPile(FoundationPiles, k, code, "1");
    setParam(rpFoundationStartRule(k), fnCardRank(bottomCode(FoundationPiles[static_cast<size_t>(k)])));
  }
  if (fnRuleParam(rpFoundationStartCards) == 97) {
    for (int k = 0; k < 8; ++k) {
      const int at = findInOrder(run.order, [k](int code) { return fnCardRank(code) == k + 2; });
      if (at < 0) continue;
      const int code = takeAt(run.order, at);
      fnAddCardToPile(FoundationPiles, k, code, "1");
      setParam(rpFoundationStartRule(k), fnCardRank(code));
    }
  }
}

void dealBaseRules(TDealRun& run) {
  const int foundations = fnFoundationsInUse();
  const int last = rpFoundationStartRule(kFoundationCount - 1);
  switch (fnRuleParam(rpFoundationBases)) {
    case 1:
      if (oneCardTo(run, 0)) setStartRules(rpFoundationStartRules, last, foundationRank(0));
      break;
    case 2:
      for (int k = 0; k < foundations; ++k) {
        oneCardTo(run, k);
        if (!FoundationPiles[0].empty()) setParam(rpFoundationStartRule(k), foundationRank(0));
      }
      break;
    case 3:
      for (int k = 0; k < foundations && k < kReserveCount; ++k) {
        const int bottom = bottomCode(ReservePiles[static_cast<size_t>(k)]);
        if (bottom > 0) setParam(rpFoundationStartRule(k), wrapUp(fnCardRank(bottom)));
      }
      break;
    case 4:
      if (oneCardTo(run, 0)) {
        const int r = foundationRank(0);
        setStartRules(rpFoundationStartRule(1), rpFoundationStartRule(3), r);
        setStartRules(rpFoundationStartRule(4), rpFoundationStartRule(7), wrapUp(r));
      }
      break;
    case 6:
      if (oneCardTo(run, 0)) {
        setParam(rpFoundationStartRules, foundationRank(0));
        for (int k = 1; k < foundations; ++k)
          setParam(rpFoundationStartRule(k), wrapDown(fnRuleParam(rpFoundationStartRule(k - 1))));
      }
      break;
    case 7: dealByFirstRank(run); break;
    case 8:
      if (oneCardTo(run, 4)) {
        const int r = foundationRank(4);
        setParam(rpFoundationStartRule(4), r);
        setStartRules(rpFoundationStartRule(0), rpFoundationStartRule(3), wrapUp(r));
        setStartRules(rpFoundationStartRule(5), rpFoundationStartRule(8), wrapDown(r));
      }
      break;
    default: break;
  }
}

}  // namespace deal
