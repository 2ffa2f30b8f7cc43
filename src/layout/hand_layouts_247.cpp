/*
 * Supplies the scripts for a further run of layout numbers as one table, built on first use and
 * returned by const reference. The scripts turn card size, gaps and window measures into pile
 * coordinates, and some also branch on the stock and waste counts or on the number of foundations.
 * Piles are mostly placed as rows, columns and grids, with loops where the numbering follows a
 * formula and copied x or y values where one group lines up with another. Three scripts begin with
 * a shared line that sets g, which their bodies read at once, so the prefix has to stay in front.
 */
#include "layout/hand_layouts.h"

namespace {
// Layouts 274-276 choose their gap by the form and the screen height.
constexpr const char* kFormAndScreenGap = "if FH >= 500 { g = SH >= 800 ? 20 : SH >= 700 ? 12 : 7 } else { g = 5 }\n";
}  // namespace

// Layouts 247-280.
const std::vector<THandLayoutText>& fnHandLayouts247() {
  // Many anchors take the larger of a centred value and a fixed minimum, which decides the
  // position once the window is too small to centre the layout. The minimum must cover whatever
  // stands left of the anchor. In 279 the anchor is the grid, but the stock lies CW + s further
  // left, so the bound is LM + CW + s and S0.x never falls below LM. In 274 the bound is 2CW + LM
  // + 20 while S0 lies 2CW + g to the left, so widening that distance means raising the bound as
  // well.
  static const std::vector<THandLayoutText> layouts = {
      {247, R"(
g = FH >= 800 ? 4 : FH >= 500 ? 3 : 2
x0 = max(HC0(10CW + 10g), CW + LM); d = CW + g
y0 = max(VC(6CH + 9g), TO + 5); e = CH + g
T1 = (x0, y0 + 5e); for i = 2 to 4 { T(i) = (x0, T(i - 1).y - e) }
row T5-T12 (x0 + d, y0 - 3g) d
T13 = (x0 + 9d, y0 + 2e); down T14-T16 e
T17-T20.y = y of T1-T4; T17-T20.x = x0 + d
row T21-T28 (x0 + d, y0 + CH - 2g) d
T29-T32.y = y of T13-T16; T29-T32.x = x0 + 8d
grid 4 F1-F16 (x0 + 3CW + 3g - h(3g), y0 + 2CH + g) (CW + 2g, CH + 2g)
S0 = (x0 - h(CW), y0 - 3g + h(CH + g))
)"},
      {248, R"(
g = GridGapX; g2 = FH >= 800 ? 25 : FH >= 500 ? 15 : 10
x0 = max(HC0(9CW + 9g + 15), LM + 30)
row F1-F8 (x0 + CW + 2g + 15, TO + 15 + g2) CW + g
F9-F16.x = x of F1-F8; F9-F16.y = F1.y + CH + g
T1 = (F1.x, TO + 30 + g2 + 2CH + 2g)
S0 = (x0, TO + 15 + g2 + h(CH + g))
)"},
      {249, R"(
s = HorzSpreadStep
x0 = HC0(4CW + 3s); if x0 < 5 { x0 = SH >= 700 ? 5 : 2 }
col T1-T4 (x0, max(VCf((StockCount + WasteCount + 4) * CH + 3s + 15), MinTop)) CH + s
)"},
      {250, R"(
g = FH >= 500 ? HorzStepFaceUp + 5 : HorzStepFaceUp + 2
grid 10 T1-T40 (max(HC0(10CW + 9g), 40), max(VCf(4CH + 3g), TO + 40)) (CW + g, CH + g)
)"},
      {251, R"(
if FH >= 700 { g = 10; g2 = 10 } else if FH >= 500 { g = 7; g2 = 8 } else { g = 2; g2 = 3 }
x0 = max(HC0(13CW + 12g), g2); y0 = max(VCf(5CH + 5g + 15), MinTop)
row F1-F13 (x0, y0) CW + g
grid 13 T1-T39 (x0, y0 + CH + g) (CW + g, CH + g)
S0 = (x0 + 5CW + 5g + h(CW) - 8, y0 + 4CH + 5g + 15); S1 = (x0 + 7CW + 7g - h(CW) + 8, S0.y)
)"},
      {252, R"(
g = SH >= 500 ? 10 : 3
x0 = max(HC0(12CW + 11g + 5), 5); y0 = max(VC0(4CH + 3g + 15), MinTop)
row T1-T13 (x0, y0) CW + g
S2 = (T6.x + h(CW + g), SH < 500 ? y0 + 4CH + 3g + 15 - h(CH) : y0 + 4CH + 3g + 15)
)"},
      {253, R"(
g = SH >= 500 ? 10 : 3
x0 = max(HC0(12CW + 15g + 5), 5); y0 = max(VC0(6CH + 5g + 15), MinTop)
row T1-T10 (x0 + CW + 2g, y0) CW + g
col F1-F4 (x0, y0 + CH + g) CH + g
col F5-F8 (x0 + 11CW + 13g, y0 + CH + g) CH + g
sy = SH >= 700 ? y0 + 5CH + 7g + 15 : SH >= 500 ? y0 + 5CH + 4g : y0 + 4CH + 4g
S0 = (x0 + 5CW + 6g + h(CW + 2g), sy)
)"},
      {254, R"(
g = SH >= 500 ? 15 : 3
x0 = max(HC0(8CW + 13g), 25); y0 = max(VC0(5CH + 4g + 15), MinTop)
grid 6 T1-T24 (x0 + CW + 3g, y0) (CW + g, CH + g)
col F1-F4 (x0, y0) CH + g
col F5-F8 (x0 + 7CW + 11g, y0) CH + g
S0 = (x0 + 3CW + 5g + h(CW + 2g), y0 + 4CH + 6g + 15)
)"},
      {255, R"(
g = 4; g2 = SH >= 700 ? 20 : SH >= 500 ? 10 : 4
x0 = max(HC0(7CW + 6g), 25); e = 2CW + g
y0 = max(VC(6CH + 2g2 + 15) - 10, TO + 5)
T1 = (x0 + 3CW + 3g / 2, y0)
row T2-T5 (x0, y0 + CH + g2) e
row T6-T8 (x0 + CW + h(g), y0 + 2(CH + g2)) e
T9-T12.x = x of T2-T5; T9-T12.y = y0 + 3(CH + g2)
T13 = (T1.x, y0 + 4(CH + g2))
S2 = (ClientWidth - CW - 25, StatusBarTop - CH - 25)
# Without room in the corner of the window the waste is not shown.
if S2.x < T12.x + CW || S2.y < T12.y + CH { S2 = (-10000, -10000) }
)"},
      {256, R"(
if SH >= 700 { g = 12; g2 = 12; g3 = 10 } else if SH >= 500 { g = 5; g2 = 5; g3 = 7 } else { g = 4; g2 = 4; g3 = 7 }
x0 = max(HC0(9CW + 12g), 25); d = CW + g
F1 = (HC0(8CW + 7g), max(VC(5CH + g2 * g3 + 15) - 10, TO + 5)); step F2-F8 d
ty = F1.y + CH + (g3 - 6) * g2
for p = 0 to 2 {
  a = p == 0 ? x0 + d : T(6p).x + 2CW + 4g
  T(6p + 1) = (a, ty)
  row T(6p + 2)-T(6p + 3) (a - h(d), ty + CH + g2) d
  row T(6p + 4)-T(6p + 6) (a - d, ty + 2(CH + g2)) d
}
S0 = (T7.x - h(CW) - 15, T18.y + CH + 2g + 15); S1 = (T7.x + h(CW) + 15, S0.y)
)"},
      {257, R"(
g = SH >= 500 ? 6 : 4
S0.x = max(HC0(6CW + 14g) - CW - 4g, 25); y0 = max(VC(5CH + 3g), MinTop)
T1 = (S0.x + CW + 4g, y0); T6 = (T1.x, y0 + 4CH + 3g)
T7 = (T1.x + 5CW + 14g, y0); T12 = (T7.x, T6.y)
T2 = (T1.x + CW + 3g, y0 + h(CH)); down T3-T5 CH + g
T8 = (T2.x + 3CW + 8g, T2.y); down T9-T11 CH + g
F1-F4.y = y of T2-T5; F1-F4.x = T2.x + CW + 3g
F5-F8.y = y of T2-T5; F5-F8.x = F1.x + CW + 2g
S0.y = T3.y + h(CH + g)
)"},
      {258, R"(
s = SpreadGap; e = h(CW + s); g4 = SH >= 700 ? 7 : 1
x = HC0(10CW + 10s); x = x < 0 ? LM : x
top = VC(5CH + s * (g4 + 1) + 15); top = top < TO + 17 ? TO + 16 : top
T1.x = x + 2CW + s
for k = 0 to 4 { T(k + 1) = (T1.x - k * e, top + k * h(CH)) }
T6.x = T1.x + 5CW + 7s
for k = 0 to 4 { T(6 + k) = (T6.x - k * e, top + k * h(CH)) }
S0 = (T5.x + 4CW + 4s - 4, T5.y + CH + s * g4 + 15); S2 = (T10.x + 4, S0.y)
)"},
      {259, R"(
g = SH >= 500 ? 8 : 6
R1 = (max(HC0(29CW / 5 + 14g), 25), max(VC(5CH + 3g), MinTop))
R2 = (R1.x + CW + 2g, R1.y); R4 = (R2.x, R1.y + 9CH / 5); R3 = (R1.x, R4.y)
row F1-F4 (R2.x + CW + 6g, R1.y) CW + 2g
F5-F8.x = x of F1-F4; F5-F8.y = R1.y + CH + 2g
S0.x = SH < 500 ? F1.x : R1.x + h(F4.x - R1.x - CW - g - 15)
S0.y = SH >= 700 ? R4.y + 2CH + g + 15 : SH >= 500 ? R4.y + 3CH / 2 + g + 15 : R4.y + CH + g + 15
S1 = (S0.x + CW + g + 15, S0.y)
)"},
      {260, R"(
g = FH >= 500 ? 15 : 10; k = 7CH / 10
T1 = (max(HC0(5CW + 4g), 2CW + 2g + LM + 25), max(VC(5k + CH + 6g + 15), RowY1 + 15))
T2 = (T1.x + 4CW + 6g, T1.y); T3 = (T2.x, T1.y + 4g + 4k); T4 = (T1.x, T3.y)
T5 = (T1.x + CW + g, T1.y + k + g); T6 = (T2.x - CW - g, T5.y); T7 = (T6.x, T3.y - k - g); T8 = (T5.x, T7.y)
F1 = (T5.x + CW + h(T6.x - T5.x - 2CW), T5.y + CH + h(T8.y - T5.y - 2CH))
S0 = (F1.x - h(CW) - 12, T4.y + CH + 2g + 15); S1 = (F1.x + h(CW) + 12, S0.y)
)"},
      {261, R"(
g = FH >= 800 ? 20 : FH >= 700 ? 15 : FH >= 500 ? 10 : 5
x0 = max(HC0(10CW + 9g), LM); d = CW + g
y0 = max(VC(5CH + 4g), MinTop); e = CH + g
row T1-T10 (x0, y0) d
row T11-T16 (x0 + 2d, y0 + e) d
row T17-T24 (x0 + d, y0 + 2e) d
row T25-T30 (x0 + 2d, y0 + 3e) d
row T31-T40 (x0, y0 + 4e) d
S2 = (x0 + 9CW + 11g, y0 + 2e)
)"},
      {262, R"(
g = FH >= 500 ? 35 : 25
x0 = max(HC0(3CW + 2g), 2CW + 2g + LM + 25); y0 = max(VC(4CH + 3g), RowY1 + 15)
T1 = (x0, y0); T4 = (x0, y0 + CH + g); T2 = (x0 + 2CW + 2g, y0); T3 = (T2.x, T4.y)
F1 = (x0 + CW + g, y0 + h(CH + g))
S0 = (F1.x - h(CW) - 12, y0 + 2CH + 3g); S1 = (F1.x + h(CW) + 12, S0.y)
)"},
      {263, R"(
g = FH >= 610 ? 25 : FH >= 500 ? 15 : 10
x0 = max(HC0(7CW + 7g + 15), CW + LM + g + 15)
row T1-T7 (x0, RowY1) CW + g
S0 = (x0 - CW - g - 15, RowY1); S1 = (S0.x, RowY1 + CH + 20)
)"},
      {264, R"(
g = FH >= 500 ? 26 : 22
x0 = max(HC0(7CW + 6g), LM); y0 = max(VC(4CH + 4g + 15), RowY1 + 15)
row T1-T7 (x0, y0 + CH + g) CW + g
row T8-T11 (x0, y0 + 2CH + 3g) CW + g
R1 = (x0, y0); R2 = (x0 + CW + g, y0); S0 = (T7.x, y0); S2 = (T7.x, T8.y)
)"},
      {265, R"(
if FH >= 500 { if SH >= 800 { g = 20; g3 = 40 } else if SH >= 700 { g = 12; g3 = 24 } else { g = 7; g3 = 1 } }
else { g = 5; g3 = 1 }
x0 = max(HC0(3CW + 2g), 2CW + LM); y0 = max(VC(5CH + g3 + 3g + 15), MinTop)
col T1-T4 (x0, y0) CH + g
col F1-F4 (x0 + CW + g, y0) CH + g
col T5-T8 (x0 + 2CW + 2g, y0) CH + g
S0 = (x0 + CW + g - h(CW) - h(g + 15), y0 + 4CH + g3 + 3g + 15)
S1 = (S0.x + 2h(CW) + 2h(g + 15), S0.y)
)"},
      {266, R"(
d = 19CW / 10; g3 = SH >= 700 ? max(CH / 3, 16) : SH >= 500 ? 16 : 5
x0 = max(HC0(4d), 15); y0 = max(VC(4CH + 3g3), TO + 5)
grid 4 T1-T14 (x0, y0) (d, CH + g3)
S2 = (x0 + 3d, SH < 500 ? y0 + 3CH + 3g3 + 16 : y0 + 3CH + 3g3)
)"},
      {267, R"(
g = FH >= 500 ? 35 : 10
x0 = max(HC0(3CW + 2g), CW + 2g + LM + 25); y0 = max(VC(3CH + 2g), RowY1)
T1 = (x0 + CW + h(g), y0); T4 = (T1.x, y0 + 3CH - g)
T2 = (T1.x + CW + g, y0 + CH - g); T3 = (T2.x, y0 + 2CH)
T5 = (x0 - g + h(g), y0 + 2CH); T6 = (T5.x, y0 + CH - g)
F1 = (T1.x, y0 + CH + h(CH - g))
S0 = (T6.x - CW - 2g, T6.y); S1 = (S0.x, S0.y + CH + g)
)"},
      {268, R"(
g = GridGapX; x0 = max(HC0(11CW + 10g), 25)
T1 = (x0, TO + 20 + CH + g); S0 = (x0, TO + 20)
if WasteCount == 1 { S2 = (x0 + CW + 25, TO + 20) }
)"},
      {269, R"(
if FH >= 610 { g = 18; g3 = 20; D = 15 } else if FH >= 500 { g = 16; g3 = 10; D = 25 } else { g = 14; g3 = 8; D = 25 }
a = 10CH / (D + 25); b = 10CH / (D + 15); c = 10CH / D; d = CW + g
# The oval is centred by its whole height.
T1 = (max(HC0(8CW + 6g), 2g + CW + 25) + 7CW / 2 + 3g, max(VC(3CH + 2g + 2a + 2b + 2c), MinTop))
T2 = (T1.x + d, T1.y + a); T3 = (T2.x + d, T2.y + b); T4 = (T3.x + d, T3.y + c)
T5 = (T4.x + h(CW), T4.y + CH + g); T6 = (T4.x, T5.y + CH + g); T7 = (T3.x, T6.y + c); T8 = (T2.x, T7.y + b)
T9 = (T1.x, T8.y + a); T10 = (T9.x - d, T8.y); T11 = (T10.x - d, T7.y); T12 = (T11.x - d, T6.y)
T13 = (T12.x - h(CW), T5.y); T14 = (T12.x, T4.y); T15 = (T11.x, T3.y); T16 = (T10.x, T2.y)
F1 = (T1.x - h(CW + g), T5.y - h(CH + g3)); F2 = (F1.x + d, F1.y); F3 = (F1.x, F1.y + CH + g3); F4 = (F2.x, F3.y)
R1 = (T15.x, F1.y + h(CH + g3)); R2 = (T3.x, R1.y)
S0 = (T13.x - 2g - CW, F1.y - 9); S1 = (S0.x, F3.y + 9)
)"},
      {270, R"(
g = FH >= 610 ? 10 : FH >= 500 ? 6 : 4
x0 = max(HC0(7CW + 6g), CW + 6g + 25); y0 = max(VC(5CH + 5g), TO + 5)
row F1-F7 (x0, y0) CW + g
for k = 1 to 4 { row T(7k - 6)-T(7k) (x0, y0 + k * CH + (k + 1) * g) CW + g }
S0 = (max(x0 - CW - 6g - 15, 25), y0 + CH + 2g + h(CH) - 15); S1 = (S0.x, y0 + 3CH + 4g - h(CH) + 15)
)"},
      {271, R"(
if SH >= 500 { g = 18; g3 = 18; g4 = 30 } else { g = 10; g3 = 8; g4 = 15 }
S0.x = max(HC(4CW + 3g) - CW - 2g, LM); y0 = max(VC(3CH + g3 + g4), MinTop)
row T1-T6 (S0.x + g, y0 + CH + g4) CW + g
T7-T12.x = x of T1-T6; T7-T12.y = y0 + 2CH + g3 + g4
S0.y = y0
row F1-F(nf) (S0.x + CW + 2g, y0) CW + g
)"},
      {272, R"(
s = HorzSpreadStep
x0 = HC0(7CW + 6s); if x0 < 5 { x0 = SH >= 700 ? 5 : 2 }
col T1-T7 (x0, max(VCf((StockCount + WasteCount + 4) * CH + 3s + 15), MinTop)) CH + s
)"},
      {273, R"(
if FH >= 500 { if SH >= 800 { g = 20; g3 = 40 } else if SH >= 700 { g = 12; g3 = 24 } else { g = 5; g3 = 1 } }
else { g = 4; g3 = 1 }
x0 = max(HC0(3CW + 2g), 3CW + LM); y0 = max(VC(6CH + 4g + g3 + 15), MinTop)
col T1-T4 (x0, y0 + CH + g) CH + g
col T5-T8 (x0 + CW + g, y0 + CH + g) CH + g
col T9-T12 (x0 + 2CW + 2g, y0 + CH + g) CH + g
F1 = (x0 - CW - g, y0); F2 = (x0, y0); F3 = (x0 + 2CW + 2g, y0); F4 = (x0 + 3CW + 3g, y0)
R1 = (T5.x, y0)
if FH >= 500 { S0 = (T5.x - h(CW) - h(g + 15), T4.y + CH + g3 + 15); S1 = (2T5.x - S0.x, S0.y) }
else { S0 = (F1.x - 3CW / 2, T2.y - 7); S1 = (S0.x, T2.y + CH + g + 7) }
)"},
      {274, std::string(kFormAndScreenGap) + R"(
x0 = max(HC0(4CW + 3g), 2CW + LM + 20); d = CW + g
y0 = max(VC(4CH + 3g), MinTop); e = CH + g
row T1-T4 (x0, y0) d
T5 = (x0 + 3d, y0 + e); T6 = (T5.x, y0 + 2e); T7 = (T5.x, y0 + 3e)
T8 = (x0 + 2d, y0 + 3e); T9 = (x0 + d, T8.y); T10 = (x0, T8.y)
T11 = (x0, y0 + 2e); T12 = (x0, y0 + e)
F1 = (x0 + d, y0 + e); F2 = (x0 + 2d, y0 + e); F3 = (F1.x, y0 + 2e); F4 = (F2.x, y0 + 2e)
S0 = (x0 - 2CW - g, y0 + e - 7); S1 = (S0.x, S0.y + CH + g + 14)
)"},
      {275, std::string(kFormAndScreenGap) + R"(
x0 = max(HC0(9CW + 10g), 2CW + LM + 20); y0 = VC(6CH + 6g + 15)
for r = 0 to 3 {
  row T(8r + 1)-T(8r + 4) (x0, y0 + CH + 2g + r * (CH + g)) CW + g
  row T(8r + 5)-T(8r + 8) (x0 + 5CW + 7g, y0 + CH + 2g + r * (CH + g)) CW + g
}
col R1-R4 (x0 + 4CW + 5g, T1.y) CH + g
row F1-F4 (x0, y0) CW + g
row F5-F8 (x0 + 5CW + 7g, y0) CW + g
S0 = (x0 - 2CW - g, y0 + 2CH + 3g - 7); S1 = (S0.x, S0.y + CH + g + 14)
)"},
      {276, std::string(kFormAndScreenGap) + R"(
x = max(HC0(6CW + 5g), 5CW / 2 + LM + 4g)
row F1-F4 (x, TO + 10) CW + g
row T1-T6 (x, TO + 10 + CH + g) CW + g
R1 = (T1.x - 2CW - 4g, T1.y); R2 = (R1.x + CW + g, T1.y)
)"},
      {277, R"(
# Design coordinates for the 71 x 96 card, fitted to the area at the end.
g = FH >= 500 && SH >= 800 ? 40 : 20
row T1-T5 (229, 94) 144
T6 = (805, 240); T7 = (805, 386); T8 = (805, 525); T9 = (805, 669)
T10 = (661, 669); T11 = (517, 669); T12 = (373, 669); T13 = (229, 669)
T14 = (229, 525); T15 = (229, 386); T16 = (229, 240)
row T17-T19 (85 - 4CW - 2g, 386) CW + g
T20-T22.x = x of T17-T19; T20-T22.y = 525
F1 = (324, 205); F2 = (652, 205); F3 = (652, 532); F4 = (324, 532)
F5 = (399, 280); F6 = (578, 280); F7 = (578, 459); F8 = (399, 459); F9 = (517, 389)
F1.a = 45; F2.a = -45; F3.a = -135; F4.a = 135; F5.a = 45; F6.a = -45; F7.a = -135; F8.a = 135
S0 = (T18.x, 240)
fit
)"},
      {278, R"(
# Ten cards to remember over their ten answer cells, the pool of twins below.
g = SH >= 700 ? 10 : 2
x = max(HC(10CW + 9g), LM + 2)
row F1-F10 (x, TO + 10) CW + g
row T1-T10 (x, TO + 10 + CH + 4g) CW + g
row T11-T20 (x, TO + 10 + 2CH + 6g) CW + g
if WasteCount > 0 { S2 = (x, TO + 26 + 3CH + 6g) }
)"},
      // A square of four by four with the stock and the waste in a column on
      // its left; room is left for a score beside each row and under each column.
      {279, R"(
g = SH >= 500 ? 10 : 4; s = SH >= 500 ? 40 : 20
x0 = max(HC(5CW + 3g + s + 36) + CW + s, LM + CW + s)
grid 4 T1-T16 (x0, max(VC(4CH + 3g + 29), TO + 2)) (CW + g, CH + g)
S0 = (T1.x - CW - s, T1.y); S1 = (S0.x, T5.y)
)"},
      // Seventeen fans in rows of five, fanned to the right, under the discard
      // pile in the middle of the top row.
      {280, R"(
if SH < 500 { N = 1 } else if SH < 700 { N = 3 } else if SH < 800 { N = 15 } else { N = 20 }
O = 11CW / 5; left = max(HC(5O), LM + 15)
top = max(VC(5CH + 4N), MinTop)
S2 = (left + 2O, top)
row T1-T5 (left, top + CH + N) O
row T6-T10 (left, T1.y + CH + N) O
row T11-T15 (left, T6.y + CH + N) O
T16 = (left + O, T11.y + CH + N); T17 = (left + 3O, T16.y)
)"},
  };
  // The numbers here run from 247 to 280 without a break, so index 0 holds 247 and index 33 holds
  // 280. A new entry put in the middle shifts the index of those after it, but not their stored
  // numbers. The result is const and the vector is not changed after it is built, so a caller may
  // keep the reference while the program runs.
  return layouts;
}
