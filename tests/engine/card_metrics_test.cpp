#include "engine/board/card_metrics.h"

#include <gtest/gtest.h>

// The size letters from smallest to largest: each card larger both ways than
// the one before and taller than wide; B is the design size.
TEST(CardMetrics, SizeLettersGrowFromSmallestToLargest) {
  int width = 0;
  int height = 0;
  for (char letter : {'L', 'N', 'M', 'B', 'S', 'X'}) {
    SCOPED_TRACE(letter);
    ASSERT_TRUE(fnSetCardMetrics(letter));
    EXPECT_GT(CardWidth, width);
    EXPECT_GT(CardHeight, height);
    EXPECT_GT(CardHeight, CardWidth);
    int asked[2] = {0, 0};
    ASSERT_TRUE(fnCardSizeOfLetter(letter, asked[0], asked[1]));
    EXPECT_EQ(asked[0], CardWidth);
    EXPECT_EQ(asked[1], CardHeight);
    width = CardWidth;
    height = CardHeight;
  }
  ASSERT_TRUE(fnSetCardMetrics('B'));
  EXPECT_EQ(CardWidth, kDefaultCardWidth);
  EXPECT_EQ(CardHeight, kDefaultCardHeight);
  EXPECT_FALSE(fnSetCardMetrics('Q'));
  EXPECT_EQ(CardWidth, kDefaultCardWidth);  // unchanged by a bad letter
}
