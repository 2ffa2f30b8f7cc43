#include "support/change_kill.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

int killAt = 0;
int changes = 0;
std::function<void()> beforeChange;
bool inBefore = false;
std::function<void(int)> onSync;
std::function<bool(int)> failSync;

void counted() {
  if (killAt > 0 && ++changes == killAt) ::_exit(0);
  if (beforeChange && !inBefore) {
    inBefore = true;
    beforeChange();
    inBefore = false;
  }
}

void countedOnFile(int fd) {
  if (killAt <= 0 && (!beforeChange || inBefore)) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) counted();
}

template <typename TFunction>
TFunction next(TFunction, const char* name) {
  return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

void fnKillBeforeChange(int n) {
  killAt = n;
  changes = 0;
}

void fnBeforeEachChange(std::function<void()> before) { beforeChange = std::move(before); }

void fnOnEachSync(std::function<void(int fd)> synced) { onSync = std::move(synced); }

void fnFailSyncs(std::function<bool(int fd)> fails) { failSync = std::move(fails); }

bool fnRunKilledBeforeChange(int n, const std::function<void()>& work) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) std::abort();
  if (child == 0) {
    fnKillBeforeChange(n);
    work();
    ::_exit(7);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) std::abort();
  return WEXITSTATUS(status) == 0;
}

// The calls the program, the standard library and Qt change files with.
extern "C" {

ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto real = next(&write, "write");
  countedOnFile(fd);
  return real(fd, buffer, count);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
  static const auto real = next(&writev, "writev");
  countedOnFile(fd);
  return real(fd, parts, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
  static const auto real = next(&pwrite, "pwrite");
  countedOnFile(fd);
  return real(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
  static const auto real = next(&pwrite64, "pwrite64");
  countedOnFile(fd);
  return real(fd, buffer, count, offset);
}

int ftruncate(int fd, off_t length) noexcept {
  static const auto real = next(&ftruncate, "ftruncate");
  countedOnFile(fd);
  return real(fd, length);
}

int rename(const char* from, const char* to) noexcept {
  static const auto real = next(&rename, "rename");
  counted();
  return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
  static const auto real = next(&renameat, "renameat");
  counted();
  return real(fromFolder, from, toFolder, to);
}

int unlink(const char* path) noexcept {
  static const auto real = next(&unlink, "unlink");
  counted();
  return real(path);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
  static const auto real = next(&unlinkat, "unlinkat");
  counted();
  return real(folder, path, flags);
}

int remove(const char* path) noexcept {
  static const auto real = next(&remove, "remove");
  counted();
  return real(path);
}

int fsync(int fd) {
  static const auto real = next(&fsync, "fsync");
  if (onSync) onSync(fd);
  if (failSync && failSync(fd)) {
    errno = EIO;
    return -1;
  }
  return real(fd);
}

}  // extern "C"
