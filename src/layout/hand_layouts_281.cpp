#include "layout/hand_layouts.h"

// Layouts 281-284.
const std::vector<THandLayoutText>& fnHandLayouts281() {
  static const std::vector<THandLayoutText> layouts = {
      // A board of rows of 3, 5, 5, 5 and 3 cards, the short rows centred;
      // the stock and the discard pile in a column on its left.
      {281, R"(
g = SH >= 700 ? 10 : 4; d = CW + g; e = CH + g
x0 = max(HC0(6CW + 5g + 2g), LM + 5); y0 = max(VC(5CH + 4g), TO + 5)
xs = x0 + d + 2g
row T1-T3 (xs + d, y0) d
row T4-T8 (xs, y0 + e) d
row T9-T13 (xs, y0 + 2e) d
row T14-T18 (xs, y0 + 3e) d
row T19-T21 (xs + d, y0 + 4e) d
S0 = (x0, y0 + e); S2 = (x0, y0 + 3e)
)"},
      // Two pyramids side by side, each row one card wider than the row
      // above it; the stock and the discard pile centred below them.
      {282, R"(
n = h(P(383)); st = CW + SpreadGap; o = h(CH)
w = n * st - SpreadGap; gap = max(min(3CW / 2, AW - 2w - 20), 8)
x0 = max(HC0(2w + gap), 5); y0 = max(VC(n * o + h(CH) + CH + 20 + CH), TO + 5)
for i = 1 to n {
  T(i).x = x0 + h(w - CW) - (i - 1) * h(st); T(i).y = y0 + (i - 1) * o
  T(n + i).x = T(i).x + w + gap; T(n + i).y = T(i).y
}
S0 = (HC0(2CW + 2gap) + h(gap), T(n).y + CH + 20); S2 = (S0.x + CW + gap, S0.y)
)"},
      // The one-row tableau wound over rows of cells: the rows centred under
      // the stock and the discard pile, which stand over the first cells.
      {283, R"(
cells = P(54) == 112 ? 11 : P(45) > 0 ? P(45) : 9; d = CW + GridGapX
T1.x = max(HC0(cells * d - GridGapX), 5); T1.y = TO + CH + 25
S0 = (T1.x, TO + 10); if WasteCount > 0 { S2 = (T1.x + d, TO + 10) }
)"},
      // Two rows of six foundations over the one-row tableau, the stock and
      // the discard pile beside them; foundation 1 holds the selection and is
      // not shown.
      {284, R"(
cells = P(45) > 0 ? P(45) : 9; g = GridGapX; d = CW + g
x0 = max(HC0(cells * d - g), 5)
S0 = (x0, TO + 10); if WasteCount > 0 { S2 = (x0, TO + 20 + CH) }
F1.x = -10000; F1.y = TO
row F2-F7 (x0 + 3d, TO + 10) d
row F8-F13 (x0 + 3d, TO + 20 + CH) d
T1 = (x0, TO + 2CH + 45)
)"},
  };
  return layouts;
}
