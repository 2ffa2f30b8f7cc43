#pragma once
// Whole text files as lists of lines (bytes, Latin-1). Lines end in CR LF on
// writing; CR LF, LF and a lone CR are all accepted on reading.
#include <cstdint>
#include <string>
#include <vector>

#include "core/file_handle.h"

// Lines of a text, ends of line (CR LF, LF or CR) removed.
std::vector<std::string> fnSplitLines(const std::string& bytes);

// False when the file cannot be opened; `lines` is then empty.
bool fnReadLineFile(const std::string& path, std::vector<std::string>& lines);

// Replaces the file through a temporary file in the same folder; false (and
// the old file untouched) when any step fails.
bool fnWriteLineFileAtomic(const std::string& path, const std::vector<std::string>& lines);

// What an append at the end of a file `size` bytes long writes before its own
// text, so that the text starts a line of its own: nothing in an empty file or
// after a line end, LF after a lone CR, CR LF otherwise.
std::string fnLineBreakBefore(const TFileHandle& file, std::int64_t size);

// Path of the file of `folder` whose name equals `name` without regard to
// case; the exact spelling wins. Empty when there is none. `folder` ends in "/"
// or is empty (the current folder).
std::string fnFindFileCaseless(const std::string& folder, const std::string& name);
