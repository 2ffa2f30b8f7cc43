#include "layout/shown_piles.h"

#include <algorithm>

#include "engine/board/pile_names.h"
#include "engine/rules/rule_params.h"
#include "layout/pile_positions.h"

std::vector<TShownPile> fnShownPiles() {
  std::vector<TShownPile> piles;
  auto add = [&piles](TPlacedGroup group, int index, const std::string& name) {
    const TPilePosition pile = fnPilePosition(group, index);
    if (fnIsShownPosition(pile.x) && fnIsShownPosition(pile.y)) piles.push_back({name, pile.x, pile.y, pile.angle});
  };
  add(TPlacedGroup::Stock, 0, kStockName);
  add(TPlacedGroup::Stock, 1, kWasteName);
  add(TPlacedGroup::Stock, 2, kDiscardName);
  auto group = [&add](TPlacedGroup kind, int param, int max, std::string (*name)(int)) {
    const int count = std::clamp<int>(RuleParams[param], 0, max);
    for (int i = 0; i < count; ++i) add(kind, i, name(i + 1));
  };
  group(TPlacedGroup::Foundation, rpFoundationCount, kMaxFoundations, fnFoundationPileName);
  group(TPlacedGroup::Tableau, rpTableauCount, kMaxTableauPiles, fnTableauPileName);
  group(TPlacedGroup::Reserve, rpReserveCount, kMaxReserves, fnReservePileName);
  return piles;
}
