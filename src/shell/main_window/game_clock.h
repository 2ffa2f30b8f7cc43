#pragma once
// The game clock of the time panel. Play time is measured on a monotonic
// clock, so setting the system's clock (or a change of day) neither moves
// nor resets it. The engine marks each start with its wall-time stamp; a
// new stamp starts the count again.
#include <chrono>
#include <functional>
#include <string>

#include "core/state.h"

class TGameClock {
 public:
  using TMonotonic = std::chrono::steady_clock;
  using TNow = std::function<TMonotonic::time_point()>;

  TGameClock();
  // Tests hand in a clock of their own; an empty one puts the system's back.
  void setNow(TNow now);

  // Follows the engine's start stamp: a stamp not seen before starts the
  // count from 0, or from its age when it lies up to a day in the past (a
  // saved game goes on from its time).
  void follow(TDateTime engineStart);
  void start(TDateTime engineStart);
  // The paused time does not count. The engine's stamp moved on by the pause
  // is not a new start.
  void pause();
  void resume(TDateTime engineStart);
  bool paused() const { return paused_; }
  long long elapsedSeconds() const;

 private:
  TNow now_;
  TMonotonic::time_point started_{};
  TMonotonic::time_point pausedAt_{};
  TDateTime stamp_{};
  bool paused_ = false;
};

// "h:nn:ss" with separator between the fields; a day or more starts again from 0.
std::string fnClockText(long long seconds, const std::string& separator = ":");
