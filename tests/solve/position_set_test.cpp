// The flat table of met positions: each key is new once, whatever its value
// and however far the table grew since.
#include <gtest/gtest.h>

#include <cstdint>

#include "corvanta-solve/position_set.h"

namespace {

TEST(PositionSetTest, EachKeyIsNewOnceThroughGrowthAndClearing) {
  TPositionSet set;
  for (int round = 0; round < 2; ++round) {
    // Zero marks an empty slot inside; keys alike in their low bits crowd one slot.
    for (uint64_t i = 0; i < 5000; ++i) EXPECT_TRUE(set.insert(i << 40)) << i;
    for (uint64_t i = 0; i < 5000; ++i) EXPECT_FALSE(set.insert(i << 40)) << i;
    EXPECT_TRUE(set.insert(~uint64_t{0}));
    EXPECT_FALSE(set.insert(~uint64_t{0}));
    set.clear();
  }
}

}  // namespace
