/*
 * Supplies a second run of numbered layout scripts, in which piles are placed by formulas that
 * refer to one another. Calling fnHandLayouts154 the first time builds the table, and later calls
 * return the same vector. During that first build entry 173 calls fnRowBetweenReserveColumns, so
 * its script matches the one of layout 146 and an edit to that text changes both. The remaining
 * entries carry their own text, and sizes and counts named in it stay unresolved here.
 */
#include "layout/hand_layouts.h"

// Layouts 154-185.
const std::vector<THandLayoutText>& fnHandLayouts154() {
  // Where a script centres a block, the centred width has to equal what the later lines add up to.
  // In layout 155 the right half starts at x + 6CW + 10g and its five piles end at x + 11CW + 14g,
  // the width given to HC0. F1-F4 stand in the aisle between the halves, from x + 5CW + 7g to x +
  // 6CW + 7g, which leaves 3g on both sides. Row r holds T(10r + 1) to T(10r + 10), so T40 closes
  // the last row and R1-R10 hang from it.
  static const std::vector<THandLayoutText> layouts = {
      {154, R"(
S0.x = max(HC0(9CW + 76), 25); y0 = max(VC(5CH + 16), TO + 5)
row F1-F8 (S0.x + CW + 48, y0) CW + 4
grid 8 T1-T32 (F1.x, y0 + CH + 4) (CW + 4, CH + 4)
S0.y = T1.y + h(CH) - 15; S1 = (S0.x, T17.y - h(CH) + 15)
)"},
      {155, R"(
g = FH >= 610 ? 7 : FH >= 500 ? 5 : 4
x = max(HC0(11CW + 14g), 5); y = max(VCf(5CH + 5g), TO + 5)
for r = 0 to 3 {
  row T(10r + 1)-T(10r + 5) (x, y + r * (CH + g)) CW + g
  row T(10r + 6)-T(10r + 10) (x + 6CW + 10g, y + r * (CH + g)) CW + g
}
col F1-F4 (T5.x + CW + 3g, y) CH + g
R1-R10.x = x of T1-T10; R1-R10.y = T40.y + CH + 3g
)"},
      {156, R"(
g = SH >= 500 ? 8 : 4
S0 = (max(HC0(9CW + 10g + 15), 5), RowY1)
row F1-F8 (S0.x + CW + 3g, RowY1) CW + g
v = (F8.x - F1.x - 4CW) / 12
S1 = (S0.x, RowY1 + CH + 25)
row T1-T5 (F1.x + 4v, S1.y) CW + v
)"},
      {157, R"(
g = SH >= 500 ? 14 : 4; k = 7CW / 5
x0 = max(HC0(17CW / 2 + 2k + 15), 25); top = max(VCf(5CH + 4g), TO + 5)
T1 = (x0 + k / 3 + k + h(k) + 3CW + 15, top)
T12 = (T1.x - CW - k / 3, top); T2 = (T1.x + CW + k, top)
T3 = (T2.x + CW + k, top + CH + g); T4 = (T3.x, T3.y + CH + g); T5 = (T3.x, T4.y + CH + g)
T6 = (T2.x, T5.y + CH + g); T7 = (T1.x, T6.y); T8 = (T12.x, T6.y)
T9 = (T8.x - CW - h(k), T5.y); T10 = (T9.x, T4.y); T11 = (T9.x, T3.y)
v = (T3.x - T11.x - 6CW) / 8
F1 = (T11.x + 3CW + 4v, T3.y); F2 = (F1.x + CW + v, F1.y); F3 = (F2.x + CW + v, F2.y + h(g))
F4 = (F3.x, F3.y + CH + h(g)); F5 = (F3.x, F4.y + CH + h(g))
F6 = (F2.x, T5.y); F7 = (F1.x, T5.y); F8 = (F1.x - CW - v, T5.y)
F9 = (F8.x - CW - v, F5.y); F10 = (F9.x, F4.y); F11 = (F9.x, F3.y); F12 = (F1.x - CW - v, F1.y)
S0 = (T9.x - CW - v - k - 15, T4.y - h(CH) - 15); S1 = (S0.x, T4.y + h(CH) + 15)
)"},
      {158, R"(
if SH >= 500 { g = h(CW); g2 = 5 } else { g = CW / 3; g2 = 4 }
y0 = max(VCf(5CH + 4g2), TO + 4)
F1 = (30 + 3CW + g + 2g2, y0); F2 = (F1.x + CW + g2, y0)
F3 = (F1.x - CW - g2, y0 + CH + g2); step F4-F6 CW + g2
F7 = (F3.x - CW - g2, y0 + 2(CH + g2)); F8 = (F3.x, F7.y); F9 = (F6.x, F7.y); F10 = (F6.x + CW + g2, F7.y)
F11-F14.x = x of F3-F6; F11-F14.y = y0 + 3(CH + g2)
F15-F16.x = x of F1-F2; F15-F16.y = y0 + 4(CH + g2)
T1 = (F10.x + CW + g, y0 + h(CH + g2) - h(3g2)); T2 = (T1.x + CW + 2g2, T1.y)
for r = 1 to 3 { T(2r + 1)-T(2r + 2).x = x of T1-T2; T(2r + 1)-T(2r + 2).y = T1.y + r * (CH + 2g2) }
S0 = (30, T2.y - 15); S1 = (30, T3.y + 15)
R1 = (F4.x + h(CW + g2), F7.y)
)"},
      {159, R"(
x0 = max(HC0(9CW + 60), 15)
row R1-R8 (x0 + CW + 32, TO + 15) CW + 4
grid 8 T1-T40 (R1.x, R1.y + CH + 4) (CW + 4, CH + 4)
S0 = (R1.x - CW - 32, R1.y)
col F1-F4 (S0.x, T1.y) CH + 4
)"},
      {160, R"(
g = SH >= 500 ? 8 : 4
x0 = max(HC0(6CW + 18g + 15), g); y0 = max(VCf(3CH + 16g), TO + g)
F1 = (x0 + 2CW + 9g, y0); F2 = (F1.x + CW + g, y0)
F3 = (F2.x + CW + 8g, y0 + CH + 8g); F4 = (F3.x + CW + g, F3.y)
F5 = (F2.x, F3.y + CH + 8g); F6 = (F1.x, F5.y)
F7 = (x0, F3.y); F8 = (x0 + CW + g, F3.y)
S0 = (F1.x - h(15 - g) - 1, F3.y); S1 = (F2.x + h(15 - g) + 1, F3.y)
T1 = (F8.x + 4g, y0 + 4g); T4 = (T1.x, F5.y - 4g)
T2 = (F2.x + CW + 4g, T1.y); T3 = (T2.x, T4.y)
)"},
      {161, R"(
if SH >= 500 { g = 6; g2 = 6; g3 = 6 } else { g = 4; g2 = 3; g3 = 4 }
grid 8 T1-T24 (max(HC0(8CW + 7g), g), max(VCf(5CH + 4g2), TO + g2)) (CW + g, CH + g2)
F1-F4.x = x of T3-T6; F1-F4.y = T17.y + CH + g3
F5-F8.x = x of F1-F4; F5-F8.y = F1.y + CH + g3
)"},
      {162, R"(
g = SH >= 700 ? 2CW : 19CW / 10
row F1-F8 (max(HC0(8CW + 42), 6), TO + 6) CW + 6
grid 7 T1-T28 (5, F1.y + CH + 3) (g, CH + 3)
T29-T(n).x = x of T22; T29-T(n).y = T22.y + CH + 3
)"},
      {163, R"(
x = max(HC0(4CW + 45), 15)
S0.y = max(VCf(3CH + h(CH)), TO + 30)
row T1-T4 (x, S0.y + CH + h(CH)) CW + 15
S0.x = T2.x + h(CW + 15)
)"},
      {164, R"(
if SH >= 500 { g = 8; g2 = 30 } else { g = 5; g2 = 25 }
x = HC0(8CW + 7g); if x < 2g { x = 3g }
row F1-F8 (x, TO + g + 10) CW + g
T1-T6.x = x of F2-F7; T1-T6.y = F1.y + CH + g2
T7-T12.x = x of F2-F7; T7-T12.y = T1.y + CH + g2
S0 = (F1.x - 2g, T1.y); R1 = (F8.x + 2g, T1.y)
)"},
      {165, R"(
g = FH >= 500 ? 10 : 6
S0 = (max(HC0(6CW + 7g), 25), TO + 25)
row F1-F4 (S0.x + CW + 3g, TO + 25) CW + g
F5-F8.x = x of F1-F4; F5-F8.y = F1.y + CH + 26
row T1-T6 (F1.x - CW - g, F5.y + CH + 13) CW + g
)"},
      {166, R"(
g = FH >= 500 ? 20 : 18
grid 4 T1-T16 (max(HC0(4CW + 3g + 10), 25), max(VC(4CH + 3g), MinTop)) (CW + g, CH + g)
)"},
      {167, R"(
g = CH / 4; y0 = max(VC(3CH + 3g / 2 + 10), TO + 40)
row T1-T5 (max(HC0(5CW + 20), 10), y0 + CH + g) CW + 5
T6-T10.x = x of T1-T5; T6-T10.y = T1.y + CH + h(g)
F1-F5.x = x of T1-T5; F1-F5.y = y0
)"},
      {168, R"(
g = FH >= 500 ? 5 : 4
row T1-T10 (max(HC0(10CW + 9g), 10), TO + CH + g + 18) CW + g
S0 = (T1.x, TO + 18)
row F1-F8 (T1.x + 2CW + 2g, TO + 18) CW + g
)"},
      {169, R"(
g = FH >= 500 ? 4 : 3
S0 = (max(HC0(8CW + 117), 10), max(VC(5CH + 4g), TO + 6))
col R1-R4 (S0.x, S0.y + CH + g) CH + g
grid 6 T1-T24 (R1.x + CW + 36, R1.y) (CW + 9, CH + g)
R5-R8.y = y of R1-R4; R5-R8.x = T6.x + CW + 36
F8 = (R5.x, S0.y)
for i = 1 to 7 { F(8 - i) = (F(9 - i).x - CW - 4, S0.y) }
)"},
      {170, R"(
if SH >= 500 { g = 5; g2 = 2 } else { g = 3; g2 = 1 }
S0 = (max(HC0(10CW + 9g), 15), TO + 16)
R1 = (SH < 500 ? S0.x - 10 : S0.x, S0.y + CH + 2g2); down R2-R4 CH + g2
row T1-T8 (R1.x + CW + g, R1.y) CW + g
R5-R8.y = y of R1-R4; R5-R8.x = T8.x + CW + g
row F1-F8 (S0.x + CW + g, S0.y) CW + g
)"},
      {171, R"(
if SH >= 500 { g = 2; g2 = 5 } else { g = 3; g2 = 4 }
row F1-F8 (max(HC0(8CW + 28), 5), TO + 10) CW + 4
row T1-T13 (max(HC0(13CW + 12g), 5), F1.y + CH + g2) CW + g
row T14-T22 (T3.x, T1.y + CH + g2) CW + g
S0 = (T1.x + h(CW + g), T14.y + h(CH + g2)); S1 = (S0.x, S0.y + CH + 20)
)"},
      {172, R"(
x0 = max(HC0(5CW + 95), 20)
grid 3 T1-T9 (x0 + CW + 30, max(VC(3CH + 20), MinTop)) (CW + 10, CH + 10)
S0 = (T1.x - CW - 30, T4.y); F1 = (T3.x + CW + 30, T4.y)
)"},
      {173, fnRowBetweenReserveColumns()},
      {174, R"(
x = max(HC0(8CW + 21), CW + 30)
row F1-F8 (x, TO + CH + 8) CW + 3
F9-F16.x = x of F1-F8; F9-F16.y = F1.y - CH - 3
R1-R8.x = x of F1-F8; R1-R8.y = F1.y + CH + 3
row T1-T9 (F1.x - h(CW + 3), R1.y + CH + 6) CW + 3
S0 = (F1.x - CW - 12, F1.y)
)"},
      {175, R"(
S0.x = max(HC0(6CW + 73) - 10, 17); S1.x = S0.x + CW + 19
y = max(VC(3CH + 8), TO + 17)
grid 3 T1-T9 (S1.x + CW + 23, y) (CW + 4, CH + 4)
F1.x = T3.x + CW + 23
S0.y = y + CH + 4; S1.y = S0.y; F1.y = S0.y
)"},
      {176, R"(
g = SH >= 500 ? 10 : 7
row F1-F8 (max(HC0(8CW + 7g), 10), RowY1) CW + g
row T1-T4 (F4.x + h(CW + g), RowY1 + CH + g + 15) CW + g
S0 = (F1.x + h(CW + g), T1.y); S1 = (S0.x + CW + g + 15, S0.y)
)"},
      {177, R"(
g = SH >= 500 ? 5 : 4
S0.x = max(HC0(6CW + 7g) - CW - 4g, 25)
F1 = (S0.x + CW + 4g, max(VC(5CH + 3g), MinTop)); F3 = (F1.x, F1.y + 4CH + 3g)
F2 = (F1.x + 5CW + 7g, F1.y); F4 = (F2.x, F3.y)
grid 4 T1-T16 (F1.x + CW + 2g, F1.y + h(CH)) (CW + g, CH + g)
S0.y = T5.y - 8; S1 = (S0.x, T9.y + 8)
)"},
      {178, R"(
if SH >= 500 { g = 5; g2 = CH / 3; g3 = 25 } else { g = 3; g2 = 2CH / 7; g3 = 15 }
S0.x = max(HC0(8CW + 7g + 15) - CW - 4g, g3 + 15)
y0 = max(VC(4CH + 3g2), MinTop)
row T1-T8 (S0.x + CW + 6g, y0 + 3CH + 3g2) CW + g
for r = 0 to 1 {
  b = 8r; c = r == 0 ? T2.x : T6.x
  F(b + 1) = (c + h(CW + g), y0)
  F(b + 2) = (F(b + 1).x + CW + g, F(b + 1).y + g2)
  F(b + 3) = (F(b + 2).x + h(CW), F(b + 2).y + CH + g)
  F(b + 4) = (F(b + 2).x, F(b + 3).y + CH + g)
  F(b + 5) = (F(b + 1).x, F(b + 4).y + h(CW))
  F(b + 6) = (F(b + 1).x - CW - g, F(b + 4).y)
  F(b + 7) = (F(b + 6).x - h(CW), F(b + 3).y)
  F(b + 8) = (F(b + 6).x, F(b + 2).y)
}
S1.x = S0.x; S0.y = F3.y - h(CH) - 8; S1.y = F3.y + h(CH) + 8
)"},
      {179, R"(
if n > 0 { g = 3CW + CW; g3 = CW + 10 } else { g = 3CW; g3 = 0 }
F1 = (max(HC0(2CW + g + g3 + 15), 20), max(VC(4CH + 30), MinTop)); down F2-F4 CH + 10
S0 = (F1.x + CW + g + 15, F2.y - 8)
if n > 0 { T1 = (S0.x - CW - 10, F3.y + 8); T2 = (S0.x, T1.y); T3 = (S0.x + CW + 10, T1.y) }
if P(11) != 0 { S1 = (S0.x, F3.y + 8) }
)"},
      {180, R"(
if SH >= 500 { g = 8; g2 = 3 } else { g = 5; g2 = 2 }
S0.x = max(HC0(7CW + 15g), 25); y0 = max(VC(5CH + 4g2), MinTop)
row T11-T15 (S0.x + CW + 7g, y0 + 4CH + 4g2) CW + g
row T7-T10 (T11.x + h(CW + g), T11.y - CH - g2) CW + g
row T4-T6 (T7.x + h(CW + g), T7.y - CH - g2) CW + g
row T2-T3 (T4.x + h(CW + g), T4.y - CH - g2) CW + g
T1 = (T2.x + h(CW + g), y0)
S1 = (S0.x, T11.y); S0.y = S1.y - CH - 17
F2.y = T1.y + h(CH + g2); F1 = (S0.x, F2.y + h(CH)); F2.x = F1.x + CW + 2g
F4 = (T11.x + T15.x - F1.x, F1.y); F3 = (F4.x - CW - 2g, F2.y)
)"},
      {181, R"(
g3 = SH >= 500 ? 25 : 15
S0.x = max(HC0(6CW + 55) - 2CW - 10, g3 + 15)
F1 = (S0.x + 3CW + 10, max(VC(9CH / 2 + 10), MinTop))
F2 = (F1.x + CW + 10, F1.y + h(CH + 10)); F3 = (F1.x, F1.y + CH + 10); F4 = (F1.x - CW - 10, F2.y)
F5 = (F2.x + 3CW, F1.y); F6 = (F5.x + CW + 10, F2.y); F7 = (F5.x, F3.y); F8 = (F5.x - CW - 10, F2.y)
T1 = (F1.x, F3.y + 5CH / 2); T4 = (F5.x, T1.y)
v = (T4.x - T1.x - 3CW) / 3
T2 = (T1.x + CW + v, T1.y); T3 = (2T2.x - T1.x, T1.y)
T5 = (F2.x + h(F8.x - F2.x - CW - 10), F3.y + CH); T6 = (F7.x + F3.x - T5.x, T5.y)
S1.x = S0.x; S0.y = F3.y; S1.y = S0.y + CH + 17
)"},
      {182, R"(
g = SH >= 500 ? 12 : 10
S0 = (max(HC0(4CW + 3g) - 5CW / 2 - 30, 40), max(VC(3CH + 4g + 15), TO + 20))
row F1-F4 (S0.x + 5CW / 2 + 30, S0.y) CW + g
T1-T4.x = x of F1-F4; T1-T4.y = S0.y + CH + 2g
F5-F8.x = x of F1-F4; F5-F8.y = T1.y + CH + 2g
S1 = (S0.x + CW + 17, S0.y)
)"},
      {183, R"(
S0 = (max((2AW - 13CW - 60) / 4, 30), max(VC(3CH / 2 + 15), TO + 40))
T1 = (S0.x + 3CW / 2, S0.y); T2 = (T1.x + CW + 10, S0.y); T3 = (T2.x + CW + 20, S0.y)
S2 = (T3.x + 2CW, S0.y)
)"},
      {184, R"(
g = SH >= 500 ? 7 : 3
S0 = (max(HC0(8CW + 7g) - CW - g - 15, 30), max(VC(5CH + 15), TO + 30))
S1 = (S0.x + CW + g + 15, S0.y)
row F1-F6 (S1.x + CW + 3g, S0.y) CW + g
F7-F12.x = x of F1-F6; F7-F12.y = F1.y + CH + g
T1 = (F1.x - CW - g, F1.y + 2CH + 2g); T8 = (F6.x + CW + g, T1.y)
T2-T7.x = x of F1-F6
T2.y = T1.y + 2(CH + g) / 3; T7.y = T2.y
T3.y = T2.y + h(CH + g); T6.y = T3.y
T4.y = T3.y + h(CH + g); T5.y = T4.y
)"},
      {185, R"(
x = max(HC0(9CW + 80), LM)
row F1-F4 (x, TO + 50) CW + 5
F5 = (F4.x + CW + 25, TO + 25); F6 = (F5.x + CW + 25, TO + 50); step F7-F9 CW + 5
T2 = (F5.x - h(CW + 5), F1.y + CH + 25); T1 = (T2.x - CW - 5, T2.y)
T3 = (T2.x + CW + 5, T2.y); T4 = (T3.x + CW + 5, T2.y)
S0 = (F2.x - h(CW + 5), T1.y + h(CH)); S1 = (S0.x, S0.y + CH + 25)
)"},
  };
  // Entry 173 is initialised from a temporary std::string that is gone once the table is built, so
  // the text field of an entry has to hold its own characters; one that only pointed at them would
  // dangle here. The static vector itself lives until the program ends, which is what makes
  // returning a reference valid.
  return layouts;
}
