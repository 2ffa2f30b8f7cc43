#include "support/change_kill.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

#include "core/durable_files.h"

namespace {

std::atomic<int> killAt{0};
std::atomic<int> changes{0};

// The sync thread calls the hooks too: each runs under one lock, so that a
// test that changes a hook waits for the call under way, and the call holds
// its own copy, so that a hook that changes itself runs to its end.
struct THooks {
  std::mutex mutex;
  std::shared_ptr<const std::function<void()>> beforeChange;
  std::shared_ptr<const std::function<void(int)>> onSync;
  std::shared_ptr<const std::function<bool(int)>> failSync;
  // Read without the lock by every write of the process.
  std::atomic<bool> beforeSet{false};
  std::atomic<bool> syncSet{false};
  bool lockedForFork = false;
};

// Inside a hook this thread holds the lock already.
thread_local int hookDepth = 0;
thread_local bool inBefore = false;

THooks* made = nullptr;

// A child forked while another thread ran a hook would find the lock held
// for good.
void lockForFork() {
  if (hookDepth > 0) return;
  made->mutex.lock();
  made->lockedForFork = true;
}
void unlockAfterFork() {
  if (!made->lockedForFork) return;
  made->lockedForFork = false;
  made->mutex.unlock();
}

// Never destroyed: a sync thread may still change a file as the process ends.
THooks& hooks() {
  static const bool once = [] {
    made = new THooks;
    ::pthread_atfork(lockForFork, unlockAfterFork, unlockAfterFork);
    return true;
  }();
  (void)once;
  return *made;
}

template <typename TCall>
auto underHooks(TCall call) {
  THooks& h = hooks();
  std::unique_lock lock(h.mutex, std::defer_lock);
  if (hookDepth == 0) lock.lock();
  ++hookDepth;
  struct TLeave {
    ~TLeave() { --hookDepth; }
  } leave;
  return call(h);
}

template <typename TFunction>
void setHook(std::shared_ptr<const TFunction> THooks::*slot, TFunction function) {
  auto next = function ? std::make_shared<const TFunction>(std::move(function)) : nullptr;
  underHooks([&](THooks& h) {
    (h.*slot).swap(next);
    h.beforeSet = h.beforeChange != nullptr;
    h.syncSet = h.onSync != nullptr || h.failSync != nullptr;
  });
  // The old hook, freed out of the lock.
}

void counted() {
  const int at = killAt.load();
  if (at > 0 && changes.fetch_add(1) + 1 == at) ::_exit(0);
  if (inBefore || !hooks().beforeSet.load()) return;
  underHooks([](THooks& h) {
    const auto before = h.beforeChange;
    if (!before) return;
    inBefore = true;
    (*before)();
    inBefore = false;
  });
}

void countedOnFile(int fd) {
  if (killAt.load() <= 0 && (inBefore || !hooks().beforeSet.load())) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) counted();
}

template <typename TFunction>
TFunction next(TFunction, const char* name) {
  return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

void fnKillBeforeChange(int n) {
  changes = 0;
  killAt = n;
}

void fnBeforeEachChange(std::function<void()> before) { setHook(&THooks::beforeChange, std::move(before)); }

void fnOnEachSync(std::function<void(int fd)> synced) { setHook(&THooks::onSync, std::move(synced)); }

void fnFailSyncs(std::function<bool(int fd)> fails) { setHook(&THooks::failSync, std::move(fails)); }

bool fnRunKilledBeforeChange(int n, const std::function<void()>& work) {
  // The child would sync and move again what this process has under way.
  fnWaitForSyncs();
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
  const auto callHooks = [fd](THooks& h) {
    const auto synced = h.onSync;
    const auto failing = h.failSync;
    if (synced) (*synced)(fd);
    return failing && (*failing)(fd);
  };
  const bool fails = hooks().syncSet.load() && underHooks(callHooks);
  if (fails) {
    errno = EIO;
    return -1;
  }
  return real(fd);
}

}  // extern "C"
