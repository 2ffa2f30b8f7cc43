/*
 * Holds pile arrangements for numbered layouts as small scripts in raw strings, with positions
 * written as formulas over named sizes and counts instead of fixed coordinates. fnHandLayouts114
 * pairs layout numbers with scripts in a static vector that is built on the first call and shared
 * afterwards. No coordinate is computed here: names such as CW, SH or StockCount are plain text to
 * the compiler, so a misspelt one still builds. The script used by layout 146 sits in a constant
 * of its own, and fnRowBetweenReserveColumns returns it as a string so that another table can use
 * the same formulas.
 */
#include "layout/hand_layouts.h"

namespace {
// A row of six under F2-F7 between two columns of reserves.
constexpr const char* kRowBetweenReserveColumns = R"(
if SH >= 500 { g = 10; g2 = 3; g3 = 30 } else { g = 5; g2 = 2; g3 = 20 }
S0.x = max(HC0(9CW + 7g + g3), 25)
row F1-F8 (S0.x + CW + g3, TO + 10) CW + g
T1-T6.x = x of F2-F7; T1-T6.y = F1.y + CH + g2
S0.y = TO + 10 + CH + g2
col R1-R4 (F1.x, T1.y) CH + g2
R5-R8.y = y of R1-R4; R5-R8.x = F8.x
)";
}  // namespace

// Layout 173 has the same arrangement as 146.
std::string fnRowBetweenReserveColumns() { return kRowBetweenReserveColumns; }

