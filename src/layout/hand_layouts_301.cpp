#include "layout/hand_layouts.h"

// Layouts 301-304.
const std::vector<THandLayoutText>& fnHandLayouts301() {
  static const std::vector<THandLayoutText> layouts = {
      // Three rows of seven piles, each row with room for a short fan, the
      // stock and the discard pile in a column to their left.
      {301, R"(
g = SH >= 700 ? 12 : 6; d = CW + g; h = 7CH / 4 + g
x0 = max(HC(8d - g), LM + 2)
y0 = max(VC(3h - g), TO + 5)
if StockCount > 0 { S0 = (x0, y0) }
if WasteCount > 0 { S2 = (x0, y0 + h) }
row T1-T7 (x0 + d, y0) d
row T8-T14 (x0 + d, y0 + h) d
row T15-T21 (x0 + d, y0 + 2h) d
)"},
  };
  return layouts;
}
