#pragma once
// Lines kept with a checksum of their bytes, for a file that a crash, an
// editor or a cut-off copy may change: each write ends in a line holding the
// CRC-32 of every byte before it. Lines are added by an append of the lines
// and a new checksum line, so that what an append cut short left behind the
// last good checksum is told apart from what the checksum covers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// CRC-32 (the polynomial of zlib and PNG), continued from `crc`: the
// checksum of a text equals that of its tail continued from its head's.
std::uint32_t fnCrc32(std::string_view bytes, std::uint32_t crc = 0);

// The lines, each with CR LF, and the checksum line.
std::string fnSealLines(const std::vector<std::string>& lines);
// What to write after `sealed` (bytes ending in a good checksum line) to add
// the lines to it.
std::string fnSealedAppend(std::string_view sealed, const std::vector<std::string>& lines);

struct TUnsealedLines {
  // Every line but the checksum lines, those the last good checksum covers first.
  std::vector<std::string> lines;
  std::size_t covered = 0;
  // The bytes up to the end of the last good checksum line; 0 when none holds.
  std::size_t sealedSize = 0;
};
TUnsealedLines fnUnsealLines(std::string_view bytes);
