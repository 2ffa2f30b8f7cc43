#include "core/text_utils.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

std::string fnRTrimStr(const std::string& text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string fnLTrimStr(const std::string& text) {
  const auto start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

std::string fnTrimStr(const std::string& text) { return fnLTrimStr(fnRTrimStr(text)); }

std::string fnPadRightStr(const std::string& text, int width) {
  if (width <= 0) return {};
  const auto w = static_cast<size_t>(width);
  if (text.size() >= w) return text.substr(0, w);
  return text + std::string(w - text.size(), ' ');
}

std::string fnSpaces(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string fnRepeatChar(int charCode, int n) {
  return n > 0 ? std::string(static_cast<size_t>(n), static_cast<char>(charCode)) : std::string();
}

std::string fnRightChars(const std::string& text, int n) {
  if (n <= 0) return {};
  const auto w = static_cast<size_t>(n);
  return w < text.size() ? text.substr(text.size() - w) : text;
}

std::string fnStuffStr(const std::string& text, int pos, int len, const std::string& insert) {
  const size_t before = pos > 1 ? static_cast<size_t>(pos - 1) : 0;
  if (text.size() < before) return text + insert;
  const size_t afterStart = before + static_cast<size_t>(len > 0 ? len : 0);
  std::string result = text.substr(0, before) + insert;
  if (afterStart < text.size()) result += text.substr(afterStart);
  return result;
}

std::string fnReplaceCharBy(const std::string& ch, const std::string& by, const std::string& text) {
  if (ch.size() != 1) return text;
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == ch[0]) result += by;
    else result += c;
  }
  return result;
}

int fnIndexOfTrimmed(const std::vector<std::string>& strings, const std::string& text) {
  const std::string wanted = fnRTrimStr(text);
  for (size_t i = 0; i < strings.size(); ++i)
    if (fnRTrimStr(strings[i]) == wanted) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> fnExtractIniSection(const std::vector<std::string>& source, const std::string& header) {
  std::vector<std::string> dest;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i].compare(0, header.size(), header) != 0) continue;
    for (size_t j = i + 1; j < source.size() && (source[j].empty() || source[j][0] != '['); ++j)
      dest.push_back(source[j]);
  }
  return dest;
}

bool fnIsAllDigits(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool fnIsAllZeros(const std::string& text) { return text.find_first_not_of('0') == std::string::npos; }

bool fnIsValidEmailPart(const std::string& text) {
  for (char c : text) {
    const bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool fnIsValidEmail(const std::string& text) {
  const auto at = text.find('@');
  if (at == std::string::npos) return false;
  if (text.find("..") != std::string::npos) return false;
  const std::string local = text.substr(0, at);
  const std::string domain = text.substr(at + 1);
  if (domain.size() <= 3) return false;
  if (domain.find('.') == std::string::npos) return false;
  if (domain.front() == '.' || domain.back() == '.' || domain[domain.size() - 2] == '.') return false;
  return fnIsValidEmailPart(local) && fnIsValidEmailPart(domain);
}

namespace {
// Fixed-point text with halves rounded away from zero, as the "000.0" format
// rounds; independent of the C locale, which a Qt program sets from the user's.
std::string fixedPointText(double value, int decimals) {
  const double scaled = std::round(std::fabs(value) * std::pow(10.0, decimals));
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, scaled, std::chars_format::fixed, 0);
  std::string digits(buffer, result.ptr);
  if (digits.size() <= static_cast<size_t>(decimals))
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
  return (value < 0 && scaled != 0 ? "-" : "") + digits;
}
}  // namespace

std::string fnFormatFixedReal(int width, int decimals, double value) {
  std::string text = fixedPointText(value, decimals < 0 ? 0 : decimals);
  if (width < 0 || text.size() > static_cast<size_t>(width))
    return std::string(static_cast<size_t>(width > 0 ? width : 0), '*');
  text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  for (char& c : text) {
    if (c == '.') c = kDecimalSeparator;
    if (c == ' ') c = '0';
  }
  const auto minus = text.find('-');
  if (minus != std::string::npos) text = "-" + text.substr(0, minus) + text.substr(minus + 1);
  return text;
}

std::string fnZeroPadInt(long long value, int width) {
  if (width <= 0) return {};
  // Digits from the right, without the floating-point path: card codes and
  // counters are formatted by the thousand per deal.
  unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  const int sign = value < 0 ? 1 : 0;
  if (count + sign > width) return std::string(static_cast<size_t>(width), '*');
  std::string text(static_cast<size_t>(width), '0');
  if (sign) text[0] = '-';
  for (int i = 0; i < count; ++i) text[static_cast<size_t>(width - 1 - i)] = digits[i];
  return text;
}

float fnPercentOf(int a, int b) {
  const long long total = static_cast<long long>(a) + b;
  if (total == 0) return 0.0f;
  const float percent = static_cast<float>(a) * 100.0f / static_cast<float>(total);
  const std::string text = fixedPointText(static_cast<double>(percent), 1);
  float value = 0.0f;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

long long fnIntPower(long long base, int exponent) {
  long long result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

std::string fnSecondsToHMS(long long seconds, int hourWidth) {
  const long long hours = seconds / 3600;
  const long long rest = seconds - hours * 3600;
  std::string result = fnZeroPadInt(hours, hourWidth) + kTimeSeparator + fnZeroPadInt(rest / 60, 2) + kTimeSeparator +
                       fnZeroPadInt(rest % 60, 2);
  if (result.compare(0, 2, "**") == 0) result = std::string("99") + kTimeSeparator + "99" + kTimeSeparator + "99";
  return result;
}

int fnStrToInt(const std::string& text) {
  const std::string trimmed = fnTrimStr(text);
  int value = 0;
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (trimmed.empty() || ec != std::errc() || ptr != last)
    throw std::invalid_argument("'" + text + "' is not a valid integer value");
  return value;
}

int fnStrToIntDef(const std::string& text, int fallback) {
  try {
    return fnStrToInt(text);
  } catch (const std::invalid_argument&) {
    return fallback;
  }
}

bool fnReadWholeNumber(const std::string& text, long long& number) {
  const std::string trimmed = fnTrimStr(text);
  if (trimmed.empty()) return false;
  std::size_t used = 0;
  long long read = 0;
  try {
    read = std::stoll(trimmed, &used);
  } catch (const std::exception&) {
    return false;
  }
  if (used != trimmed.size()) return false;
  number = read;
  return true;
}
