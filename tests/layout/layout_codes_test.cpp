// The checks that decide whether a game's piles can be placed; the catalogue
// generator refuses a game for the same reasons.
#include "layout/layout_codes.h"

#include "layout/pile_geometry.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The row and the number share one string, so a code must be exactly as wide as the readers
// expect. Both readers answer -1 for a code they can't take: "7018" has a row digit above 6, and
// "201" is one character short.
TEST(LayoutCodesTest, CodeIsRowDigitThenThreeDigits) {
  EXPECT_EQ(fnLayoutCode(2, 1), "2001");
  EXPECT_EQ(fnLayoutCode(0, 277), "0277");
  EXPECT_EQ(fnLayoutCode(12, 5), "1005");  // only the first character of the row
  EXPECT_EQ(fnLayoutRow("6018"), 6);
  EXPECT_EQ(fnLayoutRow("7018"), -1);
  EXPECT_EQ(fnLayoutNumber("2014"), 14);
  EXPECT_EQ(fnLayoutNumber("201"), -1);
}

TEST(LayoutCodesTest, HandWrittenNumbersSkip102And242) {
  // The pairs sit on the edges of the ranges: 50 and 51 at the start, and both gaps with a
  // neighbour. The last two fix that 301 still counts and 317 no longer does, but not where
  // between them the range ends.
  const std::vector<std::pair<int, bool>> cases = {{50, false},  {51, true},  {101, true}, {102, false}, {241, true},
                                                   {242, false}, {300, true}, {301, true}, {317, false}};
  for (const auto& [number, handWritten] : cases) EXPECT_EQ(fnIsHandWrittenLayout(number), handWritten) << number;
}

// Each case changes a few parameters of one placeable base game, so a reported fault comes from
// those changes. The expected text is a fragment of the message, which leaves the rest of its
// wording free.
TEST(LayoutCodesTest, FaultsOfGameData) {
  struct TCase {
    std::vector<std::pair<int, int>> params;
    const char* expected;  // nullptr: placeable
  };
  // For layout 18 the base's ten piles in rows of 3 need 4 grid rows. Row 1 allows 5 - 1 = 4, so
  // that case passes; row 2 allows 5 - 2 = 3, so the same piles are refused.
  const std::vector<TCase> cases = {
      {{}, nullptr},
      {{{rpTableauLayout, 102}}, nullptr},
      {{{rpTableauLayout, 120}}, nullptr},
      {{{rpTableauLayout, 211}, {rpTableauCount, 5}}, "at least 6 tableau piles"},
      {{{rpTableauLayout, 211}, {rpTableauCount, 6}}, nullptr},
      {{{rpTableauLayout, 236}, {rpTableauCount, 7}}, "at least 8 tableau piles"},
      {{{rpTableauLayout, 238}, {rpTableauCount, 8}}, nullptr},
      {{{rpTableauLayout, 82}, {rpTableauCount, 5}}, "at least 6 tableau piles"},
      {{{rpTableauLayout, 82}, {rpTableauCount, 20}}, nullptr},
      {{{rpTableauLayout, 53}, {rpTableauGridRows, 0}}, "TableauGridRows"},
      {{{rpTableauLayout, 53}, {rpTableauGridRows, 5}}, "four grid rows"},
      {{{rpTableauLayout, 53}, {rpTableauGridRows, 4}}, "four grid rows"},  // 10 piles in columns of 2
      {{{rpTableauLayout, 53}, {rpTableauGridRows, 2}}, nullptr},
      {{{rpTableauLayout, 56}}, "needs a foundation"},
      {{{rpTableauLayout, 226}, {rpFoundationCount, 8}, {rpTableauCount, 9}}, "under its eight foundations"},
      {{{rpTableauLayout, 226}, {rpFoundationCount, 12}, {rpTableauCount, 6}}, "under its eight foundations"},
      {{{rpTableauLayout, 226}, {rpFoundationCount, 8}, {rpTableauCount, 6}}, nullptr},
      {{{rpTableauLayout, 243}, {rpFoundationCount, 0}}, "two foundations"},
      {{{rpTableauLayout, 243}, {rpFoundationCount, 8}, {rpTableauCount, 9}}, "no more tableau piles"},
      {{{rpTableauLayout, 243}, {rpFoundationCount, 13}, {rpTableauCount, 10}}, nullptr},
      {{{rpFoundationLayout, 120}}, nullptr},  // only the tableau number picks a hand-written layout
      {{{rpFoundationLayoutRow, 7}}, "row digit 0..6"},
      {{{rpDiscardLayoutRow, 9}}, "waste layout code '9000'"},
      {{{rpTableauLayout, 10}, {rpTableauGridRows, 0}}, "TableauGridRows"},
      {{{rpTableauLayout, 18}, {rpTableauGridRows, 11}}, "TableauGridRows"},
      {{{rpTableauLayout, 10}, {rpTableauGridRows, 10}}, nullptr},
      {{{rpTableauLayout, 14}, {rpTableauCount, 1}}, "more than one tableau pile"},
      {{{rpTableauLayout, 15}, {rpTableauCount, 1}}, "more than one tableau pile"},
      {{{rpTableauLayout, 18}, {rpTableauLayoutRow, 1}, {rpTableauGridRows, 3}}, nullptr},  // 4 grid rows of 3
      {{{rpTableauLayout, 18}, {rpTableauLayoutRow, 2}, {rpTableauGridRows, 3}}, "at most 5 - row grid rows"},
      {{{rpTableauLayout, 18}, {rpTableauLayoutRow, 0}, {rpTableauGridRows, 2}}, "needs row 1 to 4"},
      {{{rpFoundationCount, 17}}, "foundation count 17"},
      {{{rpReserveCount, -1}}, "reserve count -1"},
  };
  for (const auto& c : cases) {
    // Zeroed afresh for each case, so no parameter carries over from the case before.
    TRuleParams params{};
    params[rpTableauCount] = 10;
    params[rpTableauLayoutRow] = 2;
    // A fan type the mouse can use keeps the fan check quiet; with type 0, the placeable cases
    // that have foundations would report a fan fault instead of passing.
    params[rpTableauFanType] = ftDown;
    // Applied after the base values, so a case can replace the pile count or the row as well as
    // add parameters.
    for (const auto& [number, value] : c.params) params[static_cast<size_t>(number)] = static_cast<int16_t>(value);
    const std::string fault = fnLayoutFault(params);
    // An empty string means the game can be placed, so these cases compare the whole result; the
    // others search for their fragment.
    if (c.expected == nullptr) EXPECT_EQ(fault, "");
    else EXPECT_NE(fault.find(c.expected), std::string::npos) << c.expected << " <> " << fault;
  }
}

