// Deck variants that shape the card order before the foundations are opened.
#include <set>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/deal/deal_run.h"
#include "engine/board/pile_string.h"

namespace deal {
namespace {

constexpr int kJack = 11;
constexpr int kColourLimit = 12;
constexpr int kNonJacksBeforeJack = 23;

int rankOf(int code) { return fnCardRank(code); }

// One card of each rank from 1 to lastRank: the first one that `keep` picks
// among the cards of that rank; the rest of those ranks, and every other
// rank, leave the order.
void keepOnePerRank(TDealRun& run, int lastRank, const std::function<bool(int)>& keep) {
  std::set<int> kept;
  for (int rank = 1; rank <= lastRank; ++rank) {
    const int at = findInOrder(run.order, [&](int code) { return rankOf(code) == rank && keep(code); });
    if (at >= 0) kept.insert(at);
  }
  int index = 0;
  std::erase_if(run.order, [&](const std::string& entry) {
    const bool keepIt = kept.count(index++) > 0;
    if (!keepIt) run.removed(codeOf(entry));
    return !keepIt;
  });
}

void keepListed(TDealRun& run) {
  std::set<int> keep{1, 5, 15, 19, 29, 43, 53, 57, 67, 71, 81, 95};
  const int piles = fnRuleParam(rpTableauCount);
  if (piles != 3) keep.insert({9, 23, 33, 37, 47, 51, 61, 75, 85, 89, 99, 103});
  if (piles != 3 && piles != 4) keep.insert({2, 10, 16, 24, 30, 38, 44, 52, 54, 62, 68, 76, 82, 90, 96, 104});
  removeFromOrder(run, [&keep](int code) { return keep.count(code) == 0; });
}

// The walks below see the whole order, cards already placed included; the
// placed cards leave it once the walk is done, so no later step deals them a
// second time.
void takePlacedOutOfOrder(TDealRun& run, const std::vector<int>& placed) {
  for (int code : placed) takeFromOrder(run.order, code);
}

// Face-up cards of the order that pass, into tableau piles from pile 1; a
// gap after cardsBeforeGap cards, the next pile at positionsPerPile.
void copyToPiles(TDealRun& run, const std::function<bool(int)>& passes, int cardsBeforeGap, int positionsPerPile,
                 const char* step) {
  int pile = 0;
  std::vector<int> placed;
  for (const auto& entry : run.order) {
    const int code = codeOf(entry);
    if (!passes(code)) continue;
    if (pile >= kTableauCount) {
      run.guard(std::string(step) + ": more cards than tableau piles");
      break;
    }
    TPileString& target = TableauPiles[static_cast<size_t>(pile)];
    fnAddCardToPile(TableauPiles, pile, code, "1");
    placed.push_back(code);
    if (cardsBeforeGap > 0 && fnPilePositionCount(target) == cardsBeforeGap) target += kGap;
    if (fnPilePositionCount(target) >= positionsPerPile) ++pile;
  }
  takePlacedOutOfOrder(run, placed);
}

// Variant 25: one card per tableau pile, twelve of each colour at most and
// one Jack, walking the order round (its last entry is never taken).
void fillByColour(TDealRun& run) {
  const int piles = fnTableauPilesInUse();
  const int n = static_cast<int>(run.order.size());
  if (n < 2) return;
  std::vector<bool> taken(static_cast<size_t>(n), false);
  int colourCount[2] = {0, 0};
  int placed = 0;
  int nonJacks = 0;
  bool jackTaken = false;
  int idle = 0;
  for (int i = 0; placed < piles; i = (i + 1) % (n - 1)) {
    if (idle >= n - 1) {
      run.guard("deck variant 25: no card of the order fits the next pile");
      break;
    }
    const int code = codeOf(run.order[static_cast<size_t>(i)]);
    const int rank = rankOf(code);
    const int colour = fnIsRedCard(code) ? 0 : 1;
    const bool isJack = rank == kJack;
    bool fits = !taken[static_cast<size_t>(i)] && rank >= 1 && rank <= kJack && colourCount[colour] < kColourLimit;
    if (fits) fits = jackTaken ? !isJack : (nonJacks < kNonJacksBeforeJack || isJack);
    if (!fits) {
      ++idle;
      continue;
    }
    idle = 0;
    taken[static_cast<size_t>(i)] = true;
    fnAddCardToPile(TableauPiles, placed++, code, "1");
    if (isJack) {
      jackTaken = true;
    } else {
      ++nonJacks;
      ++colourCount[colour];
    }
  }
  std::vector<int> placedCodes;
  for (int i = 0; i < n; ++i)
    if (taken[static_cast<size_t>(i)]) placedCodes.push_back(codeOf(run.order[static_cast<size_t>(i)]));
  takePlacedOutOfOrder(run, placedCodes);
  constexpr size_t kSwapPile = 12;
  for (size_t p = 0; p < static_cast<size_t>(placed); ++p)
    if (rankOf(fnPileTopCode(TableauPiles[p])) == kJack) {
      std::swap(TableauPiles[p], TableauPiles[kSwapPile]);
      break;
    }
}

// Variant 26: number cards face down, one per pile, out of the order.
void numberCardsToPiles(TDealRun& run) {
  int pile = 0;
  for (size_t i = 0; i < run.order.size() && pile < kTableauCount;) {
    const int code = codeOf(run.order[i]);
    if (rankOf(code) < 1 || rankOf(code) > 10) {
      ++i;
      continue;
    }
    takeAt(run.order, static_cast<int>(i));
    fnAddCardToPile(TableauPiles, pile++, code, "0");
  }
  const int x = leadingNumber(run) % 39;
  fnSetPileFaces(TableauPiles[static_cast<size_t>(x)], 1, "1");
}

}  // namespace

void dealFirstStageVariants(TDealRun& run) {
  const int piles = fnRuleParam(rpTableauCount);
  switch (fnRuleParam(rpDeckVariant)) {
    case 9:
      if (piles <= 13) removeFromOrder(run, [piles](int code) { return code > piles; });
      else removeFromOrder(run, [piles](int code) { return (code >= 14 && code <= 26) || code > piles + 13; });
      break;
    case 11: keepOnePerRank(run, piles, [](int) { return true; }); break;
    case 14: {
      const int suit = run.order.empty() ? 0 : fnCardSuit(codeOf(run.order.front()));
      keepOnePerRank(run, 9, [suit](int code) { return fnCardSuit(code) == suit; });
      break;
    }
    case 12: keepListed(run); break;
    case 16: removeFromOrder(run, [](int code) { return rankOf(code) == 12 || rankOf(code) == 13; }); break;
    case 23: {
      const int codes[4] = {40, 26, 79, 13};
      for (int r = 0; r < 4; ++r)
        if (takeFromOrder(run.order, codes[r])) fnAddCardToPile(ReservePiles, r, codes[r], "1");
      break;
    }
    case 24:
      copyToPiles(
          run, [](int code) { return rankOf(code) == kJack; }, 0, 4, "deck variant 24");
      break;
    case 25: fillByColour(run); break;
    case 26: numberCardsToPiles(run); break;
    case 28: removeFromOrder(run, [](int code) { return rankOf(code) >= 10 && rankOf(code) <= 13; }); break;
    case 30: removeFromOrder(run, [](int code) { return rankOf(code) == 13 || (code >= 92 && code <= 104); }); break;
    case 31:
      copyToPiles(
          run, [](int code) { return fnIsFaceCard(code); }, 3, 7, "deck variant 31");
      break;
    default: break;
  }
}

}  // namespace deal
