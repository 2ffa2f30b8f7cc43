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
      // The stock and the waste over the first two of seven piles and the
      // foundations over the last four, with room under the waste for the
      // box that counts the cards of the group.
      {302, R"(
g = SH >= 700 ? 12 : 6; d = CW + g
x0 = max(HC(7d - g), LM + 2)
y0 = TO + 5
S0 = (x0, y0)
S1 = (x0 + d, y0)
row F1-F4 (x0 + 3d, y0) d
row T1-T7 (x0, y0 + CH + 32) d
)"},
  };
  return layouts;
}
