#include "engine/deal/random_numbers.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& generator() {
  static std::mt19937 engine(5489u);
  return engine;
}
}  // namespace

void fnSeedRandom(uint32_t seed) { generator().seed(seed); }

void fnSeedRandomFromClock() {
  fnSeedRandom(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int fnRandomInt(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(generator());
}
