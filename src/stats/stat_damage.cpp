#include "stats/stat_damage.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <set>

#include "core/file_utils.h"
#include "core/messages.h"

namespace fs = std::filesystem;

namespace {

// The copy kept in this run of each file.
std::map<std::string, std::string> kept;
std::set<std::string> checked;

std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[9];
  std::strftime(text, sizeof text, "%Y%m%d", &local);
  return text;
}

}  // namespace

std::string fnDamagedCopyName(const std::string& path) {
  const std::string base = path + ".damaged-" + today();
  std::error_code ec;
  std::string name = base;
  for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::optional<std::string> fnCopyDamagedFile(const std::string& path) {
  std::string bytes;
  if (!fnReadFileBytes(path, bytes)) return std::nullopt;
  const std::string copy = fnDamagedCopyName(path);
  if (!fnWriteFileAtomic(copy, bytes)) return std::nullopt;
  kept[path] = copy;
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
