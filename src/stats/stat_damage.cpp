/*
 * Copies damaged statistics files aside and replaces the contents of those it can restart or mend,
 * remembering by path what this run has already done. Both rewriting functions mark the path as
 * checked, read the bytes, and replace the file only once a copy of it exists.
 */
#include "stats/stat_damage.h"

#include <map>
#include <set>

#include "core/damaged_copy.h"
#include "core/file_utils.h"
#include "core/messages.h"

namespace {

// The copy kept in this run of each file.
std::map<std::string, std::string> kept;
std::set<std::string> checked;
std::set<std::string> checkedForCuts;
const char* const kCutWhy = "a record in it is cut short. What is cut off cannot be read and is left out from now on.";

std::optional<std::string> keepCopy(const std::string& path, const std::string& bytes) {
  const auto copy = fnWriteDamagedCopy(path, bytes);
  if (copy) kept[path] = *copy;
  return copy;
}

}  // namespace

std::optional<std::string> fnCopyDamagedFile(const std::string& path) {
  std::string bytes;
  if (!fnReadFileBytes(path, bytes)) return std::nullopt;
  return keepCopy(path, bytes);
}

bool fnKeepDamagedCopy(const std::string& path) {
  if (kept.contains(path)) return true;
  const auto copy = fnCopyDamagedFile(path);
  // The message appears even when the copy failed. Only a success enters the map, so after a
  // failure the next call tries, and tells, again.
  fnShowInfoMsg(fnDamagedFileText("statistics", path, "the values that cannot be read count as 0 from now on.", copy));
  return copy.has_value();
}

bool fnRestartUnreadableStatFile(const std::string& path, const std::string& header) {
  // The path is entered before the file is read, so one that proves whole, unreadable or
  // impossible to copy is not tried again in this run.
  if (!checked.insert(path).second) return false;
  std::string bytes;
  if (!fnReadFileBytes(path, bytes) || bytes.find('\0') == std::string::npos) return false;
  if (!fnKeepDamagedCopy(path)) return false;
  return fnWriteFileAtomic(path, header);
}

bool fnMendCutStatFile(const std::string& path, const TCutMend& mend, const TCutLook& look) {
  if (!checkedForCuts.insert(path).second) return false;
  if (look && !look(path)) return false;
  std::string bytes;
  if (!fnReadFileBytes(path, bytes)) return false;
  const std::optional<std::string> mended = mend(bytes);
  if (!mended) return false;
  // The bytes mended are the ones kept: a log is read once.
  const auto copy = kept.contains(path) ? std::optional(kept[path]) : keepCopy(path, bytes);
  fnShowInfoMsg(fnDamagedFileText("statistics", path, kCutWhy, copy));
  // Without a copy the file keeps its bytes, although the player has been told.
  return copy && fnWriteFileAtomic(path, *mended);
}
