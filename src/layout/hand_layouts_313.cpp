#include "layout/hand_layouts.h"

// Layouts 313-316.
const std::vector<THandLayoutText>& fnHandLayouts313() {
  static const std::vector<THandLayoutText> layouts = {
      // Four rows of ten cells under their column numbers, the row marks to
      // their left and the cards set aside on a reserve further left.
      {313, R"(
g = SH >= 500 ? 8 : 4
x0 = max(HC(11CW + 9g + 60) + CW + 60, LM + CW + 60)
y0 = max(VC(4CH + 3g + 22) + 22, TO + 22)
grid 10 T1-T40 (x0, y0) (CW + g, CH + g)
R1 = (x0 - CW - 60, y0)
)"},
      // The places over the reserve row, the Kings' pile under the stock.
      {314, fnPlacesOverReserveRow("T25")},
  };
  return layouts;
}
