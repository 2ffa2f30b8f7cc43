// Every test of a program that links the engine starts, and ends, with the
// engine as a freshly started program has it and no service connected, so
// the tests pass alone, all in one process and in any order.
#include <gtest/gtest.h>

#include "app/front_end.h"
#include "engine/game/engine_reset.h"

namespace {

class TFreshEngine : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { freshen(); }
  void OnTestEnd(const ::testing::TestInfo&) override { freshen(); }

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
