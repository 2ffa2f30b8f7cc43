#include "layout/hand_layouts.h"

// Layouts 289-292.
const std::vector<THandLayoutText>& fnHandLayouts289() {
  static const std::vector<THandLayoutText> layouts = {
      // The poker grid with the stock over the waste to its left; the score
      // panel goes under the waste.
      {289, R"(
N = SH >= 500 ? 3 : 1
grid 5 T1-T25 (max(HC(6CW + 62) + CW + 50, LM), max(VC(5CH + 4N), TO + 2)) (CW + 3, CH + 3)
S0 = (T1.x - CW - 50, T1.y); S1 = (S0.x, T6.y)
)"},
      // Four rows of ten cells under their column numbers, the row marks to
      // their left, the stock and the waste in a column further left.
      {290, R"(
g = SH >= 500 ? 8 : 4
x0 = max(HC(11CW + 9g + 60) + CW + 60, LM + CW + 60)
y0 = max(VC(4CH + 3g + 22) + 22, TO + 22)
grid 10 T1-T40 (x0, y0) (CW + g, CH + g)
S0 = (x0 - CW - 60, y0); S1 = (S0.x, y0 + CH + 2g + 20)
)"},
      // Twelve foundations in two rows of six under room for a caption, the
      // four piles below them, the stock and the waste to their left.
      {291, R"(
g = SH >= 500 ? 12 : 6
x0 = max(HC(7CW + 5g + 30) + CW + 30, LM + CW + 30)
y0 = max(VC(3CH + 2g + 50) + 30, TO + 30)
row F1-F6 (x0, y0) CW + g
row F7-F12 (x0, y0 + CH + g) CW + g
row T1-T4 (x0 + CW + g, y0 + 2CH + 2g + 20) CW + g
S0 = (x0 - CW - 30, y0); S1 = (S0.x, F7.y)
)"},
      // The stock, the waste and one foundation in a row.
      {292, R"(
g = SH >= 500 ? 40 : 20
S0 = (max(HC(3CW + 2g), LM), max(VC(CH), TO + 20)); S1 = (S0.x + CW + g, S0.y)
F1 = (S1.x + CW + g, S0.y)
)"},
  };
  return layouts;
}
