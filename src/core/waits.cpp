#include "core/waits.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/durable_files.h"

namespace {
using Clock = std::chrono::steady_clock;

TWaitHost* host = nullptr;
bool headless = false;

// Between rounds of event handling, so a pause does not spin a core.
constexpr std::chrono::milliseconds kPauseNap{1};
}  // namespace

void fnSetWaitHost(TWaitHost* newHost) {
  if (newHost != host) fnWaitForSyncs();
  host = newHost;
}
TWaitHost* fnWaitHost() { return host; }

void fnSetHeadlessWaits(bool on) { headless = on; }
bool fnHeadlessWaits() { return headless; }

void fnPauseMs(int32_t ms) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (host) host->processEvents();
    if (headless) return;
    const auto now = Clock::now();
    if (now >= until) return;
    std::this_thread::sleep_for(std::min<Clock::duration>(kPauseNap, until - now));
  }
}

void fnWaitMs(int32_t ms) {
  if (host) host->flushPaint();
  if (headless) return;
  // Asleep to the deadline, so the wait costs no CPU and takes no input. The
  // clock itself decides, not a rounded microsecond count: the wait is never
  // shorter than asked, even when a sleep ends early.
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < until) std::this_thread::sleep_until(until);
}

void fnDelayMs(int32_t ms) { fnWaitMs(ms); }
