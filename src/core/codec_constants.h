#pragma once
// Constants of the program's own text transforms. These are obfuscation for
// file formats (they keep casual edits out of data files), not security: every
// value here is public and nothing depends on it staying secret. Writers and
// readers of the same data must use the same values.
#include <array>
#include <cstdint>
#include <string_view>

namespace codec {
// Catalogue text shift: bytes at or above the threshold move down by the
// amount, the others up. With 128 for both the shift is its own inverse on
// every byte. Plain text (ASCII and Latin-1 letters) never maps onto CR, LF
// or a leading "[": those come only from C1 control bytes 128..159 and from
// 0xDB, which the catalogue generator refuses at the start of a line.
inline constexpr int kShiftThreshold = 128;
inline constexpr int kShiftAmount = 128;

// Scrambling keys, one per kind of data.
inline constexpr std::string_view kPileTipsKey = "jUi%PeHeWp&1O*v";  // 15 bytes
inline constexpr std::string_view kOverallScoreKey = "c3Q*g*iD86eX";
inline constexpr std::string_view kWebValuesKey = "r48vHZwvi8";
// The chooser's miniature tables (corp.dat): ten decimal digits.
inline constexpr std::string_view kMiniatureKey = "4719305826";

// Checksum terms: i * c / divisor and (i + c) mod modulus. A divisor of 1
// keeps the position weight exact, so that more moved characters show.
inline constexpr int kChecksumDivisor = 1;
inline constexpr int kChecksumModulus = 59;

// Base64 variant: the usual scheme over this order of the 64 signs.
inline constexpr std::string_view kBase64Alphabet = "FynbgLOePfkZH9rQ_vWYVsautI2JxdhA1BqKXCD-lzi4U0GwmNTocjp5MR6783SE";
inline constexpr char kBase64Pad = '=';

// Running-key cipher: r = (r + out) * multiplier + addend (mod 65536).
inline constexpr std::uint16_t kCipherMultiplier = 40503;
inline constexpr std::uint16_t kCipherAddend = 12829;

// Date-text picks from a text laid out "YYYYMMDDHHNNSS..." (1-based positions).
// Layout 1: pairs giving "YYMMDD"; layout 2: "HHNNSS"; layout 5: "YYMMDDHHNNSS";
// layouts 3 and 4: twelve single characters, every second one from the start
// (3 picks the odd positions 1..23, 4 the even ones 2..24).
inline constexpr std::array<int, 3> kDateLayout1Pairs = {3, 5, 7};
inline constexpr std::array<int, 3> kDateLayout2Pairs = {9, 11, 13};
inline constexpr std::array<int, 6> kDateLayout5Pairs = {3, 5, 7, 9, 11, 13};
inline constexpr int kDateLayout3Start = 1;
inline constexpr int kDateLayout4Start = 2;
inline constexpr int kDateSingleCount = 12;

// Number packing: a number 0..99 plus the addend. The flag ranges 33..132
// and 156..255 do not overlap, so the flag reads back from the code; no
// packed character is a blank, CR or LF.
inline constexpr int kPackAddend = 33;
inline constexpr int kPackFlagOffAddend = 33;
inline constexpr int kPackFlagOnAddend = 156;
}  // namespace codec
