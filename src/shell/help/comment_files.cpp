#include "shell/help/comment_files.h"

#include <cstdio>
#include <filesystem>

#include "core/data_folder.h"
#include "core/file_utils.h"

std::optional<std::string> fnCommentFilePath(const std::string& gameName) {
  if (!fnIsSafeNamePart(gameName)) return std::nullopt;
  return DataFolder + "Comments_" + gameName + ".rtf";
}

bool fnHasComment(const std::string& gameName) {
  const auto path = fnCommentFilePath(gameName);
  std::error_code error;
  return path && std::filesystem::is_regular_file(*path, error);
}

std::string fnReadComment(const std::string& gameName) {
  const auto path = fnCommentFilePath(gameName);
  std::string bytes;
  if (!path || !fnReadFileBytes(*path, bytes)) return {};
  return bytes;
}

bool fnWriteComment(const std::string& gameName, const std::string& rtf, bool empty) {
  const auto path = fnCommentFilePath(gameName);
  if (!path) return false;
  if (empty) {
    std::remove(path->c_str());
    return true;
  }
  return fnWriteFileAtomic(*path, rtf);
}
