#include "layout/hand_layouts.h"

// Layouts 285-288.
const std::vector<THandLayoutText>& fnHandLayouts285() {
  static const std::vector<THandLayoutText> layouts = {
      // Thirteen places read as a ring: seven along the top from the left,
      // six along the bottom back from the right. Stock, waste, four cells
      // and the foundation in a row above.
      {285, R"(
g = SH >= 500 ? 12 : 5; s = SH >= 500 ? 25 : 10
d = CW + g; e = CH + g
x0 = max(HC(8CW + 7g), LM + 5)
y0 = max(VC(3CH + 2g + s), MinTop)
S0 = (x0, y0); S1 = (x0 + d, y0)
row R1-R4 (x0 + 3d - h(d), y0) d
F1 = (x0 + 7d, y0)
row T1-T7 (x0 + h(d), y0 + e + s) d
T8 = (T7.x - h(d), T1.y + e)
for i = 9 to 13 { T(i) = (T(i - 1).x - d, T8.y) }
)"},
      // The same ring for the game of exchanges: the picked card shows on
      // the first foundation, the closed rings go to the second.
      {286, R"(
g = SH >= 500 ? 12 : 5; s = SH >= 500 ? 25 : 10
d = CW + g; e = CH + g
x0 = max(HC(8CW + 7g), LM + 5)
y0 = max(VC(3CH + 2g + s), MinTop)
S0 = (x0, y0); S1 = (x0 + d, y0)
F1 = (x0 + 4d - h(d), y0); F2 = (x0 + 7d, y0)
row T1-T7 (x0 + h(d), y0 + e + s) d
T8 = (T7.x - h(d), T1.y + e)
for i = 9 to 13 { T(i) = (T(i - 1).x - d, T8.y) }
)"},
  };
  return layouts;
}
