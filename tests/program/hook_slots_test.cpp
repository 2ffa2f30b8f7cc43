// The program built through its real entry leaves no hook slot silent: each
// is connected, or left empty on purpose where its struct is connected; and
// every port and service answers with the program's own implementation.
#include <string>

#include "program_fixture.h"
#include "shell/program_hook_slots.h"
#include "shell/program_ports.h"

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

TEST_F(HookSlots, EveryPortAndServiceIsTheProgramsOwn) {
  startProgram();
  const std::vector<TPortState> all = fnProgramPorts();
  ASSERT_GE(all.size(), 18u);
  std::string headless;
  for (const TPortState& port : all)
    if (!port.own) headless += "\n  " + port.name;
  EXPECT_EQ(headless, "") << "ports and services the program leaves at a headless default";
}

}  // namespace
