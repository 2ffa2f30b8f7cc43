#include "core/card_codes.h"
#include "core/text_utils.h"

#include <gtest/gtest.h>

TEST(CardCodes, RankSuitColourAndDeckIndex) {
  struct Case {
    int code;
    int rank;
    int suit;
    bool red;
    bool face;
    int deckIndex;
  };
  const Case cases[] = {
      {0, 0, 0, true, false, -1},       {1, 1, 0, true, false, 0},        {13, 13, 0, true, true, 12},
      {14, 1, 1, true, false, 13},      {27, 1, 2, false, false, 26},     {40, 1, 3, false, false, 39},
      {52, 13, 3, false, true, 51},     {53, 1, 0, true, false, 0},       {208, 13, 3, false, true, 51},
      {209, 100, -1, false, false, 52}, {212, 100, -1, false, false, 52}, {213, -1, -1, false, false, 52},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(fnCardRank(c.code), c.rank);
    EXPECT_EQ(fnCardSuit(c.code), c.suit);
    EXPECT_EQ(fnIsRedCard(c.code), c.red);
    EXPECT_EQ(fnIsFaceCard(c.code), c.face);
    EXPECT_EQ(fnCardDeckIndex(c.code), c.deckIndex);
  }
  EXPECT_TRUE(fnIsJoker(209));
  EXPECT_FALSE(fnIsJoker(208));
  EXPECT_FALSE(fnIsJoker(213));
}

TEST(CardCodes, RanksWrapAndPrint) {
  EXPECT_EQ(fnNextRank(13), 1);
  EXPECT_EQ(fnPrevRank(1), 13);
  EXPECT_EQ(fnRankText(10), "10");
  EXPECT_EQ(fnRankText(0), "");
  EXPECT_EQ(fnRankText(12), "Q");
  EXPECT_EQ(fnCardCodeText(7), "007");
}

// Every code a pile or the card order can hold, and the edges of the width.
TEST(CardCodes, CodeTextIsTheThreeDigitFormat) {
  for (int code = -120; code <= 1200; ++code) ASSERT_EQ(fnCardCodeText(code), fnZeroPadInt(code, 3)) << code;
  EXPECT_EQ(fnCardCodeText(0), "000");
  EXPECT_EQ(fnCardCodeText(212), "212");
  EXPECT_EQ(fnCardCodeText(-1), "-01");
  EXPECT_EQ(fnCardCodeText(1000), "***");
}

TEST(CardCodes, RepeatedRanks) {
  EXPECT_FALSE(fnHasNoRepeatedRank("001014"));
  EXPECT_TRUE(fnHasNoRepeatedRank("000000001"));
  EXPECT_TRUE(fnHasNoRepeatedRank(""));
  EXPECT_TRUE(fnHasNoRepeatedRank("20921000"));  // jokers and a short tail are ignored
}

TEST(CardCodes, CodeInList) {
  EXPECT_TRUE(fnCodeInList("14", "001014"));
  EXPECT_TRUE(fnCodeInList("1", "001014"));
  EXPECT_FALSE(fnCodeInList("2", "001014"));
}