// Layouts 114-122 and 131-153.
const std::vector<THandLayoutText>& fnHandLayouts114() {
  // Entries are found by their number field, not by position: 122 is followed directly by 131, so
  // 131 sits at index 9. The scripts are raw strings, so line breaks are part of the text and the
  // first closing parenthesis followed by a double quote ends the script, even in the middle of a
  // formula.
  static const std::vector<THandLayoutText> layouts = {
      {114, R"(
x = max(HC(9CW + 24), LM + 10)
row T3-T11 (x, TO + 5) CW + 3
T2 = (x, T3.y + CH + 6); T1 = (x, T2.y + CH + 6)
T12 = (T11.x, T11.y + CH + 6); T13 = (T11.x, T12.y + CH + 6)
row R1-R4 (T2.x + h(T12.x - T2.x - 3CW - 9), T2.y) CW + 3
row F1-F8 (max(h(AW - 8CW - 21), LCX + 10), T1.y + 52CH / 25) CW + 3
)"},
      {115, R"(
if FH >= 500 { g = 4; g3 = 15 } else { g = 3; g3 = 6 }
grid 4 T1-T12 (max(HC(10CW + 7g + 2g3), LM), max(VCf(4CH + 3g), MinTop)) (CW + g, CH + g)
F1 = (T4.x + CW + g3, T1.y); F2 = (F1.x + CW + g, T1.y)
F3-F4.x = x of F1-F2; F3-F4.y = T1.y + CH + g
F5-F6.x = x of F1-F2; F5-F6.y = F3.y + CH + g
F7-F8.x = x of F1-F2; F7-F8.y = F5.y + CH + g
grid 4 T13-T28 (F2.x + CW + g3, T1.y) (CW + g, CH + g)
S0 = (T2.x - 11, T12.y + CH + g + 15); S1 = (T2.x + CW + 11, S0.y)
)"},
      {116, R"(
if FH >= 500 { g = 10; g2 = 5 } else { g = 3; g2 = 3 }
S0.x = max(HC(8CW + 11g + 15), LM); S1.x = S0.x + CW + 15
y0 = max(h(FH - 5CH - 3g) - 15, TO + 25)
row T1-T4 (S1.x + 2CW + 6g, y0 - 15) CW + g
T5 = (T4.x + CW + g, T4.y + 2CH / 5); down T6-T8 CH + g
T9 = (T4.x, T8.y + 2CH / 5)
for i = 10 to 12 { T(i) = (T(i - 1).x - CW - g, T9.y) }
T13 = (T12.x - CW - g, T8.y)
for i = 14 to 16 { T(i) = (T13.x, T(i - 1).y - CH - g) }
S0.y = T5.y; S1.y = T5.y
row F1-F4 (T1.x + h(3(g - g2)), T6.y - CH / 4) CW + g2
F5-F8.x = x of F1-F4; F5-F8.y = F1.y + 18
F9-F12.x = x of F1-F4; F9-F12.y = T7.y + CH / 4 - 18
F13-F16.x = x of F1-F4; F13-F16.y = F9.y + 18
)"},
      {117, R"(
g = FH >= 500 ? 4 : 2
row T5-T12 (max(HC(8CW + 7g), LM), max(VCf(5CH + 4g), RowY1)) CW + g
T4 = (T5.x, T5.y + CH + g); T3 = (T5.x, T4.y + CH + g); T2 = (T5.x, T3.y + CH + g); T1 = (T5.x, T2.y + CH + g)
T13 = (T12.x, T12.y + CH + g); down T14-T16 CH + g
row F1-F4 (T7.x - h(3g), T3.y + 2(CH + g) / 3) CW + 2g
F5-F8.x = x of F1-F4; F5-F8.y = F1.y + CH + 2g
S0 = (T8.x + h(CW + g), T4.y + h(F1.y - T4.y - CH))
)"},
      {118, R"(
g = FH >= 500 ? 10 : 5
x = HC(13CW + 12HorzSpreadStep)
if x < LO + 5 { x = SH >= 700 ? LO + 5 : LO + 2 }
c = StockCount + WasteCount + 4
col T1-T4 (x, max(VCf(c * CH + 3g + 15), MinTop)) CH + g
px = T1.x + 6(CW + HorzSpreadStep); py = T4.y + CH + 16
if WasteCount == 0 && StockCount > 0 { S0 = (px, py) } else if WasteCount == 1 { S2 = (px, py) }
)"},
      {119, R"(
g = FH >= 500 ? 12 : 8
S0.x = max(HC(8CW + 9g), LM + 15); y0 = VCf(4CH + 3g)
T1 = (S0.x + CW + 4g, y0); T2 = (T1.x + CW + 17g / 10, y0)
step T3-T6 CW + g
T7 = (T6.x + CW + 17g / 10, y0)
for r = 1 to 3 { T(7r + 1)-T(7r + 7).x = x of T1-T7; T(7r + 1)-T(7r + 7).y = y0 + r * (CH + g) }
S0.y = y0; S1 = (S0.x, y0 + CH + g + 15); S2 = (S0.x, y0 + 3CH + 3g)
)"},
      {120, R"(
S0 = (max(HC(6CW + 99), LM + 15), TO + 30)
row F1-F5 (S0.x + CW + 51, S0.y) CW + 12
T1-T5.x = x of F1-F5; T1-T5.y = S0.y + CH + 24
S1 = (S0.x, S0.y + CH + 27)
)"},
      {121, R"(
if FH >= 500 { g = 5; g2 = 20 } else { g = 3; g2 = 10 }
x0 = max(HC(9CW + 4g + 4g2), LM + 15); y0 = VCf(4CH + 2g + g2)
T1 = (x0 + CW + g2, y0 + 3CH + 2g + g2); T2 = (T1.x, T1.y - CH - g2); T3 = (T1.x, T2.y - CH - g2)
row T21-T25 (T1.x + CW + g2, T1.y) CW + g
T16-T20.x = x of T21-T25; T16-T20.y = T1.y - CH - g
T11-T15.x = x of T21-T25; T11-T15.y = T16.y - CH - g
row T4-T7 (T11.x + h(T15.x - T11.x - 3CW - 3g2), y0) CW + g2
T8 = (T15.x + CW + g2, T3.y); T9 = (T8.x, T2.y); T10 = (T8.x, T1.y)
S2 = (x0, T1.y); S0 = (x0, T2.y - h(CH + g2))
R1 = (T8.x + CW + g2, y0)
v = (T1.y - y0 - 3CH) / 3
R2 = (R1.x, R1.y + CH + v); R3 = (R1.x, R2.y + CH + v); R4 = (R1.x, T1.y)
)"},
      {122, R"(
gap = 70; x0 = HC(3(CW + 10))
if x0 - CW - 80 < LM { gap = 35; if x0 - CW - 45 < LM { gap = 15; if x0 - CW - 25 < LM { x0 = CW + LCX + 15 } } }
grid 3 T1-T9 (x0, max(VC(3CH + 30), RowY1)) (CW + 10, CH + 10)
S0 = (T1.x - CW - gap, T5.y - h(CH) - 15); S1 = (S0.x, S0.y + CH + 15)
S2 = (T3.x + CW + gap, T5.y); F1-F4.x = -10000
)"},
      {131, R"(
if SH >= 500 { g = 60; g2 = 40 } else { g = 50; g2 = 20 }
grid 4 T1-T12 (max(HC(5CW + 5g), LM), max(VC(3CH + 2g2), TO + 22)) (CW + g, CH + g2)
T13 = (T4.x + CW + 2g, T12.y)
)"},
      {132, R"(
if SH >= 500 { g = 30; g2 = 15; g3 = 15 } else { g = 15; g2 = 10; g3 = 8 }
x0 = max(HC(4CW + 3g2) - CW - 2g2, LM); y0 = max(VC(4CH + 2g3 + g), MinTop)
S0 = (x0, y0); F1 = (x0 + CW + 2g2, y0)
if nf >= 2 { step F2-F(nf) CW + g2 }
grid 4 T1-T12 (F1.x, y0 + CH + g) (CW + g2, CH + g3)
)"},
      {133, R"(
g = SH >= 500 ? h(GridGapX) : GridGapX / 3
S0 = (LO + 25, TO + 25); T1 = (S0.x, S0.y + CH + GridGapY)
S2 = (S0.x + CW + g + 15, S0.y)
row F2-F4 (T1.x + 7CW + 4g, S0.y) CW + g
F5-F7.x = x of F2-F4; F5-F7.y = F2.y + CH + GridGapY
F8-F10.x = x of F2-F4; F8-F10.y = F5.y + CH + GridGapY
F11-F13.x = x of F2-F4; F11-F13.y = F8.y + CH + GridGapY
)"},
      {134, R"(
g = SH >= 500 ? 40 : 30
x0 = max(HC(6CW + 5g + 25), LM + 15); y0 = max(VC(2CH + 80), TO + 20)
row T1-T4 (x0 + 2CW + 2g + 25, y0) CW + g
T5-T8.x = x of T1-T4; T5-T8.y = y0 + CH + 80
S0 = (x0, y0 + h(CH + 80)); S1 = (x0 + CW + 25, S0.y)
)"},
      {135, R"(
if SH >= 500 { g = 20; g2 = 10 } else { g = 10; g2 = 7 }
x0 = max(HC0(7CW + 8g + 10), 25)
row F1-F4 (x0 + CW + 2g, TO + 10) CW + g
F5-F8.x = x of F1-F4; F5-F8.y = F1.y + CH + g2
T1-T4.x = x of F1-F4; T1-T4.y = F5.y + CH + 3g2 / 2
S0 = (x0, T1.y)
R1 = (T4.x + CW + 2g, F1.y); R2 = (R1.x + CW + g, F1.y)
)"},
      {136, R"(
g = SH >= 500 ? 20 : 15
x0 = max(HC0(7CW + 6g + 10), 20); y0 = max(VC(2CH + g), TO + 20)
row T1-T6 (x0 + h(CW + g), y0) CW + g
row T7-T13 (x0, y0 + CH + g) CW + g
)"},
      {137, R"(
g = SH >= 500 ? 10 : 8
row T1-T8 (max(HC0(8CW + 8g + 5), 5), max(VC(3CH + 70), TO + 5)) CW + g
F1-F8.x = x of T1-T8; F1-F8.y = T1.y + CH + 10
S0 = (F4.x - 15, F1.y + CH + 60); S1 = (F5.x + 15, S0.y)
)"},
      {138, R"(
g = SH >= 500 ? 7 : 5
x0 = max(HC0(10CW + 55), 25)
row R1-R8 (x0 + CW + 4g, TO + g) CW + 5
F1-F8.x = x of R1-R8; F1-F8.y = TO + 2g + CH
T1-T8.x = x of R1-R8; T1-T8.y = F1.y + CH + g
S0 = (x0, TO + 2g + CH)
)"},
      {139, R"(
if SH >= 500 { g = 4; g2 = 6 } else { g = 3; g2 = 4 }
y0 = max(VC(5CH + 3g + 15), TO + 5)
row T1-T10 (max(HC0(10CW + 8g2 + 20), 15), y0) CW + g2
T11 = (T10.x, y0 + CH + g); down T12-T13 CH + g
T14 = (T10.x, T13.y + CH + 15)
for i = 15 to 21 { T(i) = (T(i - 1).x - CW - 2, T14.y) }
T22 = (T1.x, T13.y); T23 = (T1.x, T12.y); T24 = (T1.x, T11.y)
row R1-R8 (T2.x + 7, T12.y) CW + g2 - 2
F1-F4.x = x of T4-T7; F1-F4.y = T11.y
F5-F8.x = x of F1-F4; F5-F8.y = T13.y
S0 = (T1.x, T14.y); S1 = (T1.x + CW + 15, T14.y)
)"},
      {140, R"(
g = SH >= 500 ? 20 : 10
x0 = max(HC0(7CW + 6g + 10), 20); y0 = max(VC(3CH + 3g + 15), TO + 30)
row F1-F7 (x0, y0) CW + g
row F8-F13 (x0 + h(CW + g), y0 + CH + g) CW + g
S0 = (F10.x - 15, F8.y + CH + 2g + 15); S1 = (F11.x + 15, S0.y)
)"},
      {141, R"(
g = NoJitter ? 2 : 4
row T1-T13 (max(HC0(13CW + 12g), 3), TO + CH + 30) CW + g
S2 = (T13.x, TO + 20)
)"},
      {142, R"(
grid 4 T1-T17 (max(HC0(5CW + 74), 15), max(VC(4CH + 9), TO + 15)) (CW + 3, CH + 3)
S0 = (T4.x + CW + 65, T5.y - 15); S2 = (S0.x, T9.y + 15)
)"},
      {143, R"(
row F1-F8 (max(HC0(9CW + 80), 20), TO + 25) CW + 5
T1-T8.x = x of F1-F8; T1-T8.y = F1.y + CH + 10
S1 = (F8.x + CW + 45, F1.y)
R1 = (S1.x, T1.y); down R2-R3 CH + 10
)"},
      {144, R"(
col T1-T6 (max(HC0(9CW + 8HorzSpreadStep), 10), max(VC(6CH + 15), RowY1)) CH + 3
)"},
      {145, R"(
grid 7 T1-T21 (max(HC0(7CW + 60), 10), max(VC(4CH + 45), TO + 15)) (CW + 10, CH + 10)
S0 = (T4.x - h(CW) - 15, T15.y + CH + 25); S2 = (T4.x + h(CW) + 15, S0.y)
)"},
      {146, kRowBetweenReserveColumns},
      {147, R"(
S0 = (max(HC0(7CW + 80), 25), TO + 25)
row R1-R3 (S0.x, S0.y + CH + 10) CW + 10
row F1-F4 (R3.x + CW + 30, S0.y) CW + 10
T1-T4.x = x of F1-F4; T1-T4.y = S0.y + CH + 10
S1 = (S0.x + CW + 25, S0.y)
)"},
      {148, R"(
if FH >= 500 { g = 6; g2 = 12 } else { g = 5; g2 = 10 }
S0 = (max(HC0(10CW + 9g), 20), max(VCf(4CH + 6g2), TO + 20))
row T1-T10 (FH >= 500 ? S0.x : S0.x - 15, S0.y + CH + g2) CW + g
T11-T20.x = x of T1-T10; T11-T20.y = T1.y + CH + 2g2 + 2
S1 = (S0.x + CW + g + 15, S0.y)
F1-F4.x = x of T4-T7; F1-F4.y = S0.y
F5-F8.x = x of F1-F4; F5-F8.y = T11.y + CH + 3g2
)"},
      {149, R"(
g = FH >= 500 ? 22 : 12
S0.x = max(HC0(9CW + 70), 15)
grid 8 T1-T24 (S0.x + CW + 20, max(VCf(4CH + 4g), MinTop)) (CW + 5, CH + g)
T25 = (S0.x, T17.y); S0.y = T9.y - 15
R1-R8.x = x of T1-T8; R1-R8.y = T17.y + CH + 2g
)"},
      {150, R"(
g = SH >= 500 ? 3 : 2
S0.x = max(HC0(7CW + 113), 25)
col R1-R5 (S0.x + CW + 48, max(VC(5CH + 3g), TO + 5)) CH + g
col R6-R10 (R1.x + 5CW + 60, R1.y) CH + g
row F1-F4 (R1.x + CW + 12, R1.y + 2g) CW + 12
T1-T4.x = x of F1-F4; T1-T4.y = R2.y + 12
T5-T8.x = x of F1-F4; T5-T8.y = R4.y + 72
S0.y = R2.y + CH / 3; S1 = (S0.x, R4.y - CH / 3)
)"},
      {151, R"(
if FH >= 500 { g = 6; g2 = 12 } else { g = 5; g2 = 5 }
x1 = max(HC0(11CW + 10g), 20); y1 = max(VCf(4CH + 6g2), TO + 20)
row T1-T11 (FH >= 500 ? x1 : x1 - 15, y1 + CH + 2g2) CW + g
T12-T22.x = x of T1-T11; T12-T22.y = T1.y + CH + 2g2 + 2
S1 = (x1 + CW + g, y1)
F1-F4.x = x of T8-T11; F1-F4.y = y1
F5-F8.x = x of F1-F4; F5-F8.y = T12.y + CH + 2g2
R1-R4.x = x of T1-T4; R1-R4.y = F5.y
)"},
      {152, R"(
g = FH >= 500 ? 15 : 10
row F1-F4 (max(HC0(8CW + 9g), 15), TO + 20) CW + g
row T1-T7 (F1.x, F1.y + CH + g) CW + g
R1 = (T7.x + CW + 3g, T1.y)
)"},
      {153, R"(
g = FH >= 500 ? 10 : 6
S0 = (max(HC0(9CW + 10g), 25), TO + 25)
row F1-F8 (S0.x + CW + 3g, TO + 25) CW + g
F9-F16.x = x of F1-F8; F9-F16.y = F1.y + CH + 26
if n == 4 {
  T1-T4.x = x of F3-F6; T1-T4.y = F9.y + CH + 26
  # The stock put out of the way is not shown at all; the waste takes its place.
  S1 = (S0.x, F1.y); S0 = (-10000, -10000)
} else { T1-T8.x = x of F1-F8; T1-T8.y = F9.y + CH + 26 }
)"},
  };
  // The vector is a function-local static, so the reference stays valid until the program ends and
  // repeated calls return the same object. C++ guarantees that its first construction runs once
  // even when several threads arrive together. Callers get it as const and must not keep it past
  // static destruction.
  return layouts;
}
