// The program built through its real entry leaves no hook slot silent: each
// is connected, or left empty on purpose where its struct is connected.
#include <string>

#include "program_fixture.h"
#include "shell/program_hook_slots.h"

namespace {

using HookSlots = ProgramFixture;

TEST_F(HookSlots, EverySlotOfEveryHookStructIsConnected) {
  startProgram();
  const std::vector<THookSlotState> all = fnProgramHookSlots();
  ASSERT_GT(all.size(), 100u);
  std::string silent;
  for (const THookSlotState& slot : all)
    if (!slot.connected && !slot.leftEmpty) silent += "\n  " + slot.name;
  EXPECT_EQ(silent, "") << "slots nobody connects";
}

// A slot left empty on purpose must really be empty, or the mark hides a
// connection that was made after all.
TEST_F(HookSlots, ASlotLeftEmptyOnPurposeIsEmpty) {
  startProgram();
  for (const THookSlotState& slot : fnProgramHookSlots())
    if (slot.leftEmpty) {
      EXPECT_FALSE(slot.connected) << slot.name;
    }
}

}  // namespace
