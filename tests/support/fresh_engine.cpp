// Every test of a program that links the engine starts, and ends, with the
// engine as a freshly started program has it and no service connected, so
// the tests pass alone, all in one process and in any order. A front end
// started with a slot left at its do-nothing default, and not left headless
// on purpose, fails the test.
#include <gtest/gtest.h>

#include "app/front_end.h"
#include "engine/game/engine_reset.h"

namespace {

class TFreshEngine : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    freshen();
    fnSetUnfilledSlotReport([](TSlot slot) {
      ADD_FAILURE() << "the front end leaves the slot \"" << fnSlotName(slot)
                    << "\" doing nothing: fill it or leave it headless on purpose";
    });
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    freshen();
    fnSetUnfilledSlotReport(nullptr);
  }

  static void freshen() {
    fnStopFrontEnd();
    fnResetEngine();
  }
};

const bool listening = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TFreshEngine);
  return true;
}();

}  // namespace
