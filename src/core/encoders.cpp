#include "core/encoders.h"

#include <stdexcept>

#include "core/codec_constants.h"
#include "core/text_utils.h"

namespace {

unsigned char byteAt(const std::string& text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

std::string addKey(const std::string& text, std::string_view key, int sign) {
  if (key.empty()) throw std::invalid_argument("scrambling needs a key");
  std::string result = text;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const int k = static_cast<unsigned char>(key[i % key.size()]);
    result[i] = static_cast<char>((byteAt(text, i) + sign * k) & 0xFF);
  }
  return result;
}

int packedNumber(const std::string& digits) {
  const int n = fnStrToInt(digits);
  if (n < 0 || n > 99) throw std::invalid_argument("'" + digits + "' is not a number from 0 to 99");
  return n;
}

std::string packPair(const std::string& text, int secondAddend) {
  const int x = packedNumber(text.substr(0, 2));
  const int y = packedNumber(text.size() > 2 ? text.substr(2, 2) : std::string());
  return {static_cast<char>(x + codec::kPackAddend), static_cast<char>(y + secondAddend)};
}

int unpackedNumber(const std::string& packed, std::size_t i, int addend) {
  const int n = (i < packed.size() ? byteAt(packed, i) : -1) - addend;
  if (n < 0 || n > 99) throw std::invalid_argument("not a packed number");
  return n;
}

std::string unpackPair(const std::string& packed, int secondAddend) {
  return fnZeroPadInt(unpackedNumber(packed, 0, codec::kPackAddend), 2) +
         fnZeroPadInt(unpackedNumber(packed, 1, secondAddend), 2);
}

// The running key after `cipherByte` went out.
// Unsigned: the product passes INT_MAX for large keys and is meant to wrap.
std::uint16_t nextKey(std::uint16_t key, unsigned char cipherByte) {
  const unsigned sum = unsigned{key} + cipherByte;
  return static_cast<std::uint16_t>(sum * codec::kCipherMultiplier + codec::kCipherAddend);
}

template <std::size_t N>
std::string pickPairs(const std::string& text, const std::array<int, N>& positions) {
  std::string result;
  for (int p : positions)
    if (static_cast<std::size_t>(p) <= text.size()) result += text.substr(static_cast<std::size_t>(p - 1), 2);
  return result;
}

std::string pickEverySecond(const std::string& text, int start) {
  std::string result;
  for (int i = 0; i < codec::kDateSingleCount; ++i) {
    const auto p = static_cast<std::size_t>(start + 2 * i);
    if (p <= text.size()) result += text[p - 1];
  }
  return result;
}

}  // namespace

std::string fnShiftText(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    const int code = static_cast<unsigned char>(c);
    const int shifted = code >= codec::kShiftThreshold ? code - codec::kShiftAmount : code + codec::kShiftAmount;
    c = static_cast<char>(static_cast<unsigned char>(shifted & 0xFF));
  }
  return result;
}

std::string fnScrambleText(const std::string& text, std::string_view key) { return addKey(text, key, 1); }

std::string fnUnscrambleText(const std::string& text, std::string_view key) { return addKey(text, key, -1); }

std::int32_t fnTextChecksum(const std::string& text) {
  std::int64_t sum = 0;
  for (std::size_t n = 0; n < text.size(); ++n) {
    const std::int64_t i = static_cast<std::int64_t>(n) + 1;
    const std::int64_t c = byteAt(text, n);
    sum += c + i * c / codec::kChecksumDivisor + (i + c) % codec::kChecksumModulus + i;
  }
  return static_cast<std::int32_t>(sum);
}

std::string fnEncodeBase64Var(const std::string& source) {
  const auto& alphabet = codec::kBase64Alphabet;
  std::string result;
  result.reserve((source.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < source.size(); i += 3) {
    const std::size_t left = source.size() - i;
    const unsigned b1 = byteAt(source, i);
    const unsigned b2 = left > 1 ? byteAt(source, i + 1) : 0;
    const unsigned b3 = left > 2 ? byteAt(source, i + 2) : 0;
    result += alphabet[b1 >> 2];
    result += alphabet[(b1 & 3) << 4 | b2 >> 4];
    result += left > 1 ? alphabet[(b2 & 15) << 2 | b3 >> 6] : codec::kBase64Pad;
    result += left > 2 ? alphabet[b3 & 63] : codec::kBase64Pad;
  }
  return result;
}

std::optional<std::string> fnDecodeBase64Var(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string result;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const int pads = text[i + 3] != codec::kBase64Pad ? 0 : text[i + 2] == codec::kBase64Pad ? 2 : 1;
    if (pads > 0 && !last) return std::nullopt;
    unsigned group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const auto at = k < 4u - pads ? codec::kBase64Alphabet.find(text[i + k]) : 0;
      if (at == std::string_view::npos) return std::nullopt;
      group = group << 6 | static_cast<unsigned>(at);
    }
    for (int k = 0; k < 3 - pads; ++k) result += static_cast<char>(group >> (16 - 8 * k) & 0xFF);
  }
  return result;
}

std::string fnEncryptKeyed(const std::string& text, std::uint16_t key) {
  std::string result = text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto out = static_cast<unsigned char>(byteAt(text, i) ^ (key >> 8));
    result[i] = static_cast<char>(out);
    key = nextKey(key, out);
  }
  return result;
}

std::string fnDecryptKeyed(const std::string& text, std::uint16_t key) {
  std::string result = text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    result[i] = static_cast<char>(byteAt(text, i) ^ (key >> 8));
    key = nextKey(key, byteAt(text, i));
  }
  return result;
}

bool fnReformatDateText(const std::string& text, int layout, std::string& result) {
  switch (layout) {
    case 1: result = pickPairs(text, codec::kDateLayout1Pairs); return true;
    case 2: result = pickPairs(text, codec::kDateLayout2Pairs); return true;
    case 3: result = pickEverySecond(text, codec::kDateLayout3Start); return true;
    case 4: result = pickEverySecond(text, codec::kDateLayout4Start); return true;
    case 5: result = pickPairs(text, codec::kDateLayout5Pairs); return true;
    default: return false;
  }
}

std::string fnPackTwoNumbers(const std::string& text) { return packPair(text, codec::kPackAddend); }

std::string fnPackTwoNumbersFlag(bool flag, const std::string& text) {
  return packPair(text, flag ? codec::kPackFlagOnAddend : codec::kPackFlagOffAddend);
}

std::string fnUnpackTwoNumbers(const std::string& packed) { return unpackPair(packed, codec::kPackAddend); }

std::string fnUnpackTwoNumbersFlag(const std::string& packed, bool& flag) {
  flag = packed.size() > 1 && byteAt(packed, 1) >= codec::kPackFlagOnAddend;
  return unpackPair(packed, flag ? codec::kPackFlagOnAddend : codec::kPackFlagOffAddend);
}
