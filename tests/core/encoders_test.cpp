/*
 * Checks text codecs mostly by round trips over one set of sample texts, backed by fixed results,
 * because a round trip alone would pass a wrong but reversible encoding. The samples are rebuilt
 * on each call, so the tests share no state and can run in any order. Refused input shows in three
 * ways: scrambling and number packing throw, base64 decoding returns no value, and date layouts
 * return false.
 */
#include "core/encoders.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/codec_constants.h"

namespace {

std::string allBytes() {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

// Lengths 0 to 3 cover each remainder of a three-byte group. The explicit length 4 keeps the
// leading zero byte, which would otherwise end the literal and leave an empty string.
std::vector<std::string> sampleTexts() {
  return {"", "a", "ab", "abc", "Klondike 0042", std::string("\0\xff\x80\x7f", 4), allBytes(), allBytes() + "tail"};
}

}  // namespace

TEST(Encoders, ShiftIsItsOwnInverse) {
  for (const auto& text : sampleTexts()) EXPECT_EQ(fnShiftText(fnShiftText(text)), text);
  // A function that returned its input unchanged would pass the round trips above.
  EXPECT_NE(fnShiftText("Abc"), "Abc");
}

TEST(Encoders, ScrambleRoundTripsWithKeysOfAnyLength) {
  // The one-byte key repeats for each character; the 300-byte key is longer than the longest
  // sample (260), so it never repeats.
  const std::vector<std::string> keys = {std::string(codec::kPileTipsKey), std::string(codec::kOverallScoreKey),
                                         std::string(codec::kWebValuesKey), "x", std::string(300, '\xfe')};
  for (const auto& key : keys)
    for (const auto& text : sampleTexts()) EXPECT_EQ(fnUnscrambleText(fnScrambleText(text, key), key), text);
  EXPECT_EQ(codec::kPileTipsKey.size(), 15u);
  // Key bytes are added in turn, wrapping past 255.
  EXPECT_EQ(fnScrambleText("AAA\xff", "\x01\x02"), std::string("BCB\x01"));
  // 1 - 2 wraps below zero to 255.
  EXPECT_EQ(fnUnscrambleText("\x01", "\x02"), "\xff");
  EXPECT_THROW(fnScrambleText("a", ""), std::invalid_argument);
  EXPECT_THROW(fnUnscrambleText("a", ""), std::invalid_argument);
}

TEST(Encoders, ChecksumSumsFourTermsPerCharacter) {
  EXPECT_EQ(fnTextChecksum(""), 0);
  const int c = 'A';
  EXPECT_EQ(fnTextChecksum("A"), c + c / codec::kChecksumDivisor + (1 + c) % codec::kChecksumModulus + 1);
  // The same four characters in another order: a plain sum of codes would be equal, so positions
  // must count.
  EXPECT_NE(fnTextChecksum("0123"), fnTextChecksum("1023"));
  EXPECT_NE(fnTextChecksum("0123"), fnTextChecksum("0132"));
  EXPECT_NE(fnTextChecksum("0123"), fnTextChecksum("1230"));
  // The codes alone add up to 2000 * 255 = 510000; the total must not turn negative.
  EXPECT_GT(fnTextChecksum(std::string(2000, '\xff')), 0);
}

TEST(Encoders, Base64AlphabetHasSixtyFourDistinctSigns) {
  const std::set<char> signs(codec::kBase64Alphabet.begin(), codec::kBase64Alphabet.end());
  EXPECT_EQ(signs.size(), 64u);
  EXPECT_EQ(signs.count(codec::kBase64Pad), 0u);
  for (char c : signs) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
}

TEST(Encoders, Base64PadsTheLastGroup) {
  const std::string first(1, codec::kBase64Alphabet[0]);
  const std::string last(1, codec::kBase64Alphabet[63]);
  EXPECT_EQ(fnEncodeBase64Var(""), "");
  // 8 bits need two 6-bit signs, and two pads fill the group of four.
  EXPECT_EQ(fnEncodeBase64Var(std::string(1, '\0')), first + first + "==");
  EXPECT_EQ(fnEncodeBase64Var(std::string(2, '\0')), first + first + first + "=");
  EXPECT_EQ(fnEncodeBase64Var(std::string(3, '\0')), first + first + first + first);
  EXPECT_EQ(fnEncodeBase64Var("\xff\xff\xff"), last + last + last + last);
  // 0x04 0x20 0xC3: 6-bit groups 1, 2, 3, 3.
  const auto& a = codec::kBase64Alphabet;
  EXPECT_EQ(fnEncodeBase64Var("\x04\x20\xc3"), (std::string{a[1], a[2], a[3], a[3]}));
}

TEST(Encoders, Base64RoundTripsAndRejectsForeignText) {
  const std::string bytes = allBytes();
  // The step grows with n: 0 to 8 one by one, then 10, 12, 14, 16, 19.
  for (std::size_t n = 0; n <= bytes.size(); n += 1 + n / 8) {
    const std::string source = bytes.substr(bytes.size() - n);
    const std::string encoded = fnEncodeBase64Var(source);
    // Part groups round up: 4 bytes give (4 + 2) / 3 * 4 = 8 signs.
    EXPECT_EQ(encoded.size(), (n + 2) / 3 * 4);
    EXPECT_EQ(fnDecodeBase64Var(encoded), source);
  }
  // In turn: a length not divisible by four, padding alone, a pad inside a group, padding before
  // the last group, and a sign outside the alphabet.
  for (const std::string bad : {"abc", "====", "F=yn", "Fy==Fyng", "Fy+n"})
    EXPECT_EQ(fnDecodeBase64Var(bad), std::nullopt) << bad;
}

TEST(Encoders, CipherRoundTripsAndCarriesAChangeToTheEnd) {
  for (std::uint16_t key : {0, 1, 0x1234, 0xffff})
    for (const auto& text : sampleTexts()) {
      const std::string enciphered = fnEncryptKeyed(text, key);
      EXPECT_EQ(enciphered.size(), text.size());
      EXPECT_EQ(fnDecryptKeyed(enciphered, key), text);
    }
  const std::string text = "0042 0017 0003 Player One 2024";
  const std::string base = fnEncryptKeyed(text, 0x5a3c);
  for (std::size_t changed : {std::size_t{0}, std::size_t{7}, text.size() - 2}) {
    std::string other = text;
    other[changed] ^= 1;
    const std::string enciphered = fnEncryptKeyed(other, 0x5a3c);
    EXPECT_EQ(enciphered.substr(0, changed), base.substr(0, changed));
    // Every byte from the change on must differ, not just the changed one.
    for (std::size_t i = changed; i < text.size(); ++i) EXPECT_NE(enciphered[i], base[i]) << changed << " " << i;
  }
  // The keys differ only in their high byte, so that byte must matter too.
  EXPECT_NE(fnEncryptKeyed(text, 0x5a3c), fnEncryptKeyed(text, 0x5b3c));
}

TEST(Encoders, CipherKeyWrapsForEveryKeyAndByte) {
  // "\xff\xff" drives the running key past the range of int (the sanitized build watches).
  for (unsigned key = 0; key <= 0xffff; ++key) {
    // The counter is wider than the key: a 16-bit one would wrap at 0xffff and the loop would
    // never end.
    const auto k = static_cast<std::uint16_t>(key);
    ASSERT_EQ(fnDecryptKeyed(fnEncryptKeyed("\xff\xff", k), k), "\xff\xff") << key;
    ASSERT_EQ(fnEncryptKeyed(fnDecryptKeyed("\xff\xff", k), k), "\xff\xff") << key;
  }
}

TEST(Encoders, DateTextLayoutsPickTheirPositions) {
  const std::string stamp = "20240917153045";
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  struct TCase {
    std::string text;
    int layout;
    std::string expected;
  };
  for (const TCase& c : {TCase{stamp, 1, "240917"}, TCase{stamp, 2, "153045"}, TCase{stamp, 5, "240917153045"},
                         TCase{letters, 3, "ACEGIKMOQSUW"}, TCase{letters, 4, "BDFHJLNPRTVX"}, TCase{"2024", 5, "24"},
                         TCase{"", 3, ""}}) {
    // The old text must be replaced even when the result is empty; positions past the end are
    // skipped, so "2024" in layout 5 gives "24".
    std::string result = "old";
    EXPECT_TRUE(fnReformatDateText(c.text, c.layout, result));
    EXPECT_EQ(result, c.expected) << c.layout;
  }
  for (int layout : {0, 6, -1}) {
    std::string result = "old";
    EXPECT_FALSE(fnReformatDateText(stamp, layout, result));
    EXPECT_EQ(result, "old");
  }
}

TEST(Encoders, PackedNumbersReadBack) {
  for (int x = 0; x < 100; x += 3)
    for (int y = 0; y < 100; ++y) {
      const std::string text = (x < 10 ? "0" : "") + std::to_string(x) + (y < 10 ? "0" : "") + std::to_string(y);
      const std::string packed = fnPackTwoNumbers(text);
      ASSERT_EQ(packed.size(), 2u);
      for (char c : packed) EXPECT_TRUE(c != ' ' && c != '\r' && c != '\n');
      EXPECT_EQ(fnUnpackTwoNumbers(packed), text);
      for (bool flag : {false, true}) {
        // Starts opposite to the expected flag, so a reader that never sets it fails.
        bool read = !flag;
        EXPECT_EQ(fnUnpackTwoNumbersFlag(fnPackTwoNumbersFlag(flag, text), read), text);
        EXPECT_EQ(read, flag);
      }
    }
}

TEST(Encoders, PackingRefusesWhatIsNotTwoNumbers) {
  // "-112" has the right length and reads as a number, so neither check alone would refuse it.
  for (const std::string bad : {"ab12", "12ab", "1", "", "-112"})
    EXPECT_THROW(fnPackTwoNumbers(bad), std::invalid_argument) << bad;
  EXPECT_THROW(fnPackTwoNumbersFlag(true, "x"), std::invalid_argument);
  EXPECT_THROW(fnUnpackTwoNumbers(" !"), std::invalid_argument);
  EXPECT_THROW(fnUnpackTwoNumbers("!"), std::invalid_argument);
  bool flag = false;
  EXPECT_THROW(fnUnpackTwoNumbersFlag(std::string("!\x90"), flag), std::invalid_argument);
}
