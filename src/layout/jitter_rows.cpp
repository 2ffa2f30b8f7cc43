#include "layout/jitter_rows.h"

#include <random>

TStateRows& StateRows = EngineState.stateRows;

namespace {
constexpr int kDrawnEntries = 12;
constexpr int kMaxDrift = 2;

std::mt19937& jitterStream() {
  static std::mt19937 stream{std::random_device{}()};
  return stream;
}

int draw4() { return std::uniform_int_distribution<int>(0, 3)(jitterStream()); }

bool validSlot(int row, int index) { return row >= 1 && row <= kJitterRows && index >= 0 && index < kJitterEntries; }
}  // namespace

void fnSetStateRow(int row, int index, int16_t value) {
  if (validSlot(row, index)) StateRows[static_cast<size_t>(row - 1)][static_cast<size_t>(index)] = value;
}

int16_t fnGetStateRow(int row, int index) {
  return validSlot(row, index) ? StateRows[static_cast<size_t>(row - 1)][static_cast<size_t>(index)] : 0;
}

void fnMakeJitterRow(int row) {
  fnSetStateRow(row, 0, 0);
  int sum = 0;
  int previous = draw4();
  for (int entry = 1; entry <= kDrawnEntries; ++entry) {
    int v = draw4();
    // A step of 3 (left) is never followed by another, and small steps come alone.
    if (previous == 3 && v == 3) v = 0;
    if (previous <= 2 && (v == 1 || v == 2)) v = 0;
    previous = v;
    int step = v == 3 ? -1 : v;
    sum += step;
    if (sum > kMaxDrift) {
      step -= 2;
      sum -= 2;
    } else if (sum < -kMaxDrift) {
      step += 2;
      sum += 2;
    }
    fnSetStateRow(row, entry, static_cast<int16_t>(step));
  }
}

void fnMakeJitterRows() {
  for (int row = 1; row <= kJitterRows; ++row) fnMakeJitterRow(row);
}

void fnSeedJitterRows(uint32_t seed) { jitterStream().seed(seed); }
