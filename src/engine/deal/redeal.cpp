#include "engine/deal/redeal.h"

#include <algorithm>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/play/pile_action.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_runs.h"
#include "engine/deal/redeal_steps.h"
#include "engine/board/seq_lists.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/table_view.h"
#include "engine/rules/fan_types.h"
#include "engine/rules/special_traits.h"

namespace {
constexpr int kMostKeptAfterAces = 54;

enum TLayoutMode { lmNone, lmFill, lmRound };

int method() { return fnRuleParam(rpRedealMethod); }
int cardsPerPile() { return fnRuleParam(rpTableauDeal(0)); }
std::string dealtFace() { return fnRuleParam(rpTableauFaceMode(0)) == cardsPerPile() ? "1" : "0"; }

TPileString& slotPile(int slot) { return StockPiles[static_cast<size_t>(slot)]; }

// Fill: each pile up to the cards per pile before the next (a new wave of
// the same size once every pile is full). Round: one card per pile in turn.
// Method 6 stops after the last pile and method 23 once pile 1 is full.
// Returns the cards that got no place.
std::vector<int> layOut(const std::vector<int>& order, TLayoutMode mode) {
  const int piles = fnTableauPilesInUse();
  if (piles == 0) return order;
  const int perPile = std::max(1, cardsPerPile());
  const std::string face = dealtFace();
  const bool row = fnRuleParam(rpTableauFanType) == ftGrid;
  if (row) TableauPiles[0].clear();
  const auto place = [&](int pile, int card) {
    fnAddCardToPile(TableauPiles, pile, card, face);
    if (row) TableauPiles[static_cast<size_t>(pile)] += kGap;
  };
  size_t next = 0;
  int pile = 0;
  int wave = 1;
  while (next < order.size()) {
    if (method() == rdmReorderRoundToFirstPile && fnCardCountOf(TableauPiles, 0) == perPile) break;
    if (mode == lmFill) {
      if (fnCardCountOf(TableauPiles, pile) < perPile * wave) {
        place(pile, order[next++]);
        continue;
      }
    } else {
      place(pile, order[next++]);
    }
    if (++pile < piles) continue;
    if (method() == rdmAcesFirst) break;
    pile = 0;
    ++wave;
  }
  return {order.begin() + static_cast<long>(next), order.end()};
}

// Method 6: the waste's cards, bottom up, go into the gathered list at every
// third place.
void interleaveWaste(std::vector<int>& gathered) {
  size_t at = 0;
  for (int card : fnPileCodes(slotPile(kWasteSlot))) {
    if (card <= kNoCard) continue;
    if (at > gathered.size()) at = 0;
    gathered.insert(gathered.begin() + static_cast<long>(at), card);
    at += 3;
  }
  slotPile(kWasteSlot).clear();
}

// Method 6: Aces among the first 55 come to the front and start the empty
// foundations; the order keeps at most 54 cards, the rest go to the waste.
void playAcesFirst(std::vector<int>& order) {
  const size_t window = std::min(order.size(), static_cast<size_t>(kMostKeptAfterAces + 1));
  size_t leading = 0;
  while (leading < window && fnCardRank(order[leading]) == 1) ++leading;
  for (size_t k = leading; k < window; ++k) {
    if (fnCardRank(order[k]) != 1) continue;
    const int ace = order[k];
    order.erase(order.begin() + static_cast<long>(k));
    order.insert(order.begin(), ace);
  }
  while (!order.empty() && fnCardRank(order.front()) == 1) {
    int foundation = -1;
    for (int j = 0; j < fnFoundationsInUse() && foundation < 0; ++j)
      if (fnIsPileEmpty(FoundationPiles, j)) foundation = j;
    if (foundation < 0) break;
    fnTableView().flyCard(order.front(), kWasteName, fnFoundationPileName(foundation + 1), false);
    fnAddCardToPile(FoundationPiles, foundation, order.front(), "1");
    order.erase(order.begin());
  }
  while (order.size() > kMostKeptAfterAces) {
    fnAddCardToPile(StockPiles, kWasteSlot, order.back(), "1");
    order.pop_back();
  }
}

// Methods 11, 12 and 25: passes over the piles from the last, one card from
// each, until the tableau is empty.
std::vector<int> gatherByPasses(bool toSlot) {
  std::vector<int> gathered;
  const int slot = fnCollectingSlot();
  bool any = true;
  while (any) {
    any = false;
    for (int t = fnTableauPilesInUse() - 1; t >= 0; --t) {
      TPileString& pile = TableauPiles[static_cast<size_t>(t)];
      while (!pile.empty() && fnPileTopCode(pile) <= kNoCard) pile.resize(pile.size() - kCodeWidth);
      if (pile.empty()) continue;
      const int card = fnPileTopCode(pile);
      fnTableView().flyCard(card, fnTableauPileName(t + 1), fnSlotName(slot), false);
      pile.resize(pile.size() - kCodeWidth);
      gathered.push_back(card);
      if (toSlot) fnAppendToSlot(slot, {card}, "1");
      any = true;
    }
  }
  return gathered;
}

// Method 14: row by row from the highest down, every pile that reaches the
// row gives its card there, the last pile first.
std::vector<int> gatherByRows() {
  std::vector<int> gathered;
  const int slot = fnCollectingSlot();
  for (int row = static_cast<int>(fnLongestTableauPile()) - 1; row >= 0; --row) {
    for (int t = fnTableauPilesInUse() - 1; t >= 0; --t) {
      TPileString& pile = TableauPiles[static_cast<size_t>(t)];
      if (fnPilePositionCount(pile) <= row) continue;
      const int card = fnPileTopCode(pile);
      pile.resize(pile.size() - kCodeWidth);
      if (card <= kNoCard) continue;
      fnTableView().flyCard(card, fnTableauPileName(t + 1), fnSlotName(slot), false);
      gathered.push_back(card);
      fnAppendToSlot(slot, {card}, "1");
    }
  }
  return gathered;
}

void reverseStock() {
  std::vector<int> codes = fnPileCodes(slotPile(kStockSlot));
  std::reverse(codes.begin(), codes.end());
  slotPile(kStockSlot) = fnPileOfCodes(codes);
}

// Reserves 1 to rule parameter 384, each top down, into the collecting slot
// face down.
std::vector<int> gatherReserves() {
  std::vector<int> gathered;
  for (int r = 0; r < fnReservesInUse(); ++r) {
    const std::vector<int> cards = fnGatherPileTopDown(ReservePiles, r, fnReservePileName(r + 1));
    fnAppendToSlot(fnCollectingSlot(), cards, "0");
    gathered.insert(gathered.end(), cards.begin(), cards.end());
  }
  return gathered;
}

// Cards that got no place stay on the collecting slot, face down.
void keepUnplaced(const std::vector<int>& cards) { fnAppendToSlot(fnCollectingSlot(), cards, "0"); }

void gatherReorderLayOut(TLayoutMode mode) {
  keepUnplaced(layOut(fnRedealReorder(fnGatherTableauPileByPile()), mode));
  fnRedealCommonEndSteps();
}

void runMethod(int m) {
  TTableView& view = fnTableView();
  switch (m) {
    case rdmReorderFill: gatherReorderLayOut(lmFill); break;
    case rdmCollectTopDown:
    case rdmCollectTopDownToo: {
      const int slot = fnCollectingSlot();
      const std::string face = fnIsFaceUpCollectLayout() ? "1" : "0";
      for (int t = fnTableauPilesInUse() - 1; t >= 0; --t)
        fnAppendToSlot(slot, fnGatherPileTopDown(TableauPiles, t, fnTableauPileName(t + 1)), face);
      if (fnSpecialHas(ruleSlotGaps))
        for (int t = 0; t < fnTableauPilesInUse(); ++t) TableauPiles[static_cast<size_t>(t)].clear();
      break;
    }
    case rdmAcesFirst: {
      std::vector<int> gathered = fnGatherTableauPileByPile();
      interleaveWaste(gathered);
      std::vector<int> order = fnRedealReorder(gathered);
      playAcesFirst(order);
      const std::vector<int> rest = layOut(order, lmFill);
      // No place left for them on the tableau: they wait on the waste.
      fnAppendToSlot(kWasteSlot, rest, "1");
      fnRedealCommonEndSteps();
      view.showPile(kStockName);
      view.showPile(kWasteName);
      break;
    }
    case rdmRotatePiles: fnRedealRotatePiles(); break;
    case rdmBrokenRows: fnRedealRows(); break;
    case rdmFirstCards: fnRedealFirstCards(); break;
    case rdmCollectWithReserves: {
      TPileString& slot = slotPile(fnCollectingSlot());
      const size_t before = slot.size();
      std::vector<int> gathered = fnGatherTableauPileByPile();
      fnAppendToSlot(fnCollectingSlot(), gathered, "0");
      const std::vector<int> reserves = gatherReserves();
      gathered.insert(gathered.end(), reserves.begin(), reserves.end());
      // Only the gathered cards are replaced by their new order.
      slot.resize(before);
      fnAppendToSlot(fnCollectingSlot(), fnRedealReorder(gathered), "0");
      break;
    }
    case rdmPassesIntoSlot:
      gatherByPasses(true);
      reverseStock();
      break;
    case rdmPassesFill:
    case rdmPassesFillReversed: {
      std::vector<int> order = gatherByPasses(false);
      reverseStock();
      if (m == rdmPassesFillReversed) std::reverse(order.begin(), order.end());
      keepUnplaced(layOut(order, lmFill));
      fnRedealCommonEndSteps();
      break;
    }
    case rdmGatherAndDeal: fnRedealGatherAndDeal(); break;
    case rdmRowsIntoSlot:
      gatherByRows();
      reverseStock();
      break;
    case rdmByRank: fnRedealByRank(); break;
    case rdmRemixStock: {
      fnAppendToSlot(fnCollectingSlot(), fnGatherTableauPileByPile(), "0");
      std::vector<int> waste = fnPileCodes(slotPile(kWasteSlot));
      slotPile(kWasteSlot).clear();
      std::reverse(waste.begin(), waste.end());
      fnAppendToSlot(kStockSlot, waste, "0");
      fnRemixStock();
      fnDoPileAction(0, kWasteName);
      fnSubtractMoves(1);
      break;
    }
    case rdmReservesDealtAgain:
      gatherReserves();
      fnRedealCommonEndSteps();
      break;
    case rdmReservesGathered: gatherReserves(); break;
    case rdmReorderRoundToFirstPile: {
      const std::vector<int> rest = layOut(fnRedealReorder(fnGatherTableauPileByPile()), lmRound);
      fnAppendToSlot(kStockSlot, rest, "0");
      fnRedealCommonEndSteps();
      break;
    }
    case rdmCollectPiles17To22:
      for (int t = 16; t < 22; ++t)
        fnAppendToSlot(fnCollectingSlot(), fnGatherPileTopDown(TableauPiles, t, fnTableauPileName(t + 1)), "0");
      fnRedealCommonEndSteps();
      break;
    default: gatherReorderLayOut(lmRound); break;
  }
}
}  // namespace

bool fnRedeal() {
  const int m = method();
  if (m != rdmByRank && m != rdmWasteToReserves) fnSeqListReplaceLast(kMarkRedeal);
  TInputBlock block;
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsShuffle));
  bool redealt = true;
  if (m == rdmCombinePiles) redealt = fnRedealCombinePiles(block);
  else if (m == rdmWasteToReserves) {
    redealt = fnRedealWasteToReserves();
    // Its step carries the pass it counted too, for undo and redo.
    if (redealt) fnSeqListAddToLast(kMarkRedeal);
  } else {
    runMethod(m);
  }
  fnStopGameSound();
  block.release();
  fnTableView().repaintTable();
  fnTableView().recountCardCounter();
  return redealt;
}
