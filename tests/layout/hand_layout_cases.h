#pragma once
// Pile counts of games that use each hand-written layout, as the tests lay
// them out.
#include <string>
#include <vector>

#include "layout_fixture.h"

inline constexpr int kS0 = 1;  // stock slots the case shows
inline constexpr int kS1 = 2;
inline constexpr int kS2 = 4;

struct THandLayoutCase {
  int number;
  int tableau, foundations, reserves;
  int stockSlots, wasteSlots;  // rule parameters 381 and 385
  int shownSlots;              // kS0 | kS1 | kS2
  int sizeClass = 0;           // rule parameter 40: smaller cards in smaller windows
  TParamValues params = {};
  int runsOffBelow = 0;                  // windows narrower than this may show piles past the table's edge
  std::vector<std::string> hidden = {};  // piles in use that the layout does not show
};

const std::vector<THandLayoutCase>& fnHandLayoutCases();
