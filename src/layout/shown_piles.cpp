#include "layout/shown_piles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"
#include "layout/pile_geometry.h"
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

namespace {

// A card at (x, y) on a pile turned by angle degrees: the turned picture is
// 1.8 by 1.3 cards with the card turned about its centre.
void extendByCard(int x, int y, int angle, TLayoutBounds& bounds) {
  if (angle == 0) {
    fnExtendBounds(x, y, bounds);
    fnExtendBounds(x + CardWidth, y + CardHeight, bounds);
    return;
  }
  const double turn = angle * std::numbers::pi / 180.0;
  const double c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  const double halfWidth = (CardWidth * c + CardHeight * s) / 2, halfHeight = (CardWidth * s + CardHeight * c) / 2;
  const double centreX = x + 0.9 * CardWidth, centreY = y + 0.65 * CardHeight;
  fnExtendBounds(static_cast<int>(std::floor(centreX - halfWidth)), static_cast<int>(std::floor(centreY - halfHeight)),
                 bounds);
  fnExtendBounds(static_cast<int>(std::ceil(centreX + halfWidth)), static_cast<int>(std::ceil(centreY + halfHeight)),
                 bounds);
}

}  // namespace

TLayoutBounds fnDrawnCardBounds() {
  TLayoutBounds bounds;
  for (const TShownPile& shown : fnShownPiles()) {
    extendByCard(shown.x, shown.y, shown.angle, bounds);
    const TPilePlace place = fnPilePlaceOfName(shown.name);
    const int count = place.pile ? fnPilePositionCount(*place.pile) : 0;
    // A gap among the entries is not drawn.
    for (int j = 0; j < count; ++j)
      if (fnPileCodeAt(*place.pile, static_cast<size_t>(j) * kCodeWidth) > 0)
        extendByCard(fnCardLeftInPile(shown.name, place.index, count - j, true),
                     fnCardTopInPile(shown.name, place.index, count - j, true) + MainGame.m_ScrollOffset, shown.angle,
                     bounds);
  }
  return bounds;
}
