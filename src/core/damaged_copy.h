#pragma once
// A damaged file is kept as it was beside it before anything mends or
// rewrites it, so that what the program could not read is never lost.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// path + ".damaged-" + today (yyyymmdd), with "-2", "-3" ... when taken.
std::string fnDamagedCopyName(const std::string& path);
// Writes the bytes under a new fnDamagedCopyName: its name, nothing when no
// copy could be written.
std::optional<std::string> fnWriteDamagedCopy(const std::string& path, const std::string& bytes);
// What the player is told of a damaged file (`kind`: "statistics",
// "settings"): `why` and the copy kept, or that no copy could be kept.
std::string fnDamagedFileText(const std::string& kind, const std::string& path, const std::string& why,
                              const std::optional<std::string>& copy);

// The bytes cut into lines at CR LF, LF or CR; `end` of the last line equals
// `next` when the file ends inside it, without a line end.
struct TByteLine {
  std::size_t begin = 0;
  std::size_t end = 0;   // one past the text
  std::size_t next = 0;  // one past the line end
};
std::vector<TByteLine> fnByteLines(const std::string& bytes);
// Where the last line of fnByteLines begins in `bytes`, the end of a file:
// nothing when its begin lies before them (no line end before the last line's
// text and `fromStart` false: they are not the whole file).
std::optional<std::size_t> fnLastLineBegin(std::string_view bytes, bool fromStart);
