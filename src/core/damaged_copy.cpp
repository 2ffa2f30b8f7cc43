#include "core/damaged_copy.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "core/file_utils.h"

namespace {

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
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

std::optional<std::string> fnWriteDamagedCopy(const std::string& path, const std::string& bytes) {
  const std::string copy = fnDamagedCopyName(path);
  if (!fnWriteFileAtomic(copy, bytes)) return std::nullopt;
  return copy;
}

std::string fnDamagedFileText(const std::string& kind, const std::string& path, const std::string& why,
                              const std::optional<std::string>& copy) {
  if (!copy)
    return "The " + kind + " file " + path + " is damaged, and no copy of it could be kept in " +
           fnDamagedCopyName(path) + ".";
  return "The " + kind + " file " + path + " is damaged: " + why +
         "\r\rA copy of the file as it was has been kept as " + *copy + ".";
}

std::vector<TByteLine> fnByteLines(const std::string& bytes) {
  std::vector<TByteLine> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
    std::size_t next = end;
    if (end < bytes.size()) next = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    lines.push_back({at, end, next});
    at = next;
  }
  return lines;
}

std::optional<std::size_t> fnLastLineBegin(std::string_view bytes, bool fromStart) {
  std::size_t textEnd = bytes.size();
  if (bytes.ends_with("\r\n")) textEnd -= 2;
  else if (bytes.ends_with('\r') || bytes.ends_with('\n')) --textEnd;
  const auto before = bytes.substr(0, textEnd).find_last_of("\r\n");
  if (before != std::string_view::npos) return before + 1;
  if (fromStart) return 0;
  return std::nullopt;
}
