// The layout language: what its statements write, how it does arithmetic and
// how it treats piles that are not shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board/main_game.h"
#include "layout/layout_frame.h"
#include "layout/layout_script.h"
#include "layout/pile_positions.h"

namespace {

// The index counts from 0 while scripts number tableau, foundation and reserve piles from 1, so T1
// is index 0.
struct TWrite {
  TPlacedGroup group;
  int index;  // from 0; stock slots 0..2
  int x, y;
};

// Only the piles listed in expected are compared, so a case says nothing about other piles its
// script writes.
struct TScriptCase {
  const char* name;
  const char* script;
  std::vector<TWrite> expected;
};

// Used in expected values as a marker for a coordinate that must not be shown, and tested by
// fnIsShownPosition rather than by equality.
constexpr int kHidden = kHiddenPosition;
constexpr auto T = TPlacedGroup::Tableau;
constexpr auto F = TPlacedGroup::Foundation;
constexpr auto R = TPlacedGroup::Reserve;
constexpr auto S = TPlacedGroup::Stock;

// Small round sizes keep the expected numbers easy to work out: HC(40) is 3 + (100 - 40) / 2 = 33,
// and HC0(40) leaves out LO and gives 30. The tableau count of 3 is the n of the scripts, so T(n +
// 1) is pile 4, one past the counted piles.
TLayoutFrame fnSmallFrame() {
  TLayoutFrame frame;
  frame.CW = 10;
  frame.CH = 20;
  frame.AW = 100;
  frame.AH = 80;
  frame.AreaBottom = 85;
  frame.TO = 5;
  frame.LO = 3;
  frame.tableau.count = 3;
  return frame;
}

// Worked values: the row from (10, 20) with step 15 puts T3 at 10 + 2 * 15 = 40, and a grid of 2
// starts its second row with T3 at y 20 + 7. The unending while is cut off after 2000 rounds, and
// the for loop then adds 1 + 2 + 3, which gives 2006.
const std::vector<TScriptCase> kCases = {
    {"division truncates toward zero", "T1 = (-7 / 2, 7 / 2); T2 = (h(-5), -9 % 4)", {{T, 0, -3, 3}, {T, 1, -2, -1}}},
    {"a number before a name or a bracket multiplies",
     "T1 = (4CW, 3(CW + 1)); g = 2; T2 = (2g + 1, 2h(CH))",
     {{T, 0, 40, 33}, {T, 1, 5, 20}}},
    {"centring with and without the left offset",
     "T1 = (HC(40), HC0(40)); T2 = (VC(20), VCf(20))",
     {{T, 0, 33, 30}, {T, 1, 35, 35}}},
    {"a value from a pile not shown hides what is worked out from it",
     "T2 = (T3.x + 5, 7); T1 = (max(T3.y, 9), 8)",
     {{T, 1, kHidden, 7}, {T, 0, kHidden, 8}}},
    {"a pile past the last one is not shown and takes no writes",
     "T41 = (1, 1); F17 = (1, 1); T1 = (T41.x, F17.y)",
     {{T, 0, kHidden, kHidden}}},
    {"rows, columns and steps",
     "row T1-T3 (10, 20) 15; col F1-F2 (3, 4) 6; R1 = (1, 2); step R2-R3 10; down S1-S2 7",
     {{T, 2, 40, 20}, {F, 1, 3, 10}, {R, 2, 21, 2}, {S, 2, kHidden, kHidden}}},
    {"a grid fills its rows first", "grid 2 T1-T3 (10, 20) (5, 7)", {{T, 1, 15, 20}, {T, 2, 10, 27}}},
    {"copies take the other range pile by pile",
     "row T1-T2 (1, 2) 10; R1-R2.x = x of T1-T2; R1-R2.y = 9",
     {{R, 0, 1, 9}, {R, 1, 11, 9}}},
    {"computed pile numbers and counted ranges",
     "row T1-T(n) (0, 0) 5; T(n + 1) = (T(n).x, 1)",
     {{T, 2, 10, 0}, {T, 3, 10, 1}}},
    {"an empty range writes nothing", "k = 0; row T2-T(k) (0, 0) 5", {{T, 1, kHidden, kHidden}}},
    {"conditions choose a branch",
     "if CW > 5 { T1 = (1, 1) } else { T1 = (2, 2) }\nif CW < 5 { T2 = (1, 1) }\nelse if CW == 10 { T2 = (3, 3) } else "
     "{ T2 = (4, 4) }",
     {{T, 0, 1, 1}, {T, 1, 3, 3}}},
    {"a loop ends after a bounded number of rounds",
     "x = 0; while 1 { x = x + 1 }; for i = 1 to 3 { x = x + i }; T1 = (x, 0)",
     {{T, 0, 2006, 0}}},
    {"angles are written apart from the position", "F1 = (1, 2); F1.a = -45", {{F, 0, 1, 2}}},
};

// GoogleTest finds this overload through the namespace of TScriptCase and prints the case name in
// its messages instead of the raw bytes of the struct.
void PrintTo(const TScriptCase& c, std::ostream* out) { *out << c.name; }

class LayoutScriptTest : public ::testing::TestWithParam<TScriptCase> {};

// Pile positions outlive a script run, so they are reset first; otherwise a kHidden expectation
// could meet a position left by the case before. An empty string from the run means success.
TEST_P(LayoutScriptTest, WritesThePositions) {
  const TScriptCase& c = GetParam();
  fnMarkPilesNotPlaced();
  const TParsedLayout parsed = fnParseLayoutScript(c.script);
  // This must be an ASSERT, since the next statement dereferences the program.
  ASSERT_TRUE(parsed.program) << parsed.error;
  EXPECT_EQ(fnRunLayoutScript(*parsed.program, fnSmallFrame()), "");
  for (const TWrite& w : c.expected) {
    const TPilePosition pile = fnPilePosition(w.group, w.index);
    // Hidden means below the lowest shown coordinate, whatever its exact value.
    if (w.x == kHidden) EXPECT_FALSE(fnIsShownPosition(pile.x)) << w.index;
    else EXPECT_EQ(pile.x, w.x) << w.index;
    // x and y are judged separately because a script can hide just one of them: T2 = (T3.x + 5, 7)
    // leaves x hidden and y at 7.
    if (w.y == kHidden) EXPECT_FALSE(fnIsShownPosition(pile.y)) << w.index;
    else EXPECT_EQ(pile.y, w.y) << w.index;
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// so two case names may not differ in punctuation alone. The cast keeps std::isalnum defined for
// negative char values.
INSTANTIATE_TEST_SUITE_P(Statements, LayoutScriptTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

// Broken syntax is caught by the parser, whereas unknown names, unknown functions and wrong
// argument counts parse well and come up only when the script runs.
TEST(LayoutScriptErrors, NameTheLineOrTheUnknownName) {
  struct TCase {
    const char* script;
    const char* parseError;  // nullptr: parses, then fails to run
    const char* runError;
  };
  const std::vector<TCase> cases = {
      {"T1 = (1, 2)\nT2 = (1, 2", "line 2", nullptr},      {"T1 = 5", "expected '('", nullptr},
      {"row T1-T2 (1, 2)", "expected a value", nullptr},   {"T1.z = 1", "expected x, y or a", nullptr},
      {"T1 = (1, 2) T2", "end of the statement", nullptr}, {"T1 = (Width, 1)", nullptr, "unknown name Width"},
      {"T1 = (HD(1), 1)", nullptr, "unknown function HD"}, {"T1 = (max(1), 1)", nullptr, "max takes 2 values"},
  };
  for (const TCase& c : cases) {
    const TParsedLayout parsed = fnParseLayoutScript(c.script);
    if (c.parseError) {
      EXPECT_FALSE(parsed.program) << c.script;
      EXPECT_NE(parsed.error.find(c.parseError), std::string::npos) << c.script << ": " << parsed.error;
      // Without a program there is nothing to run, and runError is null in these cases, so it must
      // not reach the find below.
      continue;
    }
    ASSERT_TRUE(parsed.program) << c.script << ": " << parsed.error;
    fnMarkPilesNotPlaced();
    const std::string error = fnRunLayoutScript(*parsed.program, fnSmallFrame());
    EXPECT_NE(error.find(c.runError), std::string::npos) << c.script << ": " << error;
  }
}

}  // namespace
