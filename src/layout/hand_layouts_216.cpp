/*
 * Holds a table of card arrangements written as small text scripts, each paired with its layout
 * number, and hands it out by const reference. The table is filled on the first call and shared by
 * later ones. A script typically picks its gaps from a height, finds an anchor position with a
 * lower bound, and then places the other piles relative to that anchor. Statements therefore stand
 * in order of dependence: a pile has to be placed before another one reads its x or y. Two scripts
 * are joined from a shared gap prefix and a body of their own, and two more come whole from a
 * helper function.
 */
#include "layout/hand_layouts.h"

namespace {
// The grids of 227 and 230 share their gaps.
constexpr const char* kSmallGridGaps =
    "if SH >= 610 { g = 10; g2 = 10 } else if SH >= 510 { g = 5; g2 = 10 } else { g = 2; g2 = 3 }\n";
}  // namespace

// Layouts 216-241 and 243-246.
const std::vector<THandLayoutText>& fnHandLayouts216() {
  // The local static is built when control first reaches it, and the language makes concurrent
  // first callers wait until it is complete. If building throws, the next call tries again. The
  // scripts are raw strings with an empty delimiter, so a script must not contain a closing
  // parenthesis directly followed by a double quote, as that would end the literal early. Layouts
  // 236 and 238 take their text from the same helper call with argument 8, so a change in that
  // helper reaches both of them.
  static const std::vector<THandLayoutText> layouts = {
      {216, R"(
g2 = SH >= 700 ? 10 : 4
x0 = max(HC0(12CW + 60), 20)
row T1-T10 (x0 + CW + 12, TO + 6) CW + 4
col F1-F4 (x0, TO + 6) CH + g2
col F5-F8 (x0 + 11CW + 60, TO + 6) CH + g2
S0 = (x0, TO + 4CH + 3g2 + 31)
)"},
      {217, R"(
if SH >= 700 { g = 18; g2 = 16; u = CH / 3; w = 3CH / 4 } else { g = 12; g2 = 8; u = CH / 4; w = 3CH / 5 }
d = CW + g; k = 10CH / 13
y0 = max(VCf(5CH + 4g2 + 5), TO + 6); x0 = max(HC0(7CW + 8g), 15)
F1 = (x0 + 4CW + 4g, y0 + 2u); F2 = (F1.x - d, F1.y - u); F3 = (F2.x - d, F2.y - u); F4 = (F3.x - d, F2.y)
F5 = (F4.x - d, F4.y + k); F6 = (F5.x + d, F5.y + w); F7 = (F6.x + d, F6.y + u); F8 = (F7.x + d, F7.y + u)
F9 = (F8.x + d, F8.y + w); F10 = (F9.x - d, F9.y + w); F11 = (F3.x, F10.y + u); F12 = (F4.x, F10.y)
F13 = (F5.x, F10.y - u)
S0 = (F1.x + CW + 4g, F7.y - h(CH + 2g2)); S1 = (S0.x + CW + g, S0.y)
R1 = (S0.x, S0.y + CH + 2g2); R2 = (R1.x + CW + g, R1.y)
)"},
      {218, R"(
if SH >= 700 { g = 10; g3 = CH / 4 } else { g = 4; g3 = CH / 5 }
x0 = max(HC0(9CW + 19g + 15), 21); d = CW + g
y0 = max(VCf(4CH + 2g3 + 3g), TO + 2g3 + 5)
row T1-T5 (x0 + 2CW + 7g + 15, y0) d
T2.y = y0 - g3; T3.y = y0 - 2g3; T4.y = y0 - g3
col T6-T8 (T1.x + h(CW + g), y0 + CH + g) CH + g
row T9-T11 (T8.x + d, T8.y) d
T12 = (T11.x, T7.y); T13 = (T11.x, T6.y)
S2 = (T3.x, T6.y + h(CW + g))
S0 = (T1.x - 2CW - 7g - 18, y0); S1 = (S0.x + CW + 18, y0)
R1 = (S0.x + h(S1.x - S0.x), T6.y + CH / 3); R2 = (R1.x - h(CW + g), R1.y + CH + g); R3 = (R1.x + h(CW + g), R2.y)
col F1-F4 (x0 + 7CW + 18g + 15, y0) CH + g
col F5-F8 (F1.x + CW + g, y0) CH + g
)"},
      {219, R"(
if SH >= 700 { g = 10; g2 = 10; g3 = 20; g4 = h(CH + 10) } else { g = 4; g2 = 3; g3 = 3; g4 = (CH + 3) / 3 }
c1 = 25; c2 = AW / 3; c3 = 2c2 - 25; m = HorzStepFaceUp
y0 = max(VCf(5CH + 3g2 + g3), TO + 5)
T1 = (c1, y0); T2 = (c2, y0); T3 = (c3, y0)
T4 = (c1 - m, y0 + CH + g2); T5 = (c2 - m, T4.y); T6 = (c3 - m, T4.y)
T7 = (c1, y0 + 2(CH + g2)); T8 = (c2, T7.y); T9 = (c3, T7.y)
row F1-F4 (T6.x - CW, T7.y + CH + g3) CW + g
F5-F8.x = x of F1-F4; F5-F8.y = F1.y + CH + g2
R1 = (T4.x, F1.y + g4)
)"},
      {220, R"(
x0 = max(HC0(5CW + 20), CW + 75); y0 = max(VC(3CH + 32), RowY1)
T2 = (x0, y0 + CH + 8); row T3-T6 (x0 + CW + 5, T2.y) CW + 5
T1 = (x0 + 2CW + 10, y0); T7 = (T1.x, y0 + 2CH + 16)
F1 = (x0 - 15, y0 - 15); F2 = (x0 + CW - 10, F1.y); F3 = (x0 + 3CW + 30, F1.y); F4 = (x0 + 4CW + 35, F1.y)
F5-F8.x = x of F1-F4; F5-F8.y = y0 + 2CH + 31
S0 = (x0 - CW - 50, y0 + CH - h(CH) - 7); S1 = (S0.x, S0.y + CH + 30)
)"},
      {221, R"(
x0 = max(HC0(8CW + 70), 20)
row T1-T8 (x0, TO + 15) CW + 10
S0 = (x0 + CW - 20, RowYBottom); S1 = (S0.x + CW + 25, S0.y)
row R1-R4 (S1.x + CW + 55, S0.y) CW + 10
)"},
      {222, R"(
g = FH >= 650 ? 10 : 5
x0 = max(HC0(8CW + 7g), CW)
row F1-F8 (x0, TO + 7) CW + g
row T1-T5 (x0 + CW + g + h(CW + g), TO + 7 + CH + g) CW + g
row R1-R5 (T1.x, FH >= 500 ? RowYBottom : RowYBottom + h(CH)) CW + g
S0 = (x0 - h(CW), T1.y + h(CH))
)"},
      {223, R"(
d = 9CW / 5; g3 = SH >= 700 ? CH / 3 : SH >= 500 ? 16 : 5
x0 = max(HC0(5d), 15); y0 = max(VC(4CH + 3g3), TO + 5)
grid 5 T1-T15 (x0, y0) (d, CH + g3)
T16-T(min(n, 18)).x = x of T11; T16-T(min(n, 18)).y = T11.y + CH + g3
g5 = g3 > 15 ? 0 : 16 - g3
# Without T18 the waste is not shown either.
S2 = (T15.x, T18.y + g5)
)"},
      {224, R"(
if FH >= 650 { g = 7; g3 = 4 } else if FH >= 500 { g = 4; g3 = 4 } else { g = 4; g3 = 2 }
S0.x = max(HC0(10CW + g * (2g3 + 7)), 20); y0 = max(VC(5CH + 4g), TO + 5)
row F1-F8 (S0.x + CW + g * g3, y0) CW + g
grid 8 T1-T32 (F1.x, y0 + CH + g) (CW + g, CH + g)
S0.y = T9.y
col R1-R4 (F8.x + CW + g * g3, T1.y) CH + g
)"},
      {225, R"(
if FH >= 650 { g = 7; g3 = 21 } else if FH >= 500 { g = 4; g3 = 15 } else { g = 3; g3 = 6 }
x0 = max(HC0(10CW + 2g3 + 7g), 10); y0 = max(VCf(5CH + 4g), TO + 5)
grid 4 T1-T16 (x0, y0) (CW + g, CH + g)
grid 4 T17-T32 (x0 + 6CW + 2g3 + 4g, y0) (CW + g, CH + g)
for k = 0 to 3 {
  F(2k + 1) = (x0 + 4CW + g3 + 3g, y0 + k * (CH + g)); F(2k + 2) = (F(2k + 1).x + CW + g, F(2k + 1).y)
}
S0 = (x0 + CW + g - 11, y0 + 4(CH + g) + 15); S1 = (S0.x + CW + 22, S0.y)
)"},
      {226, R"(
if SH >= 610 { g = 10; g2 = 15; g3 = 40 } else if SH >= 510 { g = 8; g2 = 8; g3 = 24 } else { g = 5; g2 = 5; g3 = 15 }
x = HC0(8CW + 7g); if x < CW + g3 + 25 { x = CW + g3 + 25 }
row F1-F8 (x, TO + g2 + 15) CW + g
j = h(nf - n)
for k = 0 to n - 1 { T(k + 1) = (F(j + k + 1).x, F2.y + CH + g) }
S1 = (F1.x - CW - g3, F1.y)
)"},
      {227, std::string(kSmallGridGaps) + R"(
gap = 50; x0 = HC0(4CW + 3g)
if x0 - CW - 75 < 0 { gap = 25; if x0 - CW - 50 < 0 { gap = 10; if x0 - CW - 35 < 0 { x0 = CW + LCX + 25 } } }
grid 4 T1-T16 (x0, max(VC(4CH + 3g), TO + g2)) (CW + g, CH + g)
S0 = (x0 - CW - gap, T5.y - 10); S1 = (S0.x, T9.y + 10)
S2 = (T4.x + CW + gap, T5.y + h(CH + g)); F1-F4.x = -10000
)"},
      {228, R"(
g = SH >= 610 ? 10 : SH >= 510 ? 7 : 3
x0 = max(HC0(9CW + 12g + 30), 30)
row T1-T6 (x0 + 2CW + 4g + 15, TO + 35) CW + g
S0 = (x0, TO + 35); S1 = (x0 + CW + g + 15, TO + 35); S2 = (T6.x + CW + 3g + 15, TO + 35)
)"},
      {229, R"(
g2 = SH >= 500 ? 4 : 1; k = 2CH / 5; s = SpreadGap; e = h(CW + s); pa = P(390); pb = P(391)
S0.y = max(VC(9k + CH + 10g2), TO + 20); S1.y = S0.y + CH + 25
T1.x = h(AW - pa * CW - (pa - 1) * s)
if SH < 500 && pa < pb { T1.x = h(AW - CW) }
# T1 moves right until the staircase and the stock fit; the search ends
# whatever the deal values are.
done = 0
while !done {
  for i = 1 to 10 { T(i + 1).x = T1.x - i * e }
  S0.x = SH >= 500 ? h(T8.x - CW) : h(T9.x - CW + 50)
  S2.x = 2T1.x - S0.x
  done = T11.x > 9 && S0.x >= 20
  if !done { T1.x = T1.x + 3 }
}
S1.x = S0.x; S2.y = S0.y; T1.y = S0.y
for i = 1 to 10 { T(i + 1).y = T(i).y + k + g2 }
)"},
      {230, std::string(kSmallGridGaps) + R"(
gap = 50; x0 = HC0(5CW + 4g)
if x0 - CW - 75 < 0 { gap = 25; if x0 - CW - 50 < 0 { gap = 10; if x0 - CW - 35 < 0 { x0 = CW + LCX + 25 } } }
grid 5 T1-T20 (x0, max(VC(4CH + 3g), TO + g2)) (CW + g, CH + g)
S0 = (x0 - CW - gap, T6.y - 10); S1 = (S0.x, T11.y + 10)
F1 = (T5.x + CW + gap, T6.y + h(CH + g)); F2-F4.x = -10000
)"},
      {231, R"(
if FH >= 610 { g = 20; g3 = 20; D = 15 } else if FH >= 500 { g = 24; g3 = 10; D = 25 } else { g = 16; g3 = 8; D = 25 }
a = 10CH / (D + 25); b = 10CH / (D + 15); c = 10CH / D; d = CW + g
R1.x = max(HC0(8CW + 6g), 2g + CW + 25) + 7CW / 2 + 3g
R1.y = max(VCf(CH + 2a + 2b + 2c + 2(CH + g)), TO + 5)
T1 = (R1.x + d, R1.y + a); T2 = (T1.x + d, T1.y + b); T3 = (T2.x + d, T2.y + c)
R2 = (T3.x + h(CW), T3.y + CH + g); T4 = (T3.x, R2.y + CH + g); T5 = (T2.x, T4.y + c); T6 = (T1.x, T5.y + b)
R3 = (R1.x, T6.y + a); T7 = (R3.x - d, T6.y); T8 = (T7.x - d, T5.y); T9 = (T8.x - d, T4.y)
R4 = (T9.x - h(CW), R2.y); T10 = (T9.x, T3.y); T11 = (T8.x, T2.y); T12 = (T7.x, T1.y)
F2 = (R1.x - h(CW + g), R2.y - h(CH + g3)); F1 = (F2.x - d, F2.y); F3 = (F2.x + d, F2.y); F4 = (F3.x + d, F2.y)
F5-F8.x = x of F1-F4; F5-F8.y = F1.y + CH + g3
S0 = (R4.x - 2g - CW, F1.y - 9); S1 = (S0.x, F5.y + 9)
)"},
      {232, R"(
x0 = max(HC0(8CW + 35), 25); y0 = max(VC(2CH + 105), TO + 5)
row T1-T8 (x0, y0) CW + 5
S2 = (T4.x + h(CW + 5), y0 + CH + 45)
)"},
      {233, R"(
if FH >= 610 { g = 15; g2 = 35 } else { g = 5; g2 = 16 }
x0 = max(HC0(5CW + 4g), 20); y0 = max(VC(4CH + 2g2 + g), TO + 15)
row T1-T5 (x0, y0 + CH + g2) CW + g
row T6-T10 (x0, y0 + 2CH + g2 + g) CW + g
F1 = (x0 + 2CW + 2g, y0); S0 = (F1.x, y0 + 3CH + 2g2 + g)
)"},
      {234, R"(
if FH >= 610 { g = 15; g2 = 17; g3 = 17; g4 = 20 } else if FH >= 500 { g = 5; g2 = 15; g3 = 12; g4 = 5 }
else { g = 3; g2 = 15; g3 = 4; g4 = 3 }
x0 = max(HC0(5CW + 4g), CW + 7g + 15); d = CW + g
y0 = max(VC(5CH + 4g2), TO + g4)
T1 = (x0 + 2d, y0)
row T2-T4 (x0 + d, y0 + CH + g3) d
T5 = (x0, y0 + 2CH + g3 + g2); T6 = (x0 + d, T5.y); T7 = (x0 + 3d, T5.y); T8 = (x0 + 4d, T5.y)
row T9-T11 (x0 + d, y0 + 3CH + g3 + 2g2) d
T12 = (x0 + 2d, y0 + 4CH + 2g3 + 2g2)
F1 = (x0 + 2d, T5.y)
S0 = (x0 - CW - 5g - 15, FH >= 610 ? y0 : y0 + 15); S1 = (S0.x, S0.y + CH + g2 + 15)
)"},
      {235, R"(
if SH >= 650 { g = 9; g3 = 5; g4 = 10 } else if SH >= 500 { g = 8; g3 = 4; g4 = 5 } else { g = 9; g3 = 4; g4 = 4 }
x = HC0(14CW + 13g)
row T1-T14 (max(x, 1), TO + g4 + 2CH + g + g3) CW + g
row R1-R7 (max(x, 2), TO + g4) CW + 3
row F1-F8 (T1.x + 6CW + 13g - 21, TO + g4) CW + 3
R8-R14.x = x of R1-R7; R8-R14.y = TO + g4 + CH + g
F9-F16.x = x of F1-F8; F9-F16.y = TO + g4 + CH + g
)"},
      {236, fnStockOverFirstPile(8)},
      {237, R"(
g2 = SH >= 610 ? 10 : SH >= 500 ? 5 : 2
x0 = max(HC0(7CW + 30), 30); y0 = max(VC(4CH + 8g2 + 30), TO + 17)
y1 = SH >= 500 ? y0 + CH + 3g2 + 15 : y0 + CH + 2g2
row T7-T13 (x0, y1 + CH + g2) CW + 5
row T1-T6 (x0 + CW + 5 - h(CW + 5), y1) CW + 5
F2 = (x0 + 3CW + 10, y0)
S0 = (x0 + 3CW - h(CW + 5), y1 + 2CH + 4g2 + 15); S1 = (S0.x + CW + 35, S0.y)
)"},
      {238, fnStockOverFirstPile(8)},
      {239, R"(
if SH >= 700 { g = 18; g2 = 16; g3 = CH / 3; g4 = 30 } else { g = 12; g2 = 6; g3 = CH / 4; g4 = 4 }
x0 = max(HC0(5CW + 4g), 2CW + 3g + 40); d = CW + g
y0 = max(VCf(4CH + 2g3 + 3g2 + h(CH + g2) + 5), TO + g4)
T1 = (x0, y0 + 3CH + 2g3 + 4g2)
for i = 2 to 4 { T(i) = (x0, T(i - 1).y - CH - g2) }
T5 = (x0 + d, T4.y - g3); T6 = (x0 + 2d, T5.y - g3); T7 = (x0 + 3d, T5.y); T8 = (x0 + 4d, T4.y)
T9 = (T8.x, T3.y); T10 = (T8.x, T2.y); T11 = (T8.x, T1.y)
T12 = (T5.x + h(d) - h(g), T3.y + h(CH + g2)); T13 = (T12.x + CW + 2g, T12.y)
S0 = (x0 - 2CW - 3g - 20, y0 + 2g3 + g2 + h(CH + g2)); S1 = (S0.x + CW + 20, S0.y)
F1 = (S0.x + 10 + h(CW), T1.y - h(CH + g2))
)"},
      {240, R"(
if SH >= 700 { g = 18; g2 = 16; g3 = 30 } else { g = 12; g2 = 8; g3 = 15 }
x0 = max(HC0(6CW + 5g + 50), 25)
row T1-T4 (x0 + 2CW + 2g + 50, TO + 15 + g3 + CH + g2) CW + g
S0 = (x0, T1.y); S1 = (x0 + CW + 25, T1.y)
F1 = (T2.x + h(CW + g), TO + 15 + g3)
)"},
      {241, R"(
g = SH >= 500 ? 10 : 5; wide = SH >= 500 ? 70 : 40
gap = wide; x0 = HC0(4CW + 4g)
if x0 - CW - wide - 10 < 0 { gap = 35; if x0 - CW - 45 < 0 { gap = 15; if x0 - CW - 25 < 0 { x0 = CW + LCX + 15 } } }
y0 = max(VC(2CH + 20), RowY1)
row T1-T4 (x0, y0) CW + g
T5-T8.x = x of T1-T4; T5-T8.y = y0 + CH + g
S0 = (x0 - CW - gap, y0); S1 = (S0.x, y0 + CH + 17); F1 = (T4.x + CW + gap, y0)
)"},
      {243, R"(
g = FH >= 700 ? 12 : FH >= 500 ? 5 : 3
fy = FH >= 700 ? RowY1 : TO + 5
if nf <= 8 { fy = TO + 18 }
fx = nf > 8 ? HC(nf * CW + (nf - 1) * g) : HC((nf + 2) * CW + (nf + 3) * g + 15)
fx = max(fx, LM)
if nf <= 8 { fx = fx + 2CW + 2g + 15 }
row F1-F(nf) (fx, fy) CW + g
ty = F1.y + CH + 25
if nf > 8 {
  T(n) = (F(nf).x, ty)
  for j = 1 to n - 1 { T(n - j) = (T(n - j + 1).x - CW - g - CW / n, ty) }
  R1 = (F2.x + g + h(CW), ty)
  if T1.x < R1.x + CW + 2g { R1.x = T1.x - CW - 2g }
  S0 = (R1.x - CW - 2g, ty)
  if StockCount > 1 { S1 = (S0.x, S0.y + CH + 25) }
} else {
  T(n) = (F(nf - h(nf - n)).x, ty)
  for j = 1 to n - 1 { T(n - j) = (T(n - j + 1).x - CW - g, ty) }
  S0 = (F1.x - 2CW - 4g - 15, F1.y); S1 = (S0.x + CW + 18, F1.y); R1 = (S1.x, T1.y)
}
)"},
      {244, R"(
if FH >= 500 { g = 12; g2 = 15 } else { g = 4; g2 = 2 }
x0 = max(HC0(10CW + 9g), 18); y1 = TO + 15 + g2 + CH + 2g
row T1-T5 (x0, y1) CW + g
T6 = (x0 + 5CW + 6g, y1); T7 = (T6.x, y1 + CH + g); T8 = (T6.x, y1 + 2(CH + g))
T9 = (x0 + 8CW + 8g, y1); T10 = (T9.x, y1 + CH + g)
S0 = (x0, TO + 15 + g2)
row F1-F4 (x0 + 5CW + 5g, S0.y) CW + g
)"},
      {245, R"(
if FH >= 500 { g = 3CW / 2; g2 = CH } else { g = 13CW / 10; g2 = 7CH / 10 }
xs = max(HC0(6CW), LCX + 2CW + 19)
y0 = VC(5CH); y0 = y0 < TO + 18 ? TO + 15 : y0
S0 = (xs - 2CW - 15, y0); S1 = (S0.x + CW + 15, y0)
F1 = (S1.x + 3CW / 2 + 2g, y0); F2 = (F1.x + CW + g, F1.y + CH + g2)
F3 = (F1.x, F2.y + CH + g2); F4 = (F1.x - CW - g, F2.y)
F5 = (F1.x, F2.y - h(CH) - 5); F6 = (F1.x + CW + 5, F2.y); F7 = (F1.x, F2.y + h(CH) + 5); F8 = (F1.x - CW - 5, F2.y)
F9 = (F4.x + h(CW + g) - h(CW), F1.y + h(g2)); F10 = (F1.x + h(CW + g) + h(CW), F9.y)
F11 = (F10.x, F2.y + h(CH + g2) + h(CH)); F12 = (F9.x, F11.y)
)"},
      {246, R"(
g = FH >= 500 ? 10 : 5
gap = 70; x0 = HC0(4CW + 4g)
if x0 - CW - 80 < 0 { gap = 35; if x0 - CW - 45 < 0 { gap = 15; if x0 - CW - 25 < 0 { x0 = CW + LCX + 15 } } }
y0 = max(VC(4CH + 3g), RowY1)
grid 4 T1-T16 (x0, y0) (CW + g, CH + g)
T17 = (x0 - CW - gap, y0 + CH + g + h(CH + 10))
S2 = (T4.x + CW + gap, T17.y); S1.x = -10000; F1-F4.x = -10000
)"},
  };
  // Callers get a reference to the one static object, so a call copies no scripts, and references
  // to its elements hold until static objects are destroyed at program exit. The position in the
  // vector is not the layout number minus 216: the numbers skip from 241 to 243, so 241 stands at
  // index 25 and 243 at index 26. Code that needs a certain layout has to compare the stored
  // number.
  return layouts;
}
