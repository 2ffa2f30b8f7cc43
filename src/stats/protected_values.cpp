/*
 * Packs numbers into digit strings padded with random filler, and reads them back. Writer and
 * reader share one table of places per kind, so a changed place makes values already stored
 * unreadable. A checked value adds a checksum over a caller's prefix and the spread digits; the
 * prefix is not part of the result, so reading needs the same one again.
 */
#include "stats/protected_values.h"

#include <array>
#include <random>

#include "core/codec_constants.h"
#include "core/encoders.h"
#include "core/text_utils.h"

namespace {

struct TPlaces {
  int length;
  std::vector<int> places;
};

// The two overall kinds use the odd and the even places up to 24, so their digits never share a
// place.
const TPlaces& placesOf(TValueKind kind) {
  static const TPlaces gameScore{10, {2, 3, 5, 6, 8, 9}};
  static const TPlaces gameTime{10, {1, 4, 5, 7, 9, 10}};
  static const TPlaces overallScore{28, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}};
  static const TPlaces overallTime{28, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}};
  switch (kind) {
    case TValueKind::GameScore: return gameScore;
    case TValueKind::GameTime: return gameTime;
    case TValueKind::OverallScore: return overallScore;
    case TValueKind::OverallTime: return overallTime;
  }
  return gameScore;
}

char fillerDigit() {
  static std::mt19937 engine{std::random_device{}()};
  return static_cast<char>('0' + std::uniform_int_distribution<int>(0, 8)(engine));
}

}  // namespace

// The filler is laid down first and then overwritten at the kind's places. 42 as a GameScore
// becomes "000042", which puts the 4 at place 8 and the 2 at place 9. The number must fit the
// count of places, as further digits are not copied.
std::string fnSpreadDigits(TValueKind kind, long long number) {
  const TPlaces& p = placesOf(kind);
  std::string text;
  for (int i = 0; i < p.length; ++i) text += fillerDigit();
  const std::string digits = fnZeroPadInt(number, static_cast<int>(p.places.size()));
  for (std::size_t i = 0; i < p.places.size(); ++i) text[static_cast<std::size_t>(p.places[i] - 1)] = digits[i];
  return text;
}

std::optional<long long> fnPickDigits(TValueKind kind, const std::string& text) {
  const TPlaces& p = placesOf(kind);
  std::string digits;
  for (int place : p.places) {
    // Places count from 1, so one equal to the length is still inside the text.
    if (static_cast<std::size_t>(place) > text.size()) return std::nullopt;
    digits += text[static_cast<std::size_t>(place - 1)];
  }
  if (!fnIsAllDigits(digits)) return std::nullopt;
  return std::stoll(digits);
}

std::string fnBuildCheckedValue(TValueKind kind, long long number, const std::string& checkPrefix) {
  const std::string spread = fnSpreadDigits(kind, number);
  return spread + fnZeroPadInt(fnTextChecksum(checkPrefix + spread), 6);
}

TCheckedValue fnReadCheckedValue(TValueKind kind, const std::string& plain, const std::string& checkPrefix) {
  TCheckedValue value;
  const auto number = fnPickDigits(kind, plain.substr(0, 10));
  const std::string sumText = plain.size() >= 16 ? plain.substr(10, 6) : std::string();
  if (!number || sumText.size() != 6 || !fnIsAllDigits(sumText)) return value;
  // The number is set even when the checksum then fails, so callers have to look at `valid`.
  value.number = *number;
  const long long sum = std::stoll(sumText);
  // Zero with a zero sum is accepted because the default of thirty zeros carries no computed
  // checksum.
  value.valid = (*number == 0 && sum == 0) || sum == fnTextChecksum(checkPrefix + plain.substr(0, 10));
  return value;
}

std::string fnScrambleStatValue(const std::string& plain) { return fnScrambleText(plain, codec::kOverallScoreKey); }

std::string fnUnscrambleStatValue(const std::string& stored) {
  return fnUnscrambleText(stored, codec::kOverallScoreKey);
}

std::string fnZeroStatValue(const std::string& prefix) { return fnScrambleStatValue(prefix + std::string(30, '0')); }
