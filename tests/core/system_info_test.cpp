#include "core/mul_div.h"
#include "core/system_info.h"

#include <gtest/gtest.h>

TEST(SystemInfo, DisplayColourCounts) {
  EXPECT_EQ(fnGetDisplayColorCount(32, 1), 999999999);
  EXPECT_EQ(fnGetDisplayColorCount(24, 1), 16777216);
  EXPECT_EQ(fnGetDisplayColorCount(8, 1), 256);
  EXPECT_EQ(fnGetDisplayColorCount(4, 2), 256);
  EXPECT_EQ(fnGetDisplayColorCount(1, 1), 2);
}

TEST(SystemInfo, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(fnMulDiv(1, 128, 256), 1);    // 0.5
  EXPECT_EQ(fnMulDiv(1, -128, 256), -1);  // -0.5
  EXPECT_EQ(fnMulDiv(1, 127, 256), 0);
  EXPECT_EQ(fnMulDiv(-1, 127, 256), 0);
  EXPECT_EQ(fnMulDiv(3, 10, -4), -8);                       // -7.5
  EXPECT_EQ(fnMulDiv(255, 200, 256), 199);                  // 199.2
  EXPECT_EQ(fnMulDiv(1 << 20, 1 << 20, 1 << 10), 1 << 30);  // product beyond 32 bits
  EXPECT_EQ(fnMulDiv(5, 5, 0), -1);
  EXPECT_EQ(fnMulDiv(1 << 30, 4, 1), -1);
}
