#include "layout/hand_layouts.h"

// Layouts 305-308.
const std::vector<THandLayoutText>& fnHandLayouts305() {
  static const std::vector<THandLayoutText> layouts = {
      // The stock over six feeding piles; the first sixteen piles in two rows
      // of eight under them, the foundations two by two beside those rows.
      {305, R"(
g = FH >= 700 ? 10 : FH >= 500 ? 5 : 3
d = CW + g; e = CH + 2g
x0 = max(HC0(10d), LM); y0 = max(VC0(3e + 2g), TO + 5)
S0 = (x0, y0)
row T17-T22 (x0 + d + g, y0) d
row T1-T8 (x0, y0 + e + 2g) d
row T9-T16 (x0, y0 + 2e + 2g) d
row F1-F2 (x0 + 8d + g, T1.y) d
row F3-F4 (x0 + 8d + g, T9.y) d
)"},
      // The stock, the waste and the foundations in one row over a grid of
      // four rows of five.
      {306, R"(
g = FH >= 700 ? 12 : FH >= 500 ? 8 : 4
d = CW + g; e = CH + g
x0 = max(HC0(6d), LM); y0 = max(VC0(5e + g), TO + 5)
S0 = (x0, y0); S1 = (x0 + d, y0)
row F1-F4 (x0 + 2d + g, y0) d
grid 5 T1-T20 (x0 + h(d + g), y0 + e + g) (d, e)
)"},
  };
  return layouts;
}
