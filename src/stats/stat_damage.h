#pragma once
// A statistics file found damaged is read as well as it can be, and the next
// write would make that reading final. Before its first rewrite a copy of the
// file as it was is kept beside it, and the player is told once.
#include <functional>
#include <optional>
#include <string>

#include "core/damaged_copy.h"

// A Stat.dat record with a field that is no number (read as 0 with every
// field after it).
bool fnIsDamagedStatRecord(const std::string& value);
// A hi-score row with a score or seconds that is no number: it sorts as the
// row before it, and a rewrite keeps only that.
bool fnIsDamagedHiScoreRow(const std::string& row);

// Keeps path + ".damaged-" + today (yyyymmdd) unless this run kept one of
// the file already; says so once. False when no copy could be made.
bool fnKeepDamagedCopy(const std::string& path);
// A copy as above, made now whatever this run kept before (for a file that
// is then deleted), without a word: its name, nothing when none could be made.
std::optional<std::string> fnCopyDamagedFile(const std::string& path);

// A file that is no text of single bytes (zero-filled by a crash, saved as
// UTF-16) holds nothing the store can find: the copy is kept and the file
// starts again from `header`. Checked once a run per file; true when it was.
bool fnRestartUnreadableStatFile(const std::string& path, const std::string& header);

// The bytes of a file with its records cut short mended, so that nothing is
// read from a cut part; nothing when no record is cut.
using TCutMend = std::function<std::optional<std::string>(const std::string& bytes)>;
// Whether a file may hold a record cut short, told from as little of it as
// shows one (its last line, its size); false also when it cannot be read.
using TCutLook = std::function<bool(const std::string& path)>;
// Once a run per file: a file with a record cut short (another program cut
// it inside a line) is kept as a copy, the player is told, and the file takes
// its mended bytes. The whole file is read only when `look` (when given)
// finds a cut. True when it was mended.
bool fnMendCutStatFile(const std::string& path, const TCutMend& mend, const TCutLook& look = {});
