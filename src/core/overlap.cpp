#include "core/overlap.h"

namespace {

struct TBox {
  int left, top, right, bottom;
  bool hasX(int x) const { return left <= x && x <= right; }
  bool hasY(int y) const { return top <= y && y <= bottom; }
  bool has(int x, int y) const { return hasX(x) && hasY(y); }
};

// Rows of A are sampled, not scanned: drop ranking depends on this coarse step.
constexpr int kRowStep = 50;

bool rowWalkFindsB(const TBox& a, const TBox& b) {
  for (int y = a.top; y <= a.bottom; y += kRowStep)
    if (b.hasY(y)) return true;
  return false;
}

// Wraps like the 32-bit arithmetic the measure is defined in.
int32_t product(int a, int b) { return static_cast<int32_t>(static_cast<int64_t>(a) * b); }

}  // namespace

bool fnRangesOverlap(int16_t AL, int16_t AT, int16_t AR, int16_t AB, int16_t BL, int16_t BT, int16_t BR, int16_t BB) {
  const TBox b{BL, BT, BR, BB};
  if (b.has(AL, AT) || b.has(AR, AB) || b.has(AR, AT) || b.has(AL, AB)) return true;
  if (!b.hasX(AL) && !b.hasX(AR)) return false;
  return rowWalkFindsB(TBox{AL, AT, AR, AB}, b);
}

int32_t fnOverlapArea(int16_t AL, int16_t AT, int16_t AR, int16_t AB, int16_t BL, int16_t BT, int16_t BR, int16_t BB) {
  const TBox b{BL, BT, BR, BB};
  if (b.has(AL, AT)) return product(BR - AL, BB - AT);
  if (b.has(AR, AB)) return product(AR - BL, AB - BT);
  if (b.has(AR, AT)) return product(AR - BL, BB - AT);
  if (b.has(AL, AB)) return product(BR - AL, AB - BT);
  if (!b.hasX(AL) && !b.hasX(AR)) return 0;
  if (!rowWalkFindsB(TBox{AL, AT, AR, AB}, b)) return 0;
  return b.hasX(AL) ? product(BR - AL, AB - AT) : product(AR - BL, AB - AT);
}
