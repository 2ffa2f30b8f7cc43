#include "layout/hand_layouts.h"

// Layouts 079, 080, 082, 084-097, 099-101, 104-107 and 109-113.
const std::vector<THandLayoutText>& fnHandLayouts079() {
  static const std::vector<THandLayoutText> layouts = {
      {79, R"(
S0.x = max(HC(5CW + 130), LM + 15)
grid 3 T1-T9 (S0.x + CW + 60, max(VC(3CH + 60), MinTop)) (CW + 20, CH + 10)
S0.y = T4.y - h(CH + 10) - 15; S1 = (S0.x, S0.y + CH + 20); S2 = (T3.x + CW + 60, T4.y)
)"},
      {80, R"(
S0 = (max(HC(5CW + 70), LM + 15), TO + 35); S1 = (S0.x, S0.y + CH + 30)
row F5-F8 (S0.x + CW + 40, S0.y) CW + 10
F1-F4.x = x of F5-F8; F1-F4.y = S1.y
)"},
      {82, R"(
if FH >= 500 { if n < 13 || FH >= 700 { g = 15; g2 = 60 } else { g = 10; g2 = 20 } }
else { if n < 13 { g = 15; g2 = 60 } else { g = 5; g2 = 20 } }
m = n == 20 ? 10 : n == 13 ? 7 : 6
if nf == 8 && StockCount > 0 {
  k = 3; g = h(g); g2 = h(g2)
  if n > 12 { if FH >= 500 { g = 5; g2 = 15 } else { g = 4; g2 = 5 } }
} else if nf == 8 || StockCount > 0 {
  k = 2
  if nf == 8 && n > 12 { g = h(g); g2 = h(g2) }
} else { k = 1 }
T1 = (max(HC((m + k) * CW + g2 + (k + 5) * g), LM), RowY1)
if StockCount > 0 {
  S0 = (T1.x - h(g), T1.y)
  if S0.x < 15 { T1.x = T1.x + 15 - S0.x; S0.x = 15 }
  if StockCount == 2 { S1 = (S0.x, S0.y + CH + 2k + 15) }
  T1.x = T1.x + CW + h(g2)
}
step T2-T(m) CW + g
F1 = (T(m).x + CW + g2, T1.y)
if StockCount == 1 { F1.x = F1.x + h(g) - h(g2) }
v = max((AreaBottom + TO - F1.y - RowY1 - 4CH) / 3, 4)
down F2-F4 CH + v
if nf == 8 { F5-F8.y = y of F1-F4; F5-F8.x = F1.x + CW + g }
T(m + 1)-T(n).x = x of T1; T(m + 1)-T(n).y = F3.y + h(CH)
)"},
      {84, R"(
g = FH >= 500 ? 10 : 4; e = 5g / 2
S0 = (max(HC(6CW + 7g), LM), max(VC(4CH + 5g) - 5, TO + 5))
row T1-T4 (S0.x + CW + e, S0.y) CW + g
T5 = (T4.x + CW + e, T1.y + CH + e); T6 = (T5.x, T5.y + CH + g)
T7-T10.y = T6.y + CH + e; T7.x = T4.x; T8.x = T3.x; T9.x = T2.x; T10.x = T1.x
T11 = (S0.x, T6.y); T12 = (S0.x, T5.y)
F1-F4.x = x of T1-T4; F1-F4.y = T5.y
F5-F8.x = x of T1-T4; F5-F8.y = T6.y
)"},
      {85, R"(
g = FH >= 500 ? 15 : 7
F1 = (LO + 15, max(VCf(4CH + 3g + 30), TO + 5))
g2 = max((AW - 4CW - F1.x) / 4 - 10, 3CW / 2)
step F2-F4 CW + g2
T1-T4.x = x of F1-F4; T1-T4.y = F1.y + CH + g + 15
T5-T8.x = x of F1-F4; T5-T8.y = T1.y + CH + g
S0 = (F1.x, T5.y + CH + g + 15)
R1-R3.x = x of F2-F4; R1-R3.y = S0.y
)"},
      {86, R"(
g = FH >= 500 ? 10 : 8
S0 = (max(HC(9CW + 9g + 15) - 10, LM + 15), TO + 20)
row T1-T8 (S0.x + h(CW + 2g), S0.y + CH + 10) CW + g
row F1-F8 (S0.x + CW + 2g, S0.y) CW + g
R1-R6.x = x of T2-T7; R1-R6.y = RowYBottom
)"},
      {87, R"(
F1 = (max(HC(8CW + 70), LM), RowY1); step F2-F8 CW + 10
T1-T5.x = x of F4-F8; T1-T5.y = RowY1 + CH + 25
R1 = (F3.x - 20, T1.y)
S0 = (F1.x + h(CW + 10), T1.y)
if StockCount > 1 { S1 = (S0.x, T1.y + CH + 25) }
# A stock put out of the way is not shown at all.
if P(10) == 0 && P(11) == 1 { S1 = (S0.x, S0.y); S0 = (-10000, -10000) }
)"},
      {88, R"(
grid 5 T1-T18 (max(HC(10CW + 40), LM), max(VCf(4CH + 60), MinTop)) (2CW + 10, CH + 20)
S2 = (T5.x, T18.y + 15)
)"},
      {89, R"(
if FH >= 500 { g = 65; g2 = 20 } else { g = 48; g2 = 10 }
S0.x = max(HC(6CW + 5g), LM + 15)
grid 4 T1-T16 (S0.x + CW + h(g), max(VCf(4CH + 3g2), MinTop)) (CW + g, CH + g2)
S0.y = T1.y + CH + g2 - 15; S1 = (S0.x, S0.y + CH + g2 + 15)
col F1-F4 (T4.x + CW + 5g / 3, T1.y) CH + g2
)"},
      {90, R"(
if SH >= 500 { g = 15; d = 312 } else { g = 5; d = 240 }
col T1-T4 (LM, TO + 15) CH + g
col F1-F4 (LM + d, TO + 15) CH + g
col F5-F8 (LM + d + CW + 10, TO + 15) CH + g
col T5-T8 (F5.x + CW + 30, TO + 15) CH + g
)"},
      {91, R"(
g = SH >= 500 ? 20 : 5
row T1-T3 (max(HC(7CW + 9g), LM), RowY1) CW + g
T4-T6.x = x of T1-T3; T4-T6.y = RowY2
T7-T9.x = x of T1-T3; T7-T9.y = RowY3
row F1-F4 (T3.x + CW + 3g, RowY1) CW + g
F5-F8.x = x of F1-F4; F5-F8.y = RowY2
F9-F12.x = x of F1-F4; F9-F12.y = RowY3
F13-F16.x = x of F1-F4; F13-F16.y = RowY4
S0 = (T1.x, RowY4 + 15); S1 = (S0.x + CW + 20, S0.y)
)"},
      {92, R"(
if FH >= 500 { g = 12; g2 = 25 } else { g = 8; g2 = 15 }
S0.x = max(h(AW - 8CW - 13g), 20)
grid 5 T1-T20 (S0.x + CW + 4g, max(VCf(4CH + 3g2), MinTop)) (CW + g, CH + g2)
S0.y = T1.y + CH + g2 - 15; S1 = (S0.x, S0.y + CH + g2 + 15)
col F1-F4 (T5.x + CW + 4g, T1.y) CH + g2
col F5-F8 (F1.x + CW + g, T1.y) CH + g2
)"},
      {93, R"(
g = FH >= 500 ? 10 : 6
gap = 70; x0 = HC(5(CW + g))
if x0 - CW - 70 - g < LM { gap = 35; if x0 - CW - 35 - g < LM { gap = 15; if x0 - CW - 15 - g < LM { x0 = CW + LM + 15 } } }
row T1-T5 (x0, max(VC(3(CH + g)), RowY1)) CW + g
T6-T10.x = x of T1-T5; T6-T10.y = T1.y + CH + g
T11-T13.x = x of T2-T4; T11-T13.y = T6.y + CH + g
S0 = (T6.x - CW - gap, T6.y); S2 = (T5.x + CW + gap, S0.y); S1.x = -10000; F1-F4.x = -10000
)"},
      {94, R"(
gap = 70; x0 = HC(3(CW + 10))
if x0 - CW - 80 < LM { gap = 35; if x0 - CW - 45 < LM { gap = 15; if x0 - CW - 25 < LM { x0 = CW + LM + 15 } } }
grid 3 T1-T9 (x0, max(VC(3CH + 30), RowY1)) (CW + 10, CH + 10)
S0 = (T1.x - CW - gap, T4.y); S2 = (T3.x + CW + gap, T4.y); S1.x = -10000; F1-F4.x = -10000
)"},
      {95, R"(
gap = 70; x0 = HC(4(CW + 10))
if x0 - CW - 80 < LM { gap = 35; if x0 - CW - 45 < LM { gap = 15; if x0 - CW - 25 < LM { x0 = CW + LM + 15 } } }
grid 4 T1-T12 (x0, max(VC(3CH + 30), RowY1)) (CW + 10, CH + 10)
S0 = (T1.x - CW - gap, T5.y); S2 = (T4.x + CW + gap, T5.y); S1.x = -10000; F1-F4.x = -10000
)"},
      {96, R"(
S0 = (LO + 15, RowY1); T1 = (LO + 15, RowY2)
if WasteCount == 1 { S2 = (S0.x + CW + 25, S0.y) }
)"},
      {97, R"(
g = SH >= 500 ? 10 : 5
S0.x = max(HC(6CW + 185), LM + 15)
F1 = (S0.x + CW + 80, max(VC(4CH + 3g), TO + 5)); down F2-F4 CH + g
F5-F8.y = y of F1-F4; F5-F8.x = F1.x + 4CW + 100
grid 3 T1-T9 (F1.x + CW + 40, F1.y + h(CH + g)) (CW + 10, CH + g)
# The waste stands by the last row, below the stock.
S0.y = T1.y + CH / 3; S1 = (S0.x, T7.y - CH / 3)
)"},
      {99, R"(
x13 = max(HC(8CW + 70), LM)
S2.y = max(VC(3CH + 125), TO + 5)
row T1-T6 (x13 + CW + 10, S2.y) CW + 10
S2.x = T6.x + CW + h(CW)
T7-T12.x = x of T1-T6; T7-T12.y = T1.y + CH + 50
row T13-T20 (x13, T7.y + CH + 75) CW + 10
)"},
      {100, R"(
g = SH >= 500 ? 6 : 3
S2 = (LO + 15, RowY1 + 15)
row T1-T7 (max(HC(7CW + 6g), S2.x + CW + 30), RowY1 + 15) CW + g
T8-T12.x = x of T2-T6; T8-T12.y = RowY3 + 15
T13-T17.x = x of T2-T6; T13-T17.y = RowY4 + 15
)"},
      {101, R"(
x0 = max(HC(2CW + 50), LM + 15); y0 = max(VC(2CH + 110), TO + 25)
F1 = (x0 + h(CW + 50), y0); S0 = (x0, y0 + CH + 30); S1 = (S0.x + CW + 50, S0.y)
)"},
      {104, R"(
g = SH >= 500 ? 2CH / 5 : CH / 3; g2 = 3g
x0 = max(HC(4CW + 2g2), LM + 15); y0 = max(VC(3CH + 2g + 20), MinTop)
row T1-T3 (x0 + CW + g2, y0) CW + g
T4 = (T1.x, y0 + CH + g); T5 = (T3.x, T4.y); T6 = (T1.x, T4.y + CH + g); T7 = (T3.x, T6.y)
S0 = (x0, y0 + CH + g - h(CH) - 20); S1 = (x0, y0 + CH + h(CH) + g + 20)
F1 = (T2.x, T6.y - h(CH + g))
)"},
      {105, R"(
S1 = (max(HC(10CW + 55), LM + 15), TO + CH + 10)
row F1-F8 (S1.x + CW + 20, TO + 5) CW + 5
F9-F16.x = x of F1-F8; F9-F16.y = TO + CH + 10
T1-T8.x = x of F1-F8; T1-T8.y = F9.y + CH + 5
)"},
      {106, R"(
y0 = max(VC(4CH + 55), MinTop); x0 = max(HC(9CW + 60), LM + 15)
F1 = (x0 + 4CW + 30, y0); F2 = (F1.x - CW - 10, y0 + h(CH)); F3 = (F1.x + CW + 10, F2.y); F4 = (F1.x, y0 + CH + 10)
row T1-T4 (x0, F4.y + CH + 10) CW + 5
row T5-T8 (F1.x + CW + 15, T1.y) CW + 5
R1 = (F1.x, T1.y); S0 = (F1.x - h(CW) - 15, T1.y + CH + 25); S1 = (F1.x + h(CW) + 15, S0.y)
)"},
      {107, R"(
y0 = max(VC(4CH + 70), MinTop)
row F1-F8 (max(HC(8CW + 70), LM), y0) CW + 10
grid 3 T1-T9 (F3.x + h(CW + 10), y0 + CH + 30) (CW + 10, CH + 10)
S0 = (F1.x + h(T1.x - F1.x - CW), T4.y - h(CH) - 20); S1 = (S0.x, T4.y + h(CH) + 20)
)"},
      {109, R"(
g = SH >= 500 ? 10 : 5
S0.x = max(HC(7CW + 165), LM + 15)
F1 = (S0.x + CW + 80, max(VC(4CH + 3g), TO + 5)); down F2-F4 CH + g
F5-F8.y = y of F1-F4; F5-F8.x = F1.x + 5CW + 80
grid 4 T1-T12 (F1.x + CW + 25, F2.y) (CW + 10, CH + g)
R1 = (T2.x + h(CW + 10), F1.y)
S0.y = F2.y - 20; S1 = (S0.x, F3.y + 20)
)"},
      {110, R"(
y0 = max(VC(3CH + 10), TO + 2)
S0 = (LCX, y0 + CH + 5); S1 = (S0.x + CW + 17, S0.y)
x0 = HC(4CW + 50)
if x0 < S1.x + CW { x0 = S1.x + CW + 20 }
T1 = (x0, y0); T4 = (x0, y0 + 2CH + 10); T2 = (x0 + 3CW + 50, y0); T3 = (T2.x, T4.y)
F1 = (x0 + CW + 20, y0 + h(CH)); F2 = (F1.x + CW + 10, F1.y); F3 = (F2.x, F1.y + CH + 10); F4 = (F1.x, F3.y)
)"},
      {111, R"(
S0 = (max(HC(6CW + 130), LM + 15), TO + h(CH))
row T1-T4 (S0.x + CW + 40, S0.y) CW + 10
S2 = (T4.x + CW + 40, S0.y)
)"},
      {112, R"(
S0.x = max(HC(4CW + 30) - CW - 50, LM + 10)
top = VC(3CH + 50); S0.y = top < TO + 18 ? TO + 17 : top
row T1-T4 (S0.x + CW + 50, S0.y) CW + 10
F1-F4.x = x of T1-T4; F1-F4.y = S0.y + CH + 25
T5-T8.x = x of T1-T4; T5-T8.y = F1.y + CH + 25
)"},
      {113, R"(
g = FH >= 500 ? 10 : 8
x = max(HC(6CW + 10g), LM + 10)
top = TO + (2AH - 9CH - 6g) / 4; top = top < TO + 18 ? TO + 17 : top
row T4-T9 (x, top) CW + 2g
T3 = (x, top + CH + 2g); T2 = (x, T3.y + CH + 2g); T1 = (x, T2.y + CH + 2g)
T10 = (T9.x, top + CH + 2g); T11 = (T9.x, T10.y + CH + 2g); T12 = (T9.x, T11.y + CH + 2g)
row R1-R4 (T3.x + h(T10.x - T3.x - 3CW - 3g), T3.y) CW + g
F1-F4.x = x of R1-R4; F1-F4.y = R1.y + CH + 5g
F5-F8.x = x of R1-R4; F5-F8.y = F1.y + CH + g
)"},
  };
  return layouts;
}