// A group whose cards the player moves out needs a fan type the mouse finds
// them in; a board whose cells keep what lands there may show its cards
// square.
TEST(LayoutCodesTest, MovedCardsNeedAFanTheMouseFindsThemIn) {
  struct TCase {
    const char* what;
    std::vector<std::pair<int, int>> params;
    const char* expected;  // nullptr: no fault
  };
  // Whether fan type 0 is accepted depends on where cards may go. Two reserves with rule 4 pass
  // while there are no foundations, yet one such reserve is refused once there are four. Rule 85
  // on the fourth reserve alone is enough to fault the group. The mixed schemes are checked pile
  // by pile: with 13 piles, scheme 1 gives the last one no fan type, reported as -1.
  const std::vector<TCase> cases = {
      {"cells filled in play", {}, nullptr},
      {"square piles played to foundations", {{rpFoundationCount, 4}}, "tableau pile 1 has fan type 0"},
      {"a dealt hand laid away", {{rpTableauDeal(4), 1}}, "tableau pile 1 has fan type 0"},
      {"stacked piles", {{rpFoundationCount, 4}, {rpTableauFanType, ftStacked}}, nullptr},
      {"an unknown fan", {{rpFoundationCount, 4}, {rpTableauFanType, 14}}, "fan type 14"},
      {"a mixed scheme for ten piles",
       {{rpFoundationCount, 4}, {rpTableauFanType, ftMixed}, {rpMixedFanScheme, 2}},
       nullptr},
      {"a mixed scheme short of the piles",
       {{rpFoundationCount, 4}, {rpTableauFanType, ftMixed}, {rpMixedFanScheme, 1}, {rpTableauCount, 13}},
       "tableau pile 13 has fan type -1"},
      {"reserves of the deal's cards", {{rpReserveCount, 2}, {rpReserveRule(0), 4}, {rpReserveRule(1), 4}}, nullptr},
      {"reserves of waste cards", {{rpReserveCount, 4}, {rpReserveRule(3), 85}}, "the reserves have fan type 0"},
      {"a reserve played to foundations",
       {{rpReserveCount, 1}, {rpReserveRule(0), 4}, {rpFoundationCount, 4}, {rpTableauFanType, ftDown}},
       "the reserves have fan type 0"},
      {"reserves in a grid", {{rpReserveCount, 1}, {rpReserveFanType, ftGrid}}, "the reserves have fan type 8"},
      {"stacked reserves", {{rpReserveCount, 4}, {rpReserveFanType, ftStacked}}, nullptr},
  };
  for (const auto& c : cases) {
    // The tableau and reserve fan types stay 0 here, unlike in the test above, because 0 is the
    // square pile these cases are about. Setting a fan in the base would make the expected faults
    // vanish.
    TRuleParams params{};
    params[rpTableauCount] = 10;
    params[rpTableauLayoutRow] = 2;
    for (const auto& [number, value] : c.params) params[static_cast<size_t>(number)] = static_cast<int16_t>(value);
    const std::string fault = fnLayoutFault(params);
    // The case's description goes into the failure message, since several cases expect the same
    // fragment and could not be told apart by it.
    if (c.expected == nullptr) EXPECT_EQ(fault, "") << c.what;
    else EXPECT_NE(fault.find(c.expected), std::string::npos) << c.what << ": " << fault;
  }
}

}  // namespace
