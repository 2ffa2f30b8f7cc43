/*
 * Provides a third run of numbered layout scripts plus a small generator for one arrangement with
 * a variable block size. fnHandLayouts186 builds its static table on the first call, and at that
 * moment entry 211 asks fnStockOverFirstPile for a script with a block of 6. The block size is
 * therefore fixed as text when the table is built, while n, nf, StockCount and the sizes remain
 * names inside the scripts. Later calls return the finished vector without generating anything
 * again.
 */
#include "layout/hand_layouts.h"

// Writes the block size as the first statement, blk = 6 for instance, so that the lines after it
// can use the name. The two F rows of blk piles line up with the last blk T piles: n = 10 and
// block = 6 start them at T5. This needs 1 <= block <= n, or T(n + 1 - blk) is no valid pile. T
// sits at b + 2CH + 2g, just below the second F row. S0.x is at least g3 + 15, so the shift of g3
// + 11 on the smallest screens still leaves x at 4 or more.
std::string fnStockOverFirstPile(int block) {
  return "blk = " + std::to_string(block) + R"(
if SH >= 500 { g = 5; g3 = 15 } else { g = 4; g3 = 12 }
S0 = (max(HC0(n * CW + (n - 1) * g), g3 + 15), TO + 25)
if StockCount > 1 { S1 = (S0.x + CW + g + 15, S0.y) }
if SH >= 610 { x = S0.x; b = S0.y } else if SH >= 500 { x = S0.x - g3; b = TO + 10 }
else { x = S0.x - g3 - 11; S0.y = TO + 35; S1.y = S0.y; b = TO + 10 }
T1 = (x, b + 2CH + 2g); step T2-T(n) CW + g
row F1-F(blk) (T(n + 1 - blk).x, b) CW + g
F(blk + 1)-F(2blk).x = x of F1-F(blk); F(blk + 1)-F(2blk).y = b + CH + g
)";
}

