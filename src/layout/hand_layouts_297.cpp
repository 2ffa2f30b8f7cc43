#include "layout/hand_layouts.h"

// Layouts 297-300.
const std::vector<THandLayoutText>& fnHandLayouts297() {
  static const std::vector<THandLayoutText> layouts = {
      // Four rows of thirteen places, centred on the table; a stock (the
      // redeals of the gap games) goes over the first column.
      {297, R"(
s = HorzSpreadStep; g = SH >= 700 ? 12 : 6; k = StockCount > 0 ? 1 : 0
x0 = max(HC(13CW + 12s), 4)
y0 = max(VC((4 + k) * CH + (3 + k) * g), TO + 5)
if k > 0 { S0 = (x0, y0) }
col T1-T4 (x0, y0 + k * (CH + g)) CH + g
)"},
      // Four rows of seven places a wide step apart, the cards out of play on
      // a discard pile to their right.
      {298, R"(
s = HorzSpreadStep; g = SH >= 700 ? 12 : 6
x0 = max(HC(8CW + 6s + 4g), LM + 2)
y0 = max(VC(4CH + 3g), TO + 5)
col T1-T4 (x0, y0) CH + g
if WasteCount > 0 { S2 = (x0 + 7CW + 6s + 4g, y0) }
)"},
      // Eight foundations in a row, each with the card that names its
      // column's suit laid over it a strip lower, over one row of cards laid
      // eight to a line.
      {299, R"(
d = CW + GridGapX; e = CH + GridGapY; t = CH / 4
x0 = max(HC(8d - GridGapX), LM + 2)
y0 = max(VC(CH + t + 6e), TO + 5)
row F1-F8 (x0, y0) d
row F9-F16 (x0, y0 + t) d
T1 = (x0, y0 + CH + t + 2GridGapY)
)"},
      // The stock, three cells and the discard pile in one row, with room
      // above the cells for their partial score and under the discard pile
      // for its note.
      {300, R"(
g = SH >= 700 ? 20 : 10
x0 = max(HC(6CW + 2g + 130), LM + 2)
y0 = max(VC(CH + 80), TO + 45)
if StockCount > 0 { S0 = (x0, y0) }
row T1-T3 (x0 + 2CW, y0) CW + g
if WasteCount > 0 { S2 = (x0 + 6CW + 2g, y0) }
)"},
  };
  return layouts;
}
