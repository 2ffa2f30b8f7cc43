#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>

#include "core/build_constants.h"
#include "core/durable_files.h"
#include "core/messages.h"

namespace {

void sayRefused(const std::string& path, const std::string& reason) {
  static std::mutex mutex;
  static std::set<std::string> said;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (!said.insert(path).second) return;
  }
  fnShowInfoMsg("The file " + path + " cannot be used: " + reason + ".\r\rIt is left as it is.");
}

int openRegularFile(const std::string& path, int flags, std::int64_t mostBytes) {
  // Without O_NONBLOCK opening a named pipe would wait for a writer.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0) error = errno;
  else if (S_ISDIR(info.st_mode)) error = EISDIR;
  else if (!S_ISREG(info.st_mode)) {
    sayRefused(path, "it is no regular file");
    error = EINVAL;
  } else if (info.st_size > mostBytes) {
    sayRefused(path, "at " + std::to_string(info.st_size) + " bytes it is larger than any file " + build::kProductName +
                         " writes");
    error = EFBIG;
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    error = errno;
  }
  if (error == 0) return fd;
  ::close(fd);
  errno = error;
  return -1;
}

}  // namespace

int fnOpenRegularFile(const std::string& path, int flags, std::int64_t mostBytes) {
  const std::string replacement = fnReplacementToOpen(path);
  if (!replacement.empty()) {
    const int fd = openRegularFile(replacement, flags, mostBytes);
    // Gone: moved into the file's place meanwhile.
    if (fd >= 0 || errno != ENOENT) return fd;
  }
  return openRegularFile(path, flags, mostBytes);
}