// Layouts 186-215.
const std::vector<THandLayoutText>& fnHandLayouts186() {
  // Layout 204 uses squares to number a triangle: row k runs from T(k * k + 1) to T((k + 1) * (k +
  // 1)), so k = 0 gives T1, k = 1 gives T2-T4 and k = 4 gives T17-T25. Starting each row k steps
  // left of c keeps it centred under T1. Layout 190 closes a ring of twenty: the loop puts T12
  // below T6 and ends with T17 below T1, then T18-T20 climb the left side.
  static const std::vector<THandLayoutText> layouts = {
      {186, R"(
if SH >= 500 { g = 10; g3 = 40 } else { g = 5; g3 = 32 }
g2 = g; x0 = max(HC0(8CW + 7g), LM)
row F1-F8 (x0, TO + g3) CW + g
row R1-R8 (x0, F1.y + CH + g2) CW + g
row T1-T8 (x0, R1.y + CH + g2) CW + g
)"},
      {187, R"(
if SH >= 500 { g = 10; g2 = 15; g3 = 5CH / 2 } else { g = 5; g2 = 10; g3 = 2CH }
x0 = max(HC0(9CW + 8g), LM + 15)
row T1-T9 (x0, TO + 20 + CH + g2) CW + g
S0 = (x0, TO + 20); S1 = (x0 + CW + 17, TO + 20); S2 = (T5.x, T1.y + g3)
)"},
      {188, R"(
if SH >= 500 { g = 10; g2 = 15 } else { g = 5; g2 = 10 }
x0 = max(HC0(9CW + 10g), LM + 15)
row T1-T7 (x0 + 2CW + 4g, TO + 20 + CH + g2) CW + g
S0 = (x0, TO + 20)
R1 = (x0, T1.y); R2 = (x0 + CW + g, T1.y); R3 = (x0, T1.y + CH + g2); R4 = (R2.x, R3.y)
row F1-F4 (T2.x + h(CW + g), TO + 20) CW + g
)"},
      {189, R"(
if SH >= 500 { g = 10; g2 = 15 } else { g = 5; g2 = 10 }
x0 = max(HC0(8CW + 9g), LM + 15)
row T1-T8 (x0, TO + 20 + CH + g2) CW + g
S0 = (x0, TO + 20); S1 = (x0 + CW + 20, TO + 20)
row F1-F4 (T5.x, TO + 20) CW + g
)"},
      {190, R"(
if SH >= 500 { g = 10; g2 = 4; g3 = 7 } else { g = 5; g2 = 3; g3 = 2 }
x0 = max(HC0(7CW + 6g) - CW - 3g, LM + 15); d = CW + g
y0 = max(VC(5CH + 4g2 + 15), TO + g3); e = CH + g2
row T1-T7 (x0 + CW + 3g, y0) d
col T8-T11 (T7.x, y0 + e) e
for i = 0 to 5 { T(12 + i) = (T(6 - i).x, y0 + 4e) }
T18 = (T1.x, y0 + 3e); T19 = (T1.x, y0 + 2e); T20 = (T1.x, y0 + e)
F1-F3.x = x of T3-T5; F1-F3.y = y0 + e
F4 = (T3.x, y0 + 2e); F5 = (T5.x, y0 + 2e)
F6-F8.x = x of T3-T5; F6-F8.y = y0 + 3e
S0 = (x0, y0 + 2e)
)"},
      {191, R"(
g = SH >= 500 ? 10 : 5
x0 = max(HC0(9CW + 12g), LM); d = CW + g; y0 = VC(4CH + 7g + 15)
T1 = (x0 + 4CW + 6g, y0)
T2 = (T1.x - d, y0 + CH + g); T3 = (T1.x, T2.y); T4 = (T1.x + d, T2.y)
row T5-T9 (x0 + 2CW + 4g, y0 + 2CH + 2g) d
F1 = (x0 + d, y0); row F2-F4 (x0, y0 + CH + g) d
F5 = (x0 + 7CW + 11g, y0); row F6-F8 (F5.x - d, y0 + CH + g) d
S0 = (T5.x + h(CW + g - 15), y0 + 3CH + 7g)
row R1-R3 (S0.x + CW + g + 15, S0.y) d
)"},
      {192, R"(
g = SH >= 610 ? 10 : 3
gap = 70; x0 = HC0(5CW + 50)
if x0 - CW - 95 < 0 { gap = 35; if x0 - CW - 60 < 0 { gap = 15; if x0 - CW - 40 < 0 { x0 = CW + LCX + 30 } } }
grid 5 T1-T25 (x0, max(VC(5CH + 40), MinTop)) (CW + g, CH + g)
if StockCount == 2 { S0 = (x0 - CW - gap, T11.y - h(CH) - 15); S1 = (S0.x, S0.y + CH + h(CH) - 15) }
else { S0 = (x0 - CW - gap, T11.y); S1.x = -10000 }
S2 = (T5.x + CW + gap, T11.y); F1-F4.x = -10000
)"},
      {193, R"(
x0 = max(HC0(5CW + 115), CW + 70)
row T1-T4 (x0, TO + 25) CW + 20
S0 = (x0 - CW - 40, TO + 25)
F1 = (T4.x + CW + 40, TO + 25); down F2-F4 CH + 10
T5-T8.x = x of T1-T4; T5-T8.y = F4.y
)"},
      {194, R"(
if SH >= 500 { g = 30; g3 = 30 } else { g = 20; g3 = 15 }
x0 = max(HC0(3CW + 2g), CW + LM + 2g + 15); d = CW + g
y0 = max(VC(4CH + 60), TO + 15)
F1 = (x0 + d, y0); row F2-F4 (x0, y0 + CH + 15) d
T1 = (x0 + d, y0 + 2CH + g3 + 15); row T2-T4 (x0, T1.y + CH + 15) d
S0 = (x0 - CW - 2g, y0); S1 = (S0.x, y0 + CH + 15)
)"},
      {195, R"(
g = SH >= 500 ? 16 : 10
x0 = max(HC0(9CW + 8g), 16)
T1 = (x0, TO + 25 + CH + g); step T2-T(n) CW + g
S0 = (x0, TO + 25); S2 = (x0 + CW + 30, TO + 25)
)"},
      {196, R"(
if SH >= 500 { g = 15; g2 = 25 } else { g = 6; g2 = 12 }
x0 = max(HC0(4CW + 3g), 2CW + g + 18); d = CW + g
y0 = max(VC(4CH + g2 + 2g), TO + 18)
row T1-T4 (x0, y0 + CH + g2) d
row T5-T9 (x0 - h(CW + g), y0 + 2CH + g2 + g) d
row T10-T13 (x0, y0 + 3CH + g2 + 2g) d
row F1-F4 (x0, y0) d
S0 = (x0 - 2CW - g, y0)
)"},
      {197, R"(
g = SH >= 500 ? 16 : 10
x0 = max(HC0(7CW + 6g), 16)
T1 = (x0, TO + 25 + CH + g); step T2-T(n) CW + g
S0 = (x0, TO + 25); S1 = (x0 + CW + 16, TO + 25)
)"},
      {198, R"(
g = SH >= 500 ? 16 : 10
x0 = max(HC0(6CW + 10g + 20), 16)
row T1-T3 (x0 + 2CW + 4g + 20, TO + 35) CW + g
S0 = (x0, TO + 35); S1 = (x0 + CW + 20, TO + 35); S2 = (T3.x + CW + 4g, TO + 35)
)"},
      {199, R"(
if SH >= 620 { g = 5; g2 = 20 } else if SH >= 500 { g = 3; g2 = 6 } else { g = 2; g2 = 4 }
x0 = max(HC0(7CW + 5g2 + 3g), 20); d = CW + g
y0 = max(VC(5CH + 3g2 + 2g), TO + 3)
row T1-T4 (x0 + 2CW + 3g2, y0) d
col T5-T7 (x0 + 6CW + 4g2 + 3g, y0 + CH + g2) CH + g
T8 = (x0 + 5CW + 3g2 + 3g, y0 + 4CH + 2g2 + 2g)
for i = 9 to 11 { T(i) = (T(i - 1).x - d, T8.y) }
T12 = (x0 + CW + 2g2, y0 + 3CH + g2 + 2g); T13 = (T12.x, T12.y - CH - g); T14 = (T12.x, T13.y - CH - g)
row T15-T18 (x0 + 2CW + 3g2, y0 + CH + g2) d
T19-T22.x = x of T15-T18; T19-T22.y = T15.y + CH + g
T23-T26.x = x of T15-T18; T23-T26.y = T15.y + 2(CH + g)
F1 = (x0 + CW + 2g2, y0); F2 = (T5.x, y0); F3 = (T5.x, T8.y); F4 = (F1.x, T8.y)
S0 = (x0, y0 + CH + g2 + g + h(CH) - 15); S1 = (x0, S0.y + CH + 30)
)"},
      {200, R"(
g = SH >= 500 ? 16 : 10
S0 = (max(HC0(5CW + 7g + 20), 25), max(VC(2CH + 20), MinTop))
S1 = (S0.x, S0.y + CH + 20)
row F1-F4 (S0.x + CW + 4g, S0.y) CW + g
)"},
      {201, R"(
if SH >= 500 { g = 10; g3 = 40 } else { g = 5; g3 = 10 }
x = HC0(8CW + 7g); if x < CW + 4g + 20 { x = CW + g3 + 20 }
y0 = max(VC(4CH + 2g + 20), TO + 25)
row F1-F8 (x, y0) CW + g
S0 = (F1.x - CW - 4g, y0); S1 = (S0.x, y0 + CH + 20)
T1-T4.x = x of F3-F6; T1-T4.y = S1.y + CH
)"},
      {202, R"(
g = SH >= 500 ? 4 : 5
x0 = max(HC0(8CW + 7g), CW + 2g + 38)
row F1-F8 (x0, TO + 18) CW + g
row T1-T8 (x0, TO + CH + 36) CW + g
row R1-R8 (x0, RowYBottom) CW + g
S0 = (x0 - CW - 2g - 15, TO + 18); S1 = (S0.x, TO + CH + 36)
)"},
      {203, R"(
g = SH >= 500 ? 10 : 4; s = HorzSpreadStep
x0 = max(HC0(10CW + 9s), 25)
col T1-T4 (x0, max(VCf(5CH + 3g + 15), MinTop)) CH + g
S0 = (x0, T4.y + CH + 16)
F1 = (T1.x + 5(CW + s), S0.y); F2 = (T1.x + 7(CW + s), S0.y)
F3 = (T1.x + 8(CW + s), S0.y); F4 = (T1.x + 9(CW + s), S0.y)
)"},
      {204, R"(
g = SH >= 500 ? 4 : 2
x0 = max(HC0(10CW + 8g), 20); c = x0 + 3CW + 4g + h(3CW)
y0 = max(VCf(5CH + 4g), TO + 5)
for k = 0 to 4 { row T(k * k + 1)-T((k + 1) * (k + 1)) (c - k * (CW + g), y0 + k * (CH + g)) CW + g }
row F1-F4 (x0, y0) CW + g
row F5-F8 (x0 + 6CW + 5g, y0) CW + g
S0 = (x0 + 15, y0 + 2CH + 2g - h(CH) - 9); S1 = (x0 + 15, S0.y + CH + 17)
)"},
      {205, R"(
g = SH >= 500 ? 4 : 2
x0 = max(HC0(7CW + 6g + 100), 20); y0 = max(VCf(5CH + 4g), TO + 3)
row T1-T3 (x0 + 2CW + g + 50, y0) CW + g
row T4-T8 (x0 + CW + 50, y0 + CH + g) CW + g
row T9-T13 (x0 + CW + 50, y0 + 2(CH + g)) CW + g
row T14-T18 (x0 + CW + 50, y0 + 3(CH + g)) CW + g
row T19-T21 (x0 + 2CW + g + 50, y0 + 4(CH + g)) CW + g
S0 = (x0, y0 + 2CH + g); S2 = (T8.x + CW + 50, S0.y)
)"},
      {206, R"(
g = SH >= 500 ? 8 : 5; g2 = CW / 4
x0 = max(HC0(10CW + 9g), 5)
row T1-T10 (x0, TO + 2CH + 13) CW + g
row R1-R4 (x0, TO + 5) CW + g2
F4 = (x0 + 9CW + 9g, TO + 5)
for i = 1 to 3 { F(4 - i) = (F(5 - i).x - CW - g2, TO + 5) }
R5-R8.x = x of R1-R4; R5-R8.y = TO + CH + 9
F5-F8.x = x of F1-F4; F5-F8.y = TO + CH + 9
)"},
      {207, R"(
if SH >= 500 { g = 4; a = 4; M = 12; g2 = n > 8 ? 6 : 8 } else { g = 2; a = 1; M = 4; g2 = n > 8 ? 3 : 4 }
if StockCount == 1 { M = 2M }
S0.y = TO + 20
S0.x = max(h(AW - (StockCount + 8) * CW - 7g - M - a - 15StockCount), a + 15)
if SH < 500 && StockCount == 2 && nf == 8 { S0.x = 12; a = 0 }
if StockCount == 2 { S1 = (S0.x + a + CW + 15, S0.y); fx = S1.x + CW + M }
else if P(10) == 1 { fx = S0.x + CW + M }
else { S1 = (S0.x, S0.y); fx = S1.x + CW + M }
row F1-F8 (fx, S0.y) CW + g
# Centred as if its step were CW + g, laid out with CW + g2.
T1 = (max(HC0(n * CW + (n - 1) * g), LM), S0.y + CH + g2); step T2-T(n) CW + g2
)"},
      {208, R"(
g = SH >= 500 ? 6 : 4
x0 = max(HC0(8CW + 16g), 10); y0 = SH >= 650 ? TO + 20 : TO + 5
col T1-T4 (x0, y0) CH + g
col T5-T8 (x0 + 3CW + 6g, y0) CH + g
R1 = (x0 + CW + 2g, y0); R2 = (x0 + 2CW + 4g, y0); R3 = (R1.x + h(CW + 2g), y0 + 4CH + 3g + CH / 4)
row F1-F4 (x0 + 4CW + 13g, y0) CW + g
F5-F8.x = x of F1-F4; F5-F8.y = y0 + CH + g
S0 = (x0 + 5CW + 14g - 15, y0 + 2CH + g + 40); S1 = (S0.x + CW + g + 30, S0.y)
)"},
      {209, R"(
if SH >= 650 { g = 9; g2 = 7; g3 = 5; g4 = 10 } else if SH >= 500 { g = 6; g2 = 4; g3 = 4; g4 = 4 } else { g = 4; g2 = 4; g3 = 4; g4 = 4 }
x0 = max(HC0(12CW + 11g), 2)
row T1-T12 (x0, TO + g4 + 2CH + g + g3) CW + g
row R1-R6 (x0, TO + g4) CW + g2
row F1-F6 (x0 + 6CW + 11g - 5g2, TO + g4) CW + g2
R7-R12.x = x of R1-R6; R7-R12.y = TO + g4 + CH + g
F7-F12.x = x of F1-F6; F7-F12.y = TO + g4 + CH + g
)"},
      {210, R"(
if SH >= 650 { g = 9; g2 = 35; y0 = TO + 15 } else { g = 2; g2 = 10; y0 = TO + 5 }
T11 = (max(HC0(8CW + 5CW / 2 + 7g), 60), y0 + h(CH + g2))
row T1-T4 (T11.x + 2CW + g, y0) CW + g
row T5-T10 (T1.x, y0 + CH + g2) CW + g
S0 = (T1.x, SH >= 650 ? y0 + 2CH + 3g2 : y0 + 2CH + g2 + 17)
S2 = (T10.x + CW + h(CW), T11.y)
)"},
      {211, fnStockOverFirstPile(6)},
      {212, R"(
x0 = max(HC0(4CW + 15), 3CW + 20); y0 = max(VCf(4CH + 30), MinTop)
grid 4 T1-T16 (x0, y0) (CW + 5, CH + 5)
S0 = (x0 - 2CW, y0 + CH - 10); S1 = (S0.x, S0.y + CH + 35)
)"},
      {213, R"(
if SH >= 500 { g = 5; g3 = 10 } else { g = 4; g3 = 4 }
x0 = max(HC0(12CW + 11g), g3)
row F1-F12 (x0, TO + g3) CW + g
T1 = (x0 + h(CW + g), TO + g3 + CH + g); step T2-T(n) CW + g
)"},
      {214, R"(
if SH >= 500 { g = 4; g4 = 16; a = 4 } else { g = 2; g4 = 10; a = 1 }
S0.x = max(HC0(10CW + 8g + g4 + a + 30), a + 15)
if SH < 500 && StockCount == 2 && nf == 8 { S0.x = 12 }
S0.y = TO + 35
row T3-T10 (S0.x + 2CW + g + g4, S0.y) CW + g
T1 = (S0.x, S0.y + CH + 20); T2 = (T1.x + CW + g, T1.y)
)"},
      {215, R"(
if SH >= 700 { g2 = 10; g3 = 15; g4 = 20 } else { g2 = 4; g3 = 2; g4 = 4 }
x = max(HC0(8CW + 28), 2CW + 13); y0 = max(VCf(5CH + 5g2 + 35), TO + 6)
row F1-F8 (x, y0) CW + 4
row T1-T12 (x - 2CW - 8, y0 + CH + g3 + g2) CW + 4
T13-T24.x = x of T1-T12; T13-T24.y = T1.y + CH + g2
T25-T36.x = x of T1-T12; T25-T36.y = T13.y + CH + g2
S0 = (T6.x - (CW + 4) / 4, T25.y + CH + g4 + 15); S1 = (T7.x + (CW + 4) / 4, S0.y)
)"},
  };
  // What is returned is the shared static table, not a copy, so its entries stay at the same
  // addresses for the rest of the run. Because counts such as n appear in the scripts by name, the
  // table does not have to be rebuilt when they change; the block size of layout 211 is the
  // exception, since it was written into the text.
  return layouts;
}
