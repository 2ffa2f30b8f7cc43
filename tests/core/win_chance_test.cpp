#include "core/win_chance.h"

#include <gtest/gtest.h>

namespace {

// A share below all never reads as all, and a figure never rounds up past
// what was won.
TEST(WinChanceFigure, CutsTheDecimalAndNeverReadsAllBelowAll) {
  const struct {
    int won, played;
    const char* figure;
  } cases[] = {
      {1999, 2000, "at least 99.9%"},      // 99.95
      {49997, 50000, "at least 99.9%"},    // 99.994
      {199999, 200000, "at least 99.9%"},  // 99.9995
      {200, 200, "nearly 100%"},
      {101, 200, "at least 50.5%"},
      {196, 200, "at least 98%"},
      {2, 3, "at least 66.6%"},
      {1, 3, "at least 33.3%"},
      {1, 2000, "at least 0%"},
      {0, 200, "at least 0%"},
      {0, 0, ""},
      {5, 3, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fnWinChanceFigure(c.won, c.played), c.figure) << c.won << " of " << c.played;
}

}  // namespace
