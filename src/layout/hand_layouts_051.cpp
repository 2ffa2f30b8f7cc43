#include "layout/hand_layouts.h"

// Layouts 051-078, 081, 083, 098, 103, 108 and 123-130.
const std::vector<THandLayoutText>& fnHandLayouts051() {
  static const std::vector<THandLayoutText> layouts = {
      {51, R"(
gap = 70; x0 = HC(4(CW + 10))
if x0 - CW - 80 < LM { gap = 35; if x0 - CW - 45 < LCX { gap = 15; if x0 - CW - 25 < LCX { x0 = CW + LCX + 15 } } }
grid 4 T1-T16 (x0, max(VC(4CH + 30), RowY1)) (CW + 10, CH + 10)
S0 = (T1.x - CW - gap, T5.y + h(CH + 10)); S1.x = -10000
S2 = (T4.x + CW + gap, S0.y); F1-F4.x = -10000
)"},
      {52, R"(
g = FH >= 500 ? 35 : 25
T2.x = max(LM + h(AW - 3CW - 2g), LM + CW + 2g + 25)
T1 = (T2.x + CW + g, max(VC(3CH + 2g), RowY1))
T3.x = T1.x; T5.x = T1.x; T4.x = T3.x + CW + g; T6-T8.x = -10000
T2-T4.y = T1.y + CH + g; T5.y = T4.y + CH + g
S0 = (T2.x - CW - 2g, T1.y); S1 = (S0.x, T2.y)
F1 = (T2.x + 7, T1.y + 7); F2 = (T4.x - 7, T1.y + 7)
F3 = (T2.x + 7, T5.y - 7); F4 = (T4.x - 7, T5.y - 7)
)"},
      {53, R"(
c1 = VC(4CH + 45); c2 = c1 + CH + 10; c3 = c2 + CH + 10; c4 = c3 + CH + 25
cols = n / P(376); gap = (AW - cols * CW - 2) / (cols + 1)
if SH >= 500 { gap = max(gap, 3CW / 2); T1 = (LO + 30, c1); r1 = c1; r2 = c2; r3 = c3; r4 = c4 }
else { gap = 17CW / 20; T1 = (LO + 15, C3(1)); r1 = C3(1); r2 = C3(2); r3 = C3(3); r4 = C3(4) }
for k = 1 to n - 1 {
  r = k / cols
  T(k + 1) = (k % cols == 0 ? T1.x : T(k).x + CW + gap, r == 0 ? r1 : r == 1 ? r2 : r == 2 ? r3 : r4)
}
if SH >= 500 { S2 = (T1.x, c4) } else { S2 = (T(n).x + CW + gap, C3(3)) }
)"},
      {54, R"(
o = SH >= 500 ? -4 : 10
top = TO + h(AH + 7o - 6h(CH) - CH); S0.y = top < TO + 17 ? TO + 16 : top
S1.y = S0.y + CH + 25
st = h(CW + SpreadGap); left = P(390) < P(391)
T1.x = h(AW - CW * P(390) - SpreadGap * (P(390) - 1))
if SH < 500 && left { T1.x = h(AW - CW) }
done = 0
while !done {
  if left {
    for i = 1 to 6 { T(i + 1).x = T1.x - i * st }
    S0.x = SH >= 500 ? h(T7.x - CW) : h(T7.x - CW + 50); S2.x = 2T1.x - S0.x
    done = S0.x + CW + 3 < T6.x && S0.x > 19
  } else {
    for i = 1 to 6 { T(i + 1).x = T1.x + i * st }
    S0.x = h(T1.x - CW); S2.x = 2T7.x - S0.x
    done = S0.x + CW + 3 < T6.x && S0.x + CW + 3 < T1.x && S0.x > 19
  }
  if !done { T1.x = T1.x + 3 }
}
S1.x = S0.x; S2.y = S0.y; T1.y = S0.y
for i = 2 to 8 { T(i).y = T(i - 1).y + h(CH) - o }
)"},
      {55, R"(
if SH >= 500 { c1 = max(VC(4CH + 45), RowY1); d = 10 } else { c1 = max(VC(4CH + 6), TO + 3); d = 2 }
col T1-T4 (LO + 65, c1) CH + d
col F1-F4 (LO + 215, c1) CH + d
S0 = (LO + 510, T2.y - 5); S1 = (LO + 510, T3.y + 5)
)"},
      {56, R"(
if SH >= 500 { y1 = TO + 45; y2 = TO + CH + 110; y3 = TO + 2CH + 150; p = 8 }
else { y1 = TO + 25; y2 = TO + CH + 60; y3 = TO + 2CH + 80; p = 3 }
gap = min(max((AW - nf * CW - p) / (nf + 1), 4), 20)
F1 = (max(HC(p + 8CW + 7gap), p) + (nf == 4 ? 4CW + 3gap : 0), y1)
step F2-F(nf) CW + gap
g1 = P(384) == 2 ? gap * 2 / 3 : gap
T6 = (F(nf).x, y2)
for i = 1 to 5 { T(6 - i) = (T(7 - i).x - CW - g1, y2) }
T7-T12.x = x of T1-T6; T7-T12.y = y3
S0.y = y2
S0.x = P(382) == 8 ? F3.x - 2CW - 2gap : T1.x - 2CW - 2gap
if P(381) == 2 { S1 = (S0.x, y3) }
S0.x = S0.x + h(CW + gap)
if P(381) == 2 { S1.x = S1.x + h(CW + gap) }
if P(381) == 1 && P(10) == 0 && P(11) == 1 { S1 = (S0.x, S0.y); S0 = (-10000, -10000) }
if P(384) == 2 { R1 = (F1.x, y3); R2 = (F2.x, y3) }
)"},
      {57, R"(
if SH >= 500 { g = 10; o = 45; q = 50; y4 = RowY4 } else { g = 3; o = 20; q = 15; y4 = RowY3 + 50 }
x = HC(6CW + 5g)
if x - CW - 5g - 25 < LM { x = CW + 5g + 25 }
row T1-T6 (x, RowY2 + o) CW + g
T7-T12.x = x of T1-T6; T7-T12.y = RowY3 + o
S0 = (HC(2CW + 15), RowY1 + o); S1 = (S0.x + CW + 15, S0.y)
F1 = (T1.x - CW - q, RowY1); F2 = (T6.x + CW + q, RowY1); F3 = (F1.x, y4); F4 = (F2.x, y4)
)"},
      {58, R"(
if FH >= 500 { g = 30; o = 50 } else { g = 10; o = 30 }
S0 = (max(HC(7CW + 100) - CW - 37, LM + 15), C4(1) - g)
S1 = (S0.x + CW + 15, S0.y)
grid 5 T1-T20 (S1.x + o + CW, C4(1)) (CW + 10, CH + 10)
F1 = (T1.x - CW - 30, C4(2)); F2 = (T5.x + CW + 30, C4(2)); F3 = (F1.x, C4(3)); F4 = (F2.x, C4(3))
)"},
      {59, R"(
if FH >= 500 { g = 12; o = 12 } else { g = 10; o = 5 }
S0.x = max(HC(4CW + 5g) - 2CW - 4g - 30, LM + 15)
top = VC(4CH + 3o); S0.y = top < TO + 18 ? TO + 15 : top
S1 = (S0.x + CW + 17, S0.y)
col T1-T4 (S1.x + CW + 4g, S0.y) CH + o
col F1-F4 (T1.x + CW + 2g, S0.y) CH + o
col F5-F8 (F1.x + g + CW, S0.y) CH + o
col T5-T8 (F5.x + 2g + CW, S0.y) CH + o
)"},
      {60, R"(
g = FH >= 500 ? 10 : 7
F1 = (max(HC(9CW + 10g), LM + 4), TO + 15); down F2-F4 CH + g
R1 = (F1.x + CW + 3g, F1.y); step R2-R8 CW + g
T1-T8.x = x of R1-R8; T1-T8.y = F2.y
)"},
      {61, R"(
if FH >= 500 { g = 5; o = 31 } else { g = 2; o = 0 }
row T1-T4 (max(HC(10CW + 9g), LM), max(VCf(5CH + 4g), TO + 15)) CW + g
F1 = (T4.x + 4CW - 10, T1.y)
F2 = (F1.x + CW + g, F1.y + o)
F3 = (F2.x + CW + g, F2.y + h(CH))
F4 = (F3.x + h(CW), F3.y + CH + g)
F5 = (F3.x, F4.y + CH + g)
F6 = (F2.x, F5.y + h(CH) + 10)
F7 = (F6.x - CW - g, F6.y + o)
F8 = (F7.x - CW - g, F6.y)
F9 = (F8.x - CW - g, F5.y)
F10 = (F9.x - h(CW), F4.y)
F11 = (F9.x, F3.y)
F12 = (F8.x, F2.y)
T5-T8.x = x of T1-T4; T5-T8.y = F5.y
)"},
      {62, R"(
g = 10CW / 8; o = 10CH / 13
S0.x = max(HC(5CW), LM + 2CW + 19) - 2CW - 15
top = VC(4CH + 2o); S0.y = top < TO + 18 ? TO + 15 : top
S1 = (S0.x + CW + 15, S0.y)
F1 = (S1.x + 3CW / 2 + 2g, S0.y)
F2 = (F1.x + CW + g, F1.y + CH + o)
F3 = (F1.x, F2.y + CH + o)
F4 = (F1.x - CW - g, F2.y)
F5 = (F4.x + h(F1.x - F4.x) - h(CW), F1.y + h(F4.y - F1.y - CH))
F6 = (F1.x + h(F2.x - F1.x) + h(CW), F5.y)
F7 = (F6.x, F2.y + h(F3.y - F2.y) + h(CH))
F8 = (F5.x, F7.y)
F9 = (F1.x, F2.y - h(CH) - 5)
F10 = (F1.x + h(CW) + 5, F2.y)
F11 = (F1.x, F2.y + h(CH) + 5)
F12 = (F1.x - h(CW) - 5, F2.y)
)"},
      {63, R"(
if FH >= 500 { o = 30; N = 10 } else { o = 15; N = 2 }
row T1-T5 (max(HC(5CW + 40), LM), TO + 15 + CH + 3N) CW + 10
T6-T10.x = x of T1-T5; T6-T10.y = T1.y + CH + N
S2 = (T3.x, TO + 15); S0 = (T3.x, T6.y + o + CH)
)"},
      {64, R"(
S0 = (LO + 25, RowY1); S1 = (S0.x + CW + 40, RowY1)
row F1-F4 (S1.x + CW + 70, RowY1) CW + 10
T1-T4.x = x of F1-F4; T1-T4.y = RowY2
R1 = (S0.x, RowY2); R2 = (S1.x, RowY2); R3 = (S0.x, RowY3); R4 = (S1.x, RowY3)
)"},
      {65, R"(
if SH >= 500 { g = 50; o = 30 } else { g = 30; o = 20 }
row T1-T7 (LO + 15, TO + 10) CW + 15
F1 = (T7.x + g + CW, TO + 10); down F2-F4 CH + o
R1-R8.x = x of T1-T8; R1-R8.y = F4.y
)"},
      {66, R"(
N = SH >= 500 ? 3 : 1
if P(384) == 1 { x0 = max(HC(7CW + 115), LM); x = x0 + CW + 50 } else { x0 = max(HC(6CW + 62), LM); x = x0 }
grid 5 T1-T25 (x, max(VC(5CH + 4N), TO + 2)) (CW + 3, CH + N)
S0 = (T5.x + CW + 50, T6.y + CH / 3); S2 = (S0.x, T16.y - CH / 3)
if P(384) == 1 { R1 = (x0, T13.y) }
)"},
      {67, R"(
if SH >= 500 { g = 15; fx = LO + 355; x0 = LO + 15; y0 = TO + 20 } else { g = 3; fx = LO + 270; x0 = LO + 5; y0 = TO + 5 }
col T1-T4 (x0, y0) CH + g
col F1-F4 (fx, y0) CH + g
col T5-T8 (F1.x + CW + 30, y0) CH + g
)"},
      {68, R"(
N = SH >= 500 ? 3 : 1
grid 5 T1-T25 (max(HC(6CW + 62) + CW + 50, LM), max(VC(5CH + 4N), TO + 2)) (CW + 3, CH + 3)
S1 = (T1.x - CW - 50, T6.y)
)"},
      {69, R"(
g = SH >= 500 ? 35 : 20
S1 = (LO + 25, RowY1)
row F1-F8 (S1.x + CW + g, RowY1) CW + 5
T5 = (F8.x, RowY2)
for i = 1 to 4 { T(5 - i) = (T(6 - i).x - CW - 20, RowY2) }
R1 = (F1.x, RowY2)
)"},
      {70, R"(
o = 23; top = max(VC(5CH + 8), TO + 2)
S0 = (LM + 10, top + 25); S1 = (S0.x + CW + 30, S0.y)
x0 = LM + h(AW - CW)
if x0 - 2CW - 2o < S1.x + CW { x0 = S1.x + 3CW + 2o }
T1 = (x0, top); T2 = (x0, T1.y + CH + 2)
T3 = (x0 - 2CW - 2o, T2.y + CH + 2); T4 = (T3.x + o + CW, T3.y)
T5 = (x0 + o + CW, T3.y); T6 = (T5.x + o + CW, T3.y)
T7 = (x0, T3.y + CH + 2); T8 = (x0, T7.y + CH + 2)
F1 = (T4.x - 10, T2.y - 31); F2 = (T5.x + 10, F1.y); F3 = (x0, T3.y)
F4 = (T4.x - 10, T7.y + 31); F5 = (T5.x + 10, F4.y)
)"},
      {71, R"(
o = 50; N = SH >= 500 ? 20 : 10; m = HorzStepFaceUp
x12 = max(HC(5CW + 4o + 2m), LO + 55); top = max(VC(4CH + 3N), TO + 2)
row T1-T4 (x12 + h(CW + o), top) CW + o
row T13-T17 (x12, top + 3(CH + N)) CW + o
T5 = (x12 - 50, top + CH + N); T9 = (T5.x, top + 2(CH + N))
T6 = (T5.x + CW + o, T5.y); T10 = (T6.x, T9.y)
T7 = (T16.x + 50, T5.y); T11 = (T7.x, T9.y)
T8 = (T7.x + CW + o, T5.y); T12 = (T8.x, T9.y)
S2 = (T15.x + m, T6.y + h(CH + N))
)"},
      {72, R"(
if SH >= 500 { o = 22; N = 3 } else { o = 15; N = 1 }
r = RowGapY
F1 = (max(HC(8CW + 96), LM), max(VC(5CH + 4N), TO + 4))
step F2-F4 CW + 8; F5 = (F4.x + CW + 48, F1.y); step F6-F8 CW + 8
row T1-T9 (max(HC(9CW + 8o + 3r + 5), LM + 1), F1.y + CH + N) CW + o
T10-T18.x = x of T1-T9; T10-T18.y = T1.y + CH + N
row T19-T26 (max(HC(8CW + 7o + 3r + 5), LM + 1), T10.y + CH + N) CW + o
row R1-R8 (max(HC(8CW + 98), LM), T19.y + CH + N) CW + 14
)"},
      {73, R"(
o = 40; N = 10; g = SH >= 500 ? 10 : 5
S0.x = max(HC(6CW + 2o + 105), LM + 15)
col T1-T4 (S0.x + CW + 80, max(VC(4CH + 3g), TO + 5)) CH + g
col T5-T8 (T1.x + 4CW + 2o + 2N, T1.y) CH + g
col F1-F3 (T1.x + o + CW, T1.y + h(CH + g)) CH + g
F4-F6.y = y of F1-F3; F4-F6.x = F1.x + CW + N
F7-F9.y = y of F1-F3; F7-F9.x = F4.x + CW + N
S0.y = F1.y + CH / 3; S1 = (S0.x, F3.y - CH / 3)
)"},
      {74, R"(
S0 = (max(HC(6CW + 70), LM + 15), TO + 25)
row T1-T4 (S0.x + CW + 30, S0.y + CH + 15) CW + 10
F1 = (T2.x + h(CW + 10), S0.y)
)"},
      {75, R"(
F1 = (max(HC(8CW + 85), LM), max(VC(3CH + 70), TO + 5)); step F2-F8 CW + 10
F9-F16.x = x of F1-F8; F9-F16.y = F1.y + CH + 10
S0 = (F4.x - 15, F9.y + CH + 60); S1 = (F5.x + 15, S0.y)
)"},
      {76, R"(
F1 = (LO + CW + 50, TO + 5); step F2-F8 CW + 3
F9-F16.x = x of F1-F8; F9-F16.y = F1.y + CH + 3
S0 = (20, F9.y)
row T1-T9 (max(HC(9CW + 85), LM), F9.y + CH + 5) CW + 10
)"},
      {77, R"(
g = SH >= 500 ? 10 : 3
row T1-T8 (max(HC(8CW + 8g + 5), LM + 15), C4(1)) CW + g
T9-T12.x = x of T3-T6; T9-T12.y = C4(3)
S2 = (T1.x, C4(4))
)"},
      {78, R"(
if SH < 500 { N = 1; g = 2 } else if SH < 700 { N = 3; g = 5 } else if SH < 800 { N = 15; g = 10 } else { N = 20; g = 15 }
O = 11CW / 5; left = max(HC(5O), LM + 15)
top = max(VC(5CH + 4N), MinTop)
if P(386) == 104 { top = max(top, TO + 12) }
if P(381) > 0 { S0 = (left, top) }
row F1-F4 (left + O, top) O
T1 = (left, top + CH + N); T2-T5.x = x of F1-F4; T2-T5.y = T1.y
T6-T10.x = x of T1-T5; T6-T10.y = T1.y + CH + N
T11-T15.x = x of T1-T5; T11-T15.y = T6.y + CH + N
T16-T(min(n, 18)).x = x of T11-T13; T16-T(min(n, 18)).y = T11.y + CH + N
if P(381) == 2 { S1 = (S0.x + CW + 15, S0.y) }
if P(382) == 8 { F1 = (S1.x + CW + CW / 6, S1.y); step F2-F8 CW + g }
)"},
      {81, R"(
s = P(10) == 1 ? 0 : 1
S(s).x = max(HC(8CW + 105), LM + 15)
grid 5 T1-T20 (S(s).x + CW + 40, max(VC(4CH + 30), TO + 5)) (CW + 5, CH + 10)
S(s).y = T6.y + h(CH + 10)
col F1-F4 (T20.x + CW + 45, T1.y) CH + 10
col F5-F8 (F1.x + CW + 5, T1.y) CH + 10
)"},
      {83, R"(
x0 = max(HC(9CW + 80), LM)
row F1-F8 (x0 + h(CW + 10), TO + 25 + CH + 10) CW + 10
S0 = (F2.x, TO + 25); S1 = (S0.x + CW + 30, S0.y); R1 = (F5.x, S0.y)
row T1-T(n) (P(383) == 8 ? F1.x : x0, F1.y + CH + 10) CW + 10
)"},
      {98, R"(
x = max(HC(6CW + 50), LM)
S0 = (x, max(VC(3CH + 130), TO + 15))
row T1-T6 (x, S0.y + CH + 40) CW + 10
T7-T12.x = x of T1-T6; T7-T12.y = T1.y + CH + 30
S2 = (S0.x + CW + 25, S0.y)
)"},
      {103, R"(
F1 = (max(HC(8CW + 35), LM + 15), max(VC(2CH + 105), TO + 5)); step F2-F8 CW + 5
S0 = (F4.x - 15, F1.y + CH + 45); S1 = (F5.x + 15, S0.y)
)"},
      {108, R"(
g = FH >= 500 ? 10 : 6
top = max(VC(4CH + 7g + 35), TO + 15)
S0 = (LO + h(CW), top); S1 = (S0.x + CW + 15, top)
F1 = (max(HC(4CW + 30), S1.x + CW + 20 + LM), top + g); step F2-F4 CW + 10
F5 = (F1.x - 2CW - 20, F1.y + CH + g); step F6-F12 CW + 10
row T1-T8 (F5.x + 10, F5.y + CH + 4g) CW + 7
T9-T16.x = x of T1-T8; T9-T16.y = T1.y + CH + 7
)"},
      {123, R"(
g = P(385) != 0 ? 5 : 10
if FH < 500 { g = 1 }
x = max(P(385) != 0 ? HC(6CW + 4g + 10) : HC(4CW + 3g + 10), LM + 15)
grid 4 T1-T16 (x, VC(4CH + 3g)) (CW + g, CH + g)
if P(385) == 1 { S2 = (T4.x + g + 2CW, T5.y + h(CH + g)) }
)"},
      {124, R"(
g = FH >= 500 ? 15 : 10
grid 3 T1-T9 (max(HC(3CW + 2g), LM + 15), VC(3CH + 2g)) (CW + g, CH + g)
)"},
      {125, R"(
g = FH >= 800 ? 9 : FH >= 650 ? 6 : FH >= 500 ? 3 : 2
x = max(P(385) != 0 ? HC(7CW + 4g) : HC(5CW + 3g), LM + 15)
grid 5 T1-T25 (x, VC(5CH + 4g)) (CW + g, CH + g)
if P(385) == 1 { S2 = (T5.x + g + 2CW, T11.y) }
)"},
      {126, R"(
g = FH >= 500 ? 5 : 3
x0 = max(HC(5CW + 4g), LM + 15); top = max(VC(3CH + 2g), RowY1)
row T1-T4 (x0 + h(CW + g), top) CW + g
row T5-T9 (x0, top + CH + g) CW + g
row T10-T13 (x0 + h(CW + g), T5.y + CH + g) CW + g
)"},
      {127, R"(
g = FH >= 500 ? 5 : 2
col T1-T4 (max(HC(8CW + 6g), LM + 15), max(VC(4CH + 3g), RowY1)) CH + g
S2 = (T1.x + g + 7CW, T2.y + h(CH + g))
)"},
      {128, R"(
g = FH >= 500 ? 3 : 1
col T1-T5 (max(HC(10CW + 8g), LM + 15), max(VC(5CH + 4g), TO + 5)) CH + g
S2 = (T1.x + g + 9CW, T3.y)
)"},
      {129, R"(
g = FH >= 500 ? 5 : 2
col T1-T3 (max(HC(6CW + 4g), LM + 15), max(VC(3CH + 2g), TO + 5)) CH + g
S2 = (T2.x + g + 5CW, T2.y)
)"},
      {130, R"(
g = FH >= 500 ? 5 : 2
row F1-F10 (max(HC(10CW + 9g), LM), max(VC(3CH + 90), TO + 5)) CW + g
T1-T10.x = x of F1-F10; T1-T10.y = F1.y + CH + 15
T11-T20.x = x of F1-F10; T11-T20.y = T1.y + CH + 60
)"},
  };
  return layouts;
}
