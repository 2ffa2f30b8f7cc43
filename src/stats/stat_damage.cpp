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

}  // namespace

std::optional<std::string> fnCopyDamagedFile(const std::string& path) {
  std::string bytes;
  if (!fnReadFileBytes(path, bytes)) return std::nullopt;
  const auto copy = fnWriteDamagedCopy(path, bytes);
  if (copy) kept[path] = *copy;
  return copy;
}

bool fnKeepDamagedCopy(const std::string& path) {
  if (kept.contains(path)) return true;
  const auto copy = fnCopyDamagedFile(path);
  if (!copy) {
    fnShowInfoMsg("The statistics file " + path + " is damaged, and no copy of it could be kept in " +
                  fnDamagedCopyName(path) + ".");
    return false;
  }
  fnShowInfoMsg("The statistics file " + path +
                " is damaged: the values that cannot be read count as 0 from now on.\r\r"
                "A copy of the file as it was has been kept as " +
                *copy + ".");
  return true;
}

bool fnRestartUnreadableStatFile(const std::string& path, const std::string& header) {
  if (!checked.insert(path).second) return false;
  std::string bytes;
  if (!fnReadFileBytes(path, bytes) || bytes.find('\0') == std::string::npos) return false;
  if (!fnKeepDamagedCopy(path)) return false;
  return fnWriteFileAtomic(path, header);
}

bool fnMendCutStatFile(const std::string& path, const TCutMend& mend) {
  if (!checkedForCuts.insert(path).second) return false;
  std::string bytes;
  if (!fnReadFileBytes(path, bytes)) return false;
  const std::optional<std::string> mended = mend(bytes);
  if (!mended) return false;
  const auto copy = kept.contains(path) ? std::optional(kept[path]) : fnCopyDamagedFile(path);
  if (!copy) {
    fnShowInfoMsg("The statistics file " + path + " is damaged, and no copy of it could be kept in " +
                  fnDamagedCopyName(path) + ".");
    return false;
  }
  fnShowInfoMsg("The statistics file " + path +
                " is damaged: a record in it is cut short. What is cut off cannot be read and is left out from now "
                "on.\r\rA copy of the file as it was has been kept as " +
                *copy + ".");
  return fnWriteFileAtomic(path, *mended);
}
