#include "core/line_file.h"

#include "core/file_utils.h"

std::vector<std::string> fnSplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

bool fnReadLineFile(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (!fnReadFileBytes(path, bytes)) return false;
  lines = fnSplitLines(bytes);
  return true;
}

bool fnWriteLineFileAtomic(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return fnWriteFileAtomic(path, bytes);
}

std::string fnLineBreakBefore(const TFileHandle& file, std::int64_t size) {
  if (size <= 0) return {};
  const std::string last = file.readAt(size - 1, 1);
  if (last == "\n") return {};
  return last == "\r" ? "\n" : "\r\n";
}

std::string fnFindFileCaseless(const std::string& folder, const std::string& name) {
  return fnFindFileCaseInsensitive(folder, name).value_or(std::string());
}
