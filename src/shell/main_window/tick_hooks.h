#pragma once
// Work of the one-second tick that belongs to windows and games built
// elsewhere: each slot stays empty until its part of the program fills it.
#include <functional>

struct TTickHooks {
  // Ends a shown hint arrow (the third tick after it appeared).
  std::function<void()> stopHint;
  // The pile-size tip: shown once the pointer has rested long enough.
  std::function<void()> pileSizeTip;
  // Forget-me-not: the foundation cards turn down and the twins are laid out
  // once the clock has run more than 10 seconds.
  std::function<void()> forgetMeNotTimedStep;
};

extern TTickHooks TickHooks;
