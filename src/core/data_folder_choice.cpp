#include "core/data_folder_choice.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/data_folder.h"
#include "core/file_utils.h"

namespace fs = std::filesystem;

namespace {

bool writable(const fs::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

// The folder itself, or the nearest parent that exists.
fs::path nearestExisting(fs::path folder) {
  std::error_code ec;
  while (!fs::exists(folder, ec) && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

}  // namespace

std::string fnDataFolderRefusal(const std::string& folder) {
  if (folder.empty() || fs::path(folder).is_relative()) return "Please select a valid folder.";
  const fs::path normal = fs::path(folder).lexically_normal();
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(normal, ec);
  if (normal == normal.root_path() || (!ec && real == real.root_path()))
    return "The root folder can't be the store folder.\nPlease select another folder.";
  const fs::path existing = nearestExisting(normal);
  if (existing != normal && !fs::is_directory(existing, ec)) return "The folder " + folder + " can't be created.";
  if (existing == normal && !fs::is_directory(normal, ec)) return folder + " is not a folder.";
  if (!writable(existing))
    return existing == normal ? "The folder " + folder + " is not writable."
                              : "The folder " + folder + " can't be created.";
  return {};
}

std::string fnDataFolderWriteProblem(const std::string& folder, bool* noRoom) {
  if (noRoom) *noRoom = false;
  if (std::string refusal = fnDataFolderRefusal(folder); !refusal.empty()) return refusal;
  // A full disk takes a new empty file but none of its bytes.
  const auto trial = fnMakeTempFileNameExt(fnWithTrailingSlash(folder), ".write-test-", "tmp");
  const int fd = trial ? ::open(trial->c_str(), O_WRONLY | O_CLOEXEC) : -1;
  if (fd < 0) {
    const int error = errno;
    if (trial) ::unlink(trial->c_str());
    return "The folder " + folder + " is not writable: " + std::strerror(error) + ".";
  }
  const std::string bytes(4096, ' ');
  const bool written =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  ::unlink(trial->c_str());
  if (noRoom) *noRoom = !written && (error == ENOSPC || error == EDQUOT);
  if (!written) return "The folder " + folder + " is not writable: " + std::strerror(error) + ".";
  return {};
}

bool fnSameDataFolder(const std::string& a, const std::string& b) {
  return fnWithTrailingSlash(a) == fnWithTrailingSlash(b);
}

bool fnSaveDataFolderChoice(const std::string& pointerFolder, const std::string& folder, std::string& error) {
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fnDirExists(folder)) {
      error = "The folder " + folder + " can't be created.";
      return false;
    }
  }
  const std::string pointer = fnResolveFileName(pointerFolder, kDataFolderPointerFile);
  fnClearReadOnlyHidden(pointer);
  const std::string line = folder.empty() ? std::string(kDefaultDataFolderMark) : folder;
  if (!fnWriteFileAtomic(pointer, line + "\r\n")) {
    error = fnPointerFileSaveError(pointer);
    return false;
  }
  return true;
}
