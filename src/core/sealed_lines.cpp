#include "core/sealed_lines.h"

#include <array>

namespace {

constexpr std::string_view kSealMark = "#crc32 ";
constexpr std::size_t kHexDigits = 8;

constexpr std::array<std::uint32_t, 256> makeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kTable = makeTable();

std::string sealLine(std::uint32_t crc) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line(kSealMark);
  for (int shift = 28; shift >= 0; shift -= 4) line += kHex[(crc >> shift) & 0xF];
  return line + "\r\n";
}

bool isSealLine(std::string_view text) {
  if (text.size() != kSealMark.size() + kHexDigits || !text.starts_with(kSealMark)) return false;
  for (const char c : text.substr(kSealMark.size()))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace

std::uint32_t fnCrc32(std::string_view bytes, std::uint32_t crc) {
  crc = ~crc;
  for (const char c : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::string fnSealLines(const std::vector<std::string>& lines) { return fnSealedAppend({}, lines); }

std::string fnSealedAppend(std::string_view sealed, const std::vector<std::string>& lines) {
  const std::string added = joined(lines);
  return added + sealLine(fnCrc32(added, fnCrc32(sealed)));
}

TUnsealedLines fnUnsealLines(std::string_view bytes) {
  TUnsealedLines result;
  std::uint32_t crc = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t newline = bytes.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline + 1;
    std::string_view text = bytes.substr(start, end - start);
    if (text.ends_with('\n')) text.remove_suffix(1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    if (isSealLine(text)) {
      if (bytes.substr(start, end - start) == sealLine(crc)) {
        result.covered = result.lines.size();
        result.sealedSize = end;
      }
    } else {
      result.lines.emplace_back(text);
    }
    crc = fnCrc32(bytes.substr(start, end - start), crc);
    start = end;
  }
  return result;
}
