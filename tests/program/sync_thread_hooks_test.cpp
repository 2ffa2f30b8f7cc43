// The hooks of the crash tests are called by the program's sync thread as
// much as by the test's: a test that changes one while that thread runs it
// frees nothing under the call and is never called back by the old one, and
// a child forked meanwhile finds the hooks free.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "core/durable_files.h"
#include "core/file_utils.h"
#include "program_fixture.h"
#include "support/change_kill.h"

namespace {

using namespace std::chrono_literals;

struct THookCase {
  const char* name;
  // Sets the hook to run `call` (nullptr: drops it).
  std::function<void(std::function<void()> call)> set;
};

const THookCase kHooks[] = {
    {"before each change", [](std::function<void()> call) { fnBeforeEachChange(std::move(call)); }},
    {"on each sync",
     [](std::function<void()> call) {
       fnOnEachSync(call ? std::function<void(int)>([call](int) { call(); }) : nullptr);
     }},
    {"failing syncs",
     [](std::function<void()> call) {
       fnFailSyncs(call ? std::function<bool(int)>([call](int) {
         call();
         return false;
       })
                        : nullptr);
     }},
};

class SyncThreadHooks : public ProgramFixture {
 protected:
  void TearDown() override {
    fnWaitForSyncs();
    for (const THookCase& hook : kHooks) hook.set(nullptr);
    ProgramFixture::TearDown();
  }
};

TEST_F(SyncThreadHooks, AHookChangedWhileTheSyncThreadCallsItIsNeverCalledAgain) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  const std::string file = dataFolder() + "hooked.txt";
  ASSERT_TRUE(fnWriteFileAtomic(file, "0"));
  const auto windowThread = std::this_thread::get_id();
  std::mt19937 random(7);
  for (const THookCase& hook : kHooks) {
    SCOPED_TRACE(hook.name);
    std::atomic<int> bySyncThread{0};
    std::atomic<int> lateCalls{0};
    for (int round = 0; round < 100; ++round) {
      // What the hook holds goes with it: freed under a call, ASan sees it read.
      auto retired = std::make_shared<std::atomic<bool>>(false);
      auto held = std::make_shared<const std::string>(std::to_string(round));
      hook.set([retired, held, &bySyncThread, &lateCalls, windowThread] {
        if (*retired) ++lateCalls;
        if (std::this_thread::get_id() == windowThread) return;
        ++bySyncThread;
        // Long enough for the change below to meet the call under way.
        std::this_thread::sleep_for(500us);
        if (held->empty()) ++lateCalls;
      });
      const int before = bySyncThread;
      ASSERT_TRUE(fnWriteFileAtomicLater(file, std::to_string(round)));
      // However busy the machine, the change comes once the sync thread is in.
      const auto giveUp = std::chrono::steady_clock::now() + 2s;
      while (bySyncThread == before && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(20us);
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 300));
      hook.set(round % 2 == 0 ? nullptr : std::function<void()>([] {}));
      *retired = true;
      held.reset();
    }
    fnWaitForSyncs();
    hook.set(nullptr);
    EXPECT_EQ(lateCalls.load(), 0);
    EXPECT_GT(bySyncThread.load(), 0) << "the sync thread called the hook no time";
  }
}

// Another thread inside a hook as the test forks: the child's first change
// that calls the hook would wait for that thread for ever.
TEST_F(SyncThreadHooks, AChildForkedWhileAnotherThreadRunsAHookRunsItsOwn) {
  const TTempFolder folder;
  const std::string from = folder / "a";
  const std::string to = folder / "b";
  folder.write("a", "x");
  fnBeforeEachChange([] { std::this_thread::sleep_for(500us); });
  std::atomic<bool> stop{false};
  std::thread changer([&] {
    while (!stop) {
      std::rename(from.c_str(), to.c_str());
      std::rename(to.c_str(), from.c_str());
    }
  });
  const std::string own = folder / "own";
  const auto twoChanges = [&own] {
    std::rename(own.c_str(), own.c_str());
    std::rename(own.c_str(), own.c_str());
  };
  for (int round = 0; round < 30; ++round) EXPECT_TRUE(fnRunKilledBeforeChange(2, twoChanges)) << "round " << round;
  stop = true;
  changer.join();
  fnBeforeEachChange(nullptr);
}

}  // namespace
