/*
 * Supplies the cases that the hand-written layout tests load one at a time and try in each of
 * their windows. The fixture first writes a row's counts into the rule parameters, then its extra
 * parameters over them, so an extra wins over a count. The list is shared and read-only, and its
 * order matters to no test.
 */
#include "hand_layout_cases.h"

namespace {
// Deal values for the first two tableau piles: rising here (1, 2) and falling in the next set (7,
// 6), so layout 54 is tried both ways with seven piles.
const TParamValues kStaircaseLeft{{rpTableauDeals, 1}, {rpTableauDeals + 1, 2}};
const TParamValues kStaircaseRight{{rpTableauDeals, 7}, {rpTableauDeals + 1, 6}};
}  // namespace

const std::vector<THandLayoutCase>& fnHandLayoutCases() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The shown slots are stated separately because they can't be derived from the slot
  // counts: layout 68 has two stock slots in use but shows just the second, kS1.
  static const std::vector<THandLayoutCase> cases = {
      {51, 16, 0, 0, 1, 1, kS0 | kS2},
      {52, 5, 4, 0, 2, 0, kS0 | kS1},
      {53, 12, 0, 0, 0, 1, kS2, 0, {{rpTableauGridRows, 3}}},
      {53, 8, 0, 0, 0, 1, kS2, 0, {{rpTableauGridRows, 2}}},
      {54, 7, 0, 0, 2, 1, kS0 | kS1 | kS2, 0, kStaircaseLeft},
      {54, 7, 0, 0, 2, 1, kS0 | kS1 | kS2, 0, kStaircaseRight},
      {55, 4, 4, 0, 2, 0, kS0 | kS1},
      {56, 12, 8, 2, 2, 0, kS0 | kS1, 0, {{rpReserveCount, 2}}},
      {56, 12, 4, 0, 1, 0, kS0},
      {57, 12, 4, 0, 2, 0, kS0 | kS1},
      {58, 20, 4, 0, 2, 0, kS0 | kS1},
      {59, 8, 8, 0, 2, 0, kS0 | kS1},
      {60, 8, 4, 8, 0, 0, 0},
      {61, 8, 12, 0, 0, 0, 0},
      {62, 0, 12, 0, 2, 0, kS0 | kS1},
      {63, 10, 0, 0, 1, 1, kS0 | kS2},
      {64, 4, 4, 4, 2, 0, kS0 | kS1},
      {65, 7, 4, 7, 0, 0, 0},
      {66, 25, 0, 0, 1, 1, kS0 | kS2},
      {66, 25, 0, 1, 1, 1, kS0 | kS2},
      {67, 8, 4, 0, 0, 0, 0},
      {68, 25, 0, 0, 2, 0, kS1},
      {69, 5, 8, 1, 2, 0, kS1},
      {70, 8, 5, 0, 2, 0, kS0 | kS1},
      {71, 17, 0, 0, 0, 1, kS2},
      {72, 26, 8, 8, 0, 0, 0, 2},
      {73, 8, 9, 0, 2, 0, kS0 | kS1},
      {74, 4, 1, 0, 1, 0, kS0},
      {75, 0, 16, 0, 2, 0, kS0 | kS1},
      {76, 9, 16, 0, 1, 0, kS0},
      {77, 12, 0, 0, 0, 1, kS2},
      {78, 18, 4, 0, 2, 0, kS0 | kS1, 2, {{rpCardCount, 104}}},
      {78, 16, 8, 0, 2, 0, kS0 | kS1, 2},
      {81, 20, 8, 0, 1, 0, kS0},
      {83, 8, 8, 1, 2, 0, kS0 | kS1},
      {98, 12, 0, 0, 1, 1, kS0 | kS2},
      {103, 0, 8, 0, 2, 0, kS0 | kS1},
      {108, 16, 12, 0, 2, 0, kS0 | kS1},
      {123, 16, 0, 0, 0, 0, 0},
      {123, 16, 0, 0, 0, 1, kS2},
      {124, 9, 0, 0, 0, 0, 0},
      {125, 25, 0, 0, 0, 0, 0},
      {125, 25, 0, 0, 0, 1, kS2},
      {126, 13, 0, 0, 0, 0, 0},
      {127, 4, 0, 0, 0, 1, kS2},
      {128, 5, 0, 0, 0, 1, kS2},
      {129, 3, 0, 0, 0, 1, kS2},
      {130, 20, 10, 0, 0, 0, 0},
  };
  return cases;
}
