#include "engine/board/card_metrics.h"

#include <gtest/gtest.h>

TEST(CardMetrics, SizeLetters) {
  struct Case { char letter; int width; int height; };
  const Case cases[] = {{'X', 102, 138}, {'S', 85, 115}, {'B', 71, 96}, {'M', 59, 80}, {'N', 49, 66}, {'L', 25, 32}};
  for (const auto& c : cases) {
    ASSERT_TRUE(fnSetCardMetrics(c.letter)) << c.letter;
    EXPECT_EQ(CardWidth, c.width);
    EXPECT_EQ(CardHeight, c.height);
  }
  EXPECT_FALSE(fnSetCardMetrics('Q'));
  EXPECT_EQ(CardWidth, 25);  // unchanged by a bad letter
  fnSetCardMetrics('B');
}
