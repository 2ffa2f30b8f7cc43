#include "engine/deal/redeal_steps.h"

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"

int fnCollectingSlot() {
  const int m = fnRuleParam(rpRedealMethod);
  return m == 6 || m == 9 || fnIsFaceUpCollectLayout() ? kWasteSlot : kStockSlot;
}

std::string fnSlotName(int slot) {
  if (slot == kWasteSlot) return kWasteName;
  if (slot == kDiscardSlot) return kDiscardName;
  return kStockName;
}

bool fnIsFaceUpCollectLayout() {
  return fnRuleParam(rpStockSlotCount) == 1 && fnRuleParam(rpStockPressable) == 0 &&
         fnRuleParam(rpWastePressable) == 1;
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
