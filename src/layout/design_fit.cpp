#include "layout/design_fit.h"

#include <algorithm>

#include "engine/board/card_metrics.h"
#include "engine/rules/rule_params.h"
#include "layout/pile_positions.h"

namespace {

// Here -9999 itself marks a hidden pile too, so no hidden pile ever widens
// the box or moves.
bool fnCountsInBox(int coordinate) { return coordinate > kLowestShownPosition; }

// Calls visit(x, y) with every counted pile whose position is shown.
template <typename Visit>
void fnForEachShownPile(Visit visit) {
  auto group = [&visit](TPlacedGroup kind, int count) {
    for (int i = 0; i < count; ++i) {
      TPilePosition pile = fnPilePosition(kind, i);
      if (fnCountsInBox(pile.x) && fnCountsInBox(pile.y)) visit(pile.x, pile.y);
    }
  };
  group(TPlacedGroup::Foundation, std::clamp<int>(RuleParams[rpFoundationCount], 0, kMaxFoundations));
  group(TPlacedGroup::Reserve, std::clamp<int>(RuleParams[rpReserveCount], 0, kMaxReserves));
  group(TPlacedGroup::Stock, 3);
  group(TPlacedGroup::Tableau, std::clamp<int>(RuleParams[rpTableauCount], 0, kMaxTableauPiles));
}

}  // namespace

void fnExtendBounds(int X, int Y, TLayoutBounds& bounds) {
  if (bounds.empty) {
    bounds = {X, X, Y, Y, false};
    return;
  }
  bounds.MinX = std::min(bounds.MinX, X);
  bounds.MaxX = std::max(bounds.MaxX, X);
  bounds.MinY = std::min(bounds.MinY, Y);
  bounds.MaxY = std::max(bounds.MaxY, Y);
}

TLayoutBounds fnGetLayoutBounds() {
  TLayoutBounds bounds;
  fnForEachShownPile([&bounds](int16_t& x, int16_t& y) { fnExtendBounds(x, y, bounds); });
  if (!bounds.empty) {
    bounds.MaxX += CardWidth;
    bounds.MaxY += CardHeight;
  }
  return bounds;
}

// The design size scales to itself, so no test of the size letter is needed.
void fnScaleLayoutToCardSize(int AnchorX, int AnchorY) {
  fnForEachShownPile([AnchorX, AnchorY](int16_t& x, int16_t& y) {
    x = static_cast<int16_t>(AnchorX + (x - AnchorX) * CardWidth / kDesignCardWidth);
    y = static_cast<int16_t>(AnchorY + (y - AnchorY) * CardHeight / kDesignCardHeight);
  });
}

void fnShiftLayout(int DX, int DY) {
  fnForEachShownPile([DX, DY](int16_t& x, int16_t& y) {
    x = static_cast<int16_t>(x + DX);
    y = static_cast<int16_t>(y + DY);
  });
}

void fnFitLayoutToArea(int AreaWidth, int AreaBottom, int TopOffset) {
  const TLayoutBounds design = fnGetLayoutBounds();
  if (design.empty) return;
  fnScaleLayoutToCardSize(design.MinX, design.MinY);
  const TLayoutBounds scaled = fnGetLayoutBounds();
  const int dx = (AreaWidth - (scaled.MaxX - scaled.MinX)) / 2 - scaled.MinX;
  const int dy = (AreaBottom - TopOffset - (scaled.MaxY - scaled.MinY)) / 2 - scaled.MinY + TopOffset;
  fnShiftLayout(dx, dy);
}
