#pragma once
// The values of STAT_GLO.DAT and Stat_uni.dat: digits spread among random
// filler digits at fixed places, with checksums, stored scrambled with the
// program's key, so that a value edited by hand is noticed.
#include <optional>
#include <string>
#include <vector>

// Where the digits of each kind of value stand (1-based). Writer and reader
// use the same places.
enum class TValueKind {
  GameScore,     // a game's best score; also a game's won count (10 characters)
  GameTime,      // the time of that score; also a game's lost count (10)
  OverallScore,  // T01 (28)
  OverallTime,   // T02 (28)
};

// `number` zero-padded into the kind's places, filler digits 0-8 elsewhere.
std::string fnSpreadDigits(TValueKind kind, long long number);
// The digits at the kind's places; nothing when they are not a number.
std::optional<long long> fnPickDigits(TValueKind kind, const std::string& text);

// A 16-character value: the spread count (10) and the checksum of
// `checkPrefix` + those 10 characters as 6 digits.
std::string fnBuildCheckedValue(TValueKind kind, long long number, const std::string& checkPrefix);

struct TCheckedValue {
  long long number = 0;
  bool valid = false;  // a number whose checksum holds (or both are 0)
};
TCheckedValue fnReadCheckedValue(TValueKind kind, const std::string& plain, const std::string& checkPrefix);

// Both files use the program's one key.
std::string fnScrambleStatValue(const std::string& plain);
std::string fnUnscrambleStatValue(const std::string& stored);

// The default of a missing value: thirty "0", scrambled.
std::string fnZeroStatValue(const std::string& prefix = "");

// The tag in front of the checksum of T03.
inline constexpr const char* kOverallTag = "CvOS";
