// The text transforms on any bytes: each pair gives back what went in, and
// the unpackers refuse what no packing gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/encoders.h"

namespace {
void expect(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the key, the rest is the text.
  const auto key = static_cast<std::uint16_t>(data[0] << 8 | data[1]);
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::string keyText(reinterpret_cast<const char*>(data), 2);

  expect(fnShiftText(fnShiftText(text)) == text);
  expect(fnUnscrambleText(fnScrambleText(text, keyText), keyText) == text);
  expect(fnDecryptKeyed(fnEncryptKeyed(text, key), key) == text);
  expect(fnEncryptKeyed(fnDecryptKeyed(text, key), key) == text);
  fnTextChecksum(text);
  expect(fnDecodeBase64Var(fnEncodeBase64Var(text)) == text);
  if (const auto decoded = fnDecodeBase64Var(text)) expect(fnDecodeBase64Var(fnEncodeBase64Var(*decoded)) == decoded);
  std::string picked;
  for (int layout = 0; layout <= 6; ++layout) fnReformatDateText(text, layout, picked);
  try {
    const std::string numbers = fnUnpackTwoNumbers(text);
    expect(fnUnpackTwoNumbers(fnPackTwoNumbers(numbers)) == numbers);
  } catch (const std::invalid_argument&) {
  }
  try {
    bool flag = false;
    const std::string numbers = fnUnpackTwoNumbersFlag(text, flag);
    bool again = !flag;
    expect(fnUnpackTwoNumbersFlag(fnPackTwoNumbersFlag(flag, numbers), again) == numbers && again == flag);
  } catch (const std::invalid_argument&) {
  }
  try {
    fnPackTwoNumbers(text);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
