#include "core/state.h"

TRunState RunState;
std::array<bool, 12>& StateFlags = RunState.flags;
std::array<int32_t, 6>& StateInts = RunState.ints;
std::array<TDateTime, 3>& StateTimes = RunState.times;

void fnSetStateFlag(int index, bool value) { StateFlags.at(static_cast<size_t>(index)) = value; }
bool fnGetStateFlag(int index) { return StateFlags.at(static_cast<size_t>(index)); }
void fnSetStateInt(int index, int32_t value) { StateInts.at(static_cast<size_t>(index)) = value; }
int32_t fnGetStateInt(int index) { return StateInts.at(static_cast<size_t>(index)); }
void fnSetStateTime(int index, TDateTime time) { StateTimes.at(static_cast<size_t>(index)) = time; }
TDateTime fnGetStateTime(int index) { return StateTimes.at(static_cast<size_t>(index)); }
void fnSetResModule(int32_t handle) { StateInts[siResModule] = handle; }
int32_t fnGetResModule() { return StateInts[siResModule]; }
