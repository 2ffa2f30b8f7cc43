#include "layout/hand_layouts.h"

// Three rows of eight places, each deep enough for four fanned cards, over a
// row of eight reserve piles; the stock and one pile under it in a column on
// the left.
std::string fnPlacesOverReserveRow(const std::string& underStock) {
  std::string text = R"(
g = SH >= 700 ? 10 : 4
d = CW + g; e = CH + 3VertStepFaceUp + g
x0 = max(HC(9CW + 8g + 2g), LM + 2)
y0 = max(VC(3e + CH), MinTop)
S0 = (x0, y0); %s = (x0, y0 + CH + 2g)
x1 = x0 + d + 2g
row T1-T8 (x1, y0) d
row T9-T16 (x1, y0 + e) d
row T17-T24 (x1, y0 + 2e) d
row R1-R8 (x1, y0 + 3e) d
)";
  return text.replace(text.find("%s"), 2, underStock);
}

// Layouts 309-312.
const std::vector<THandLayoutText>& fnHandLayouts309() {
  static const std::vector<THandLayoutText> layouts = {
      // Three rows of eight places, each deep enough for four fanned cards,
      // over a row of eight reserve piles; the stock and the discard in a
      // column on the left.
      {309, fnPlacesOverReserveRow("F1")},
      // Two benches of thirteen seats under the stock and the waste, which
      // stand over the middle of the benches.
      {310, R"(
g = AW >= 13CW + 120 ? 8 : 2
d = CW + g; e = CH + 10
x0 = max(HC(13CW + 12g), 2)
y0 = max(VC(3e - 10), MinTop)
S0 = (x0 + 5d, y0); S1 = (x0 + 7d, y0)
row T1-T13 (x0, y0 + e) d
row T14-T26 (x0, y0 + 2e) d
)"},
  };
  return layouts;
}
