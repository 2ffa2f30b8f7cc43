#include "stats/stat_file_reach.h"

#include <filesystem>

#include "core/file_handle.h"

bool fnStatFileUnreachable(const std::string& path) {
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found) return false;
  try {
    // A link whose file is away opens as a missing file does.
    return !TFileHandle::openForRead(path).isOpen();
  } catch (const TOpenError&) {
    return true;
  }
}
