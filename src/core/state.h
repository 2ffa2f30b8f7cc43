#pragma once
// Run-time state of the running program: flags, integers and times.
#include <array>
#include <chrono>
#include <cstdint>

enum TStateFlag : int {
  sfHoldAndExit = 0,
  sfGameInProgress = 2,
  sfClockRunning = 3,
  sfFirstActivation = 4,
  sfSkipMouseDown = 5,
  sfAnimating = 6,
  sfGameWon = 8,
  sfStopAutoMoves = 9,
};

enum TStateInt : int {
  siRedealCount = 0,
  siLastMouseMove = 1,
  siMoveCount = 3,
  siUndoCount = 4,
  siResModule = 5,
};

enum TStateTime : int {
  stGameStart = 0,
  stClockPaused = 2,
};

using TStateClock = std::chrono::system_clock;
using TDateTime = TStateClock::time_point;

// The flags, integers and times of one game; the names below read the current one.
struct TRunState {
  std::array<bool, 12> flags{};
  std::array<int32_t, 6> ints{};
  std::array<TDateTime, 3> times{};
  bool operator==(const TRunState&) const = default;
};
extern TRunState RunState;

extern std::array<bool, 12>& StateFlags;
extern std::array<int32_t, 6>& StateInts;
extern std::array<TDateTime, 3>& StateTimes;

void fnSetStateFlag(int index, bool value);
bool fnGetStateFlag(int index);
void fnSetStateInt(int index, int32_t value);
int32_t fnGetStateInt(int index);
void fnSetStateTime(int index, TDateTime time);
TDateTime fnGetStateTime(int index);
void fnSetResModule(int32_t handle);
int32_t fnGetResModule();
