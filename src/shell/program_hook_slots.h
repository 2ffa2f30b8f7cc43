#pragma once
// Every hook struct of the program in one list: the check that the running
// program left no slot silent reads it.
#include <vector>

#include "core/hook_slots.h"

std::vector<THookSlotState> fnProgramHookSlots();
