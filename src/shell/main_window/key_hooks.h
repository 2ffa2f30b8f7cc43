#pragma once
// What the table's keys ask of parts built beside the main window: each slot
// stays empty until its part fills it.
#include <functional>

struct TKeyHooks {
  // Space: a left press on the stock followed at once by its release.
  std::function<void()> pressStock;
  // The pile-size tip is on the table; any character key takes it away.
  std::function<bool()> pileTipShown;
  std::function<void()> hidePileTips;
};

extern TKeyHooks KeyHooks;
