#include "core/text_utils.h"

#include <gtest/gtest.h>

TEST(TextUtils, TrimOnlyBlanks) {
  EXPECT_EQ(fnRTrimStr(" "), "");
  EXPECT_EQ(fnRTrimStr("a "), "a");
  EXPECT_EQ(fnRTrimStr("a\t"), "a\t");
  EXPECT_EQ(fnLTrimStr("  ab "), "ab ");
  EXPECT_EQ(fnLTrimStr("   "), "");
}

TEST(TextUtils, PaddingAndPieces) {
  EXPECT_EQ(fnPadRightStr("abcde", 3), "abc");
  EXPECT_EQ(fnPadRightStr("abcde", 7), "abcde  ");
  EXPECT_EQ(fnSpaces(-1), "");
  EXPECT_EQ(fnRepeatChar('*', 3), "***");
  EXPECT_EQ(fnRightChars("abcdef", 0), "");
  EXPECT_EQ(fnRightChars("abcdef", 2), "ef");
  EXPECT_EQ(fnRightChars("abc", 9), "abc");
  EXPECT_EQ(fnStuffStr("abcdef", 3, 2, "XYZ"), "abXYZef");
  EXPECT_EQ(fnStuffStr("ab", 5, 1, "XY"), "abXY");
  EXPECT_EQ(fnReplaceCharBy("\\", "/", "a\\b\\c"), "a/b/c");
}

TEST(TextUtils, ZeroPaddedNumbers) {
  struct Case {
    long long value;
    int width;
    const char* text;
  };
  const Case cases[] = {{42, 4, "0042"},
                        {12345, 4, "****"},
                        {-5, 3, "-05"},
                        {0, 1, "0"},
                        {7, 3, "007"},
                        {-5, 1, "*"},
                        {999, 3, "999"},
                        {1000, 3, "***"},
                        {-99, 3, "-99"},
                        {-100, 3, "***"},
                        {0, 0, ""},
                        {5, -2, ""},
                        {1234567890123, 13, "1234567890123"}};
  for (const auto& c : cases) EXPECT_EQ(fnZeroPadInt(c.value, c.width), c.text) << c.value << " width " << c.width;
  EXPECT_EQ(fnFormatFixedReal(6, 1, -3.5), "-003.5");
}

// The integer formatting must give the fixed-point format's bytes exactly.
TEST(TextUtils, ZeroPaddedNumbersMatchTheFixedPointFormat) {
  for (int width = -1; width <= 6; ++width)
    for (long long value = -12000; value <= 120000; value += value > -1100 && value < 1100 ? 1 : 97)
      ASSERT_EQ(fnZeroPadInt(value, width), fnFormatFixedReal(width, 0, static_cast<double>(value)))
          << value << " width " << width;
}

TEST(TextUtils, FixedRealRoundsHalvesAwayFromZero) {
  struct Case {
    int width, decimals;
    double value;
    const char* text;
  };
  // Exact binary halves: a round-half-even conversion gives 3.2, 2.12, 2 and -2.
  const Case cases[] = {{6, 1, 3.25, "0003.3"}, {5, 2, 2.125, "02.13"}, {1, 0, 2.5, "3"},
                        {3, 0, -2.5, "-03"},    {6, 2, 2.5, "002.50"},  {4, 1, 0.04, "00.0"}};
  for (const auto& c : cases) EXPECT_EQ(fnFormatFixedReal(c.width, c.decimals, c.value), c.text) << c.value;
}

TEST(TextUtils, PercentIsRoundedToOneDecimal) {
  EXPECT_FLOAT_EQ(fnPercentOf(1, 2), 33.3f);
  EXPECT_FLOAT_EQ(fnPercentOf(2, 1), 66.7f);
  EXPECT_FLOAT_EQ(fnPercentOf(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(fnPercentOf(1, 15), 6.3f);  // 6.25: the half goes up
  EXPECT_FLOAT_EQ(fnPercentOf(3, 5), 37.5f);
}

TEST(TextUtils, SecondsToHms) {
  EXPECT_EQ(fnSecondsToHMS(3725, 2), "01:02:05");
  EXPECT_EQ(fnSecondsToHMS(100 * 3600, 2), "99:99:99");
  EXPECT_EQ(fnSecondsToHMS(0, 1), "0:00:00");
}

TEST(TextUtils, ExtractIniSectionTakesEveryBody) {
  const std::vector<std::string> source = {"[Sect1]", "one", "[Sect2]", "a", "b", "[Sect3]", "c", "[Sect2]", "d"};
  EXPECT_EQ(fnExtractIniSection(source, "[Sect2]"), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(fnIndexOfTrimmed({"x  ", "Spider "}, "Spider"), 1);
  EXPECT_EQ(fnIndexOfTrimmed({"x"}, "y"), -1);
}

TEST(TextUtils, Checks) {
  EXPECT_TRUE(fnIsAllDigits(""));
  EXPECT_FALSE(fnIsAllDigits("12a"));
  EXPECT_TRUE(fnIsAllZeros("000"));
  EXPECT_FALSE(fnIsAllZeros("010"));
  EXPECT_TRUE(fnIsValidEmail("player.one@mail.example"));
  for (const char* bad :
       {"no-at-sign.example", "a@b.c", "a@abc", "a@mail.", "a@mail.c", "a..b@mail.com", "a@b@mail.com", "a b@mail.com"})
    EXPECT_FALSE(fnIsValidEmail(bad)) << bad;
}

TEST(TextUtils, StrToInt) {
  EXPECT_EQ(fnStrToInt("007"), 7);
  EXPECT_EQ(fnStrToInt(" -12 "), -12);
  EXPECT_THROW(fnStrToInt("1x"), std::invalid_argument);
  EXPECT_THROW(fnStrToInt(""), std::invalid_argument);
  EXPECT_EQ(fnStrToIntDef("abc", 9), 9);
}

TEST(TextUtils, WholeNumbersOnly) {
  struct TCase {
    const char* text;
    bool read;
    long long number;
  };
  for (const TCase& c :
       {TCase{" 42 ", true, 42}, TCase{"-7", true, -7}, TCase{"9223372036854775807", true, 9223372036854775807LL},
        TCase{"", false, 5}, TCase{"   ", false, 5}, TCase{"12a", false, 5}, TCase{"1 2", false, 5},
        TCase{"99999999999999999999", false, 5}, TCase{"x", false, 5}}) {
    long long number = 5;
    EXPECT_EQ(fnReadWholeNumber(c.text, number), c.read) << c.text;
    EXPECT_EQ(number, c.number) << c.text;
  }
}
