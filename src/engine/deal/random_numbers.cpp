#include "engine/deal/random_numbers.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 clockSeeded() {
  const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                     static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
  return std::mt19937(seed);
}

// Seeded from the clock before its first draw, so no start-up path of the
// program can forget it and deal the same game on every launch.
std::mt19937& generator() {
  static std::mt19937 engine = clockSeeded();
  return engine;
}
}  // namespace

void fnSeedRandom(uint32_t seed) { generator().seed(seed); }

void fnSeedRandomFromClock() { generator() = clockSeeded(); }

int fnRandomInt(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(generator());
}
