#include "engine/deal/redeal_steps.h"

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/deal/redeal.h"
#include "engine/ports/table_view.h"

namespace {
int cardsPerPile() { return fnRuleParam(rpTableauDeal(0)); }

void turnUpTopCards() {
  if (fnRuleParam(rpTableauFaceMode(0)) == cardsPerPile() || fnRuleParam(rpTableauFaceMode(0)) != 1) return;
  for (int t = 0; t < fnTableauPilesInUse(); ++t)
    if (const int top = fnTopCardOf(TableauPiles, t); top > kNoCard) fnSetCardFace(CardTable, top, "1");
}

// Deck variant 29: the Queen of hearts lies at the bottom of pile 1 and the
// King of hearts on its top.
void placeHeartCourts() {
  if (fnRuleParam(rpDeckVariant) != 29) return;
  constexpr int kQueenOfHearts = 12;
  constexpr int kKingOfHearts = 13;
  const bool queen = fnFindCardInPile(TableauPiles, 0, kQueenOfHearts, fmDeleteWithGapBelow);
  const bool king = fnFindCardInPile(TableauPiles, 0, kKingOfHearts, fmDeleteWithGapBelow);
  if (queen) {
    TableauPiles[0] = fnCardCodeText(kQueenOfHearts) + kGap + TableauPiles[0];
    fnSetCardFace(CardTable, kQueenOfHearts, "1");
  }
  if (king) fnAddCardToPile(TableauPiles, 0, kKingOfHearts, "1");
}
}  // namespace

void fnRedealCommonEndSteps() {
  turnUpTopCards();
  if (fnRuleParam(rpRedealMethod) == rdmReorderRoundToFirstPile) fnTableView().showPile(kStockName);
  placeHeartCourts();
}

int fnCollectingSlot() {
  const int m = fnRuleParam(rpRedealMethod);
  return m == rdmAcesFirst || m == rdmFirstCards || fnIsFaceUpCollectLayout() ? kWasteSlot : kStockSlot;
}

std::string fnSlotName(int slot) {
  if (slot == kWasteSlot) return kWasteName;
  if (slot == kDiscardSlot) return kDiscardName;
  return kStockName;
}

bool fnIsFaceUpCollectLayout() {
  return fnRuleParam(rpStockSlotCount) == 1 && fnRuleParam(rpStockPressable) == 0 && fnRuleParam(rpWastePressable) == 1;
}

std::vector<int> fnGatherPileTopDown(TPileGroup& group, int index, const std::string& name) {
  std::vector<int> gathered;
  if (!fnPileExists(group, index)) return gathered;
  const std::vector<int> codes = fnPileCodes(group[static_cast<size_t>(index)]);
  const std::string slot = fnSlotName(fnCollectingSlot());
  for (auto card = codes.rbegin(); card != codes.rend(); ++card) {
    if (*card <= kNoCard) continue;
    fnTableView().flyCard(*card, name, slot, fnIsCardFaceDown(*card));
    gathered.push_back(*card);
  }
  group[static_cast<size_t>(index)].clear();
  fnTableView().showPile(name);
  return gathered;
}

std::vector<int> fnGatherTableauPileByPile() {
  std::vector<int> gathered;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    const std::vector<int> cards = fnGatherPileTopDown(TableauPiles, t, fnTableauPileName(t + 1));
    gathered.insert(gathered.end(), cards.begin(), cards.end());
  }
  return gathered;
}

void fnAppendToSlot(int slot, const std::vector<int>& cards, const std::string& face) {
  for (int card : cards) fnAddCardToPile(StockPiles, slot, card, face);
  if (!cards.empty()) fnTableView().showPile(fnSlotName(slot));
}
