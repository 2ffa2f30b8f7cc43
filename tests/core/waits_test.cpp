/*
 * Checks how long the waits take and what they let the program do meanwhile. A recording host
 * counts its calls: a pause handles events, while the busy waits flush painting and leave events
 * alone. Host and headless switch are global, so the fixture resets both after each test. The
 * counter is tested apart, against the steady clock.
 */
#include "core/counter.h"
#include "core/waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

class TRecordingHost : public TWaitHost {
 public:
  void processEvents() override { ++eventRounds; }
  void flushPaint() override { ++paintFlushes; }
  int eventRounds = 0;
  int paintFlushes = 0;
};

class WaitsTest : public ::testing::Test {
 protected:
  void SetUp() override { fnSetWaitHost(&host); }
  // The host is a member of the fixture, so the global pointer must not outlive it; a headless
  // switch left on would make later timing tests fail.
  void TearDown() override {
    fnSetWaitHost(nullptr);
    fnSetHeadlessWaits(false);
  }

  template <typename Wait>
  static std::chrono::microseconds timed(Wait wait) {
    const auto start = std::chrono::steady_clock::now();
    wait();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  }

  TRecordingHost host;
};

TEST_F(WaitsTest, PauseHandlesEventsOnceEvenForNoTime) {
  fnPauseMs(0);
  EXPECT_EQ(host.eventRounds, 1);
  fnPauseMs(-5);
  EXPECT_EQ(host.eventRounds, 2);
}

TEST_F(WaitsTest, PauseLastsAtLeastItsTimeAndKeepsHandlingEvents) {
  // Two rounds at least show that events are handled during the pause, not just once at its start.
  EXPECT_GE(timed([] { fnPauseMs(20); }), std::chrono::milliseconds(20));
  EXPECT_GE(host.eventRounds, 2);
  EXPECT_EQ(host.paintFlushes, 0);
}

TEST_F(WaitsTest, BusyWaitPaintsButHandlesNoEvent) {
  EXPECT_GE(timed([] { fnWaitMs(5); }), std::chrono::milliseconds(5));
  EXPECT_GE(timed([] { fnDelayMs(3); }), std::chrono::milliseconds(3));
  EXPECT_EQ(host.eventRounds, 0);
  EXPECT_EQ(host.paintFlushes, 2);
}

// The deal animation waits between its steps: a wait that spun would hold a
// core for the whole animation.
TEST_F(WaitsTest, BusyWaitSleepsInsteadOfSpinning) {
  // CPU time of this thread, which stands still while it sleeps.
  const auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  };
  const auto before = cpu();
  EXPECT_GE(timed([] { fnWaitMs(60); }), std::chrono::milliseconds(60));
  // Spinning would burn close to the full 60 ms.
  EXPECT_LT(cpu() - before, std::chrono::milliseconds(20));
  EXPECT_EQ(host.eventRounds, 0);
}

TEST_F(WaitsTest, WithoutHostTheWaitsStillTakeTheirTime) {
  fnSetWaitHost(nullptr);
  EXPECT_GE(timed([] { fnPauseMs(10); }), std::chrono::milliseconds(10));
  EXPECT_GE(timed([] { fnWaitMs(2); }), std::chrono::milliseconds(2));
}

// A headless run must not sit out an hour-long wait; the host still runs once.
TEST_F(WaitsTest, HeadlessWaitsReturnAtOnce) {
  fnSetHeadlessWaits(true);
  fnPauseMs(3'600'000);
  fnWaitMs(3'600'000);
  EXPECT_EQ(host.eventRounds, 1);
  EXPECT_EQ(host.paintFlushes, 1);
}

TEST(Counter, ElapsedGrowsFromStart) {
  C_TCounter counter;
  counter.Start();
  int64_t previous = counter.Elapsed();
  EXPECT_GE(previous, 0);
  for (int i = 0; i < 1000; ++i) {
    const int64_t now = counter.Elapsed();
    ASSERT_GE(now, previous);
    previous = now;
  }
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(20)) {
  }
  const int64_t before = counter.Elapsed();
  // The count is in microseconds: 20 ms are 20000, and the counter was started before the loop's
  // clock.
  EXPECT_GE(before, 20000);
  counter.Start();
  EXPECT_LT(counter.Elapsed(), before);  // Start begins a new count
}

}  // namespace
