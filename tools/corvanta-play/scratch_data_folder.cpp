#include "corvanta-play/scratch_data_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

TScratchDataFolder::TScratchDataFolder(const std::string& tool) {
  // Not fs::temp_directory_path: it throws on a TMPDIR that is no folder.
  const char* given = std::getenv("TMPDIR");
  const std::string parent = given && *given ? given : "/tmp";
  std::error_code error;
  if (!fs::is_directory(parent, error)) {
    problem_ = "the temporary folder " + parent + (fs::exists(parent, error) ? " is not a folder" : " does not exist");
    return;
  }
  std::string pattern = (fs::path(parent) / (tool + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    problem_ = "no folder can be made in the temporary folder " + parent + ": " + std::strerror(errno);
    return;
  }
  path_ = pattern + "/";
}

TScratchDataFolder::~TScratchDataFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}
