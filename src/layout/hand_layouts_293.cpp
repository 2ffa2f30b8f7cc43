#include "layout/hand_layouts.h"

// Layouts 293-296.
const std::vector<THandLayoutText>& fnHandLayouts293() {
  static const std::vector<THandLayoutText> layouts = {
      // Five rows of eight under a row of eight reserves; the foundations in a
      // column on the left, the stock and the waste on the right.
      {293, R"(
g = FH >= 700 ? 8 : FH >= 500 ? 5 : 2
d = CW + g; e = CH + g
x0 = max(HC0(10d + 2g), LM); y0 = max(VC0(6e + g), TO + 5)
row R1-R8 (x0 + d + g, y0) d
grid 8 T1-T40 (x0 + d + g, y0 + e + g) (d, e)
col F1-F4 (x0, y0 + e + g) e
S0 = (x0 + 9d + 2g, y0); S1 = (S0.x, y0 + e + g)
)"},
      // A receiving row of eight over a working row of eight; the
      // foundations in a column on the right.
      {294, R"(
g = FH >= 700 ? 10 : FH >= 500 ? 7 : 3
d = CW + g
x0 = max(HC0(9d + 2g), LM); y0 = max(TO + 10, MinTop)
row T9-T16 (x0, y0) d
row T1-T8 (x0, y0 + CH + 3g) d
col F1-F4 (x0 + 8d + 2g, y0) CH + g
)"},
      // Stock, waste and foundations in the top row, the four court piles
      // under them, the eight reserves in the bottom row.
      {295, R"(
g = FH >= 700 ? 10 : FH >= 500 ? 7 : 3
d = CW + g
x0 = max(HC0(8d - g), LM); y0 = max(VC0(3CH + 4CH / 3 + 6g), TO + 5)
S0 = (x0, y0); S1 = (x0 + d, y0)
row F1-F4 (x0 + 4d, y0) d
row T1-T4 (x0 + 2d, y0 + CH + 3g) d
row R1-R8 (x0, T1.y + CH + 4CH / 3 + 3g) d
)"},
  };
  return layouts;
}
