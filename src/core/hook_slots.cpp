/*
 * Records intentionally empty slots by address, once each, so a marked struct must stay in place
 * until it is checked.
 */
#include "core/hook_slots.h"

#include <algorithm>

namespace {
std::vector<const void*>& leftEmpty() {
  static std::vector<const void*> slots;
  return slots;
}
}  // namespace

void fnLeaveHookEmpty(const void* slot) {
  if (!fnHookLeftEmpty(slot)) leftEmpty().push_back(slot);
}

bool fnHookLeftEmpty(const void* slot) {
  return std::find(leftEmpty().begin(), leftEmpty().end(), slot) != leftEmpty().end();
}
