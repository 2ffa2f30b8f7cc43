#include "shell/data_folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLockFile>
#include <QString>
#include <cerrno>
#include <memory>

#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/messages.h"
#include "stats/file_transaction.h"

namespace {

std::unique_ptr<QLockFile> claim;

enum class TOldLock { Held, Removed, Stuck };

// A running copy keeps its lock file locked (flock) for the whole run, so a
// lock file nobody has locked was left by a copy that is gone: a crash, a
// power cut that kept the name but not the lines, a hand. What is not a
// regular file (a link, dangling or not) no copy of ours made. Such a lock
// is removed, a link as a link; one that cannot be removed is Stuck.
TOldLock removeAbandonedLock(const std::string& path) {
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0) return errno == ENOENT ? TOldLock::Removed : TOldLock::Held;
  if (S_ISDIR(entry.st_mode)) return TOldLock::Stuck;
  if (!S_ISREG(entry.st_mode)) return ::unlink(path.c_str()) == 0 ? TOldLock::Removed : TOldLock::Stuck;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return TOldLock::Held;
  bool abandoned = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (!abandoned && errno != EWOULDBLOCK) {
    // No locks on this file system: lines that name no process are no copy's.
    qint64 pid = 0;
    QString host, application;
    abandoned = !QLockFile(QString::fromStdString(path)).getLockInfo(&pid, &host, &application);
  }
  TOldLock state = TOldLock::Held;
  if (abandoned) state = ::unlink(path.c_str()) == 0 ? TOldLock::Removed : TOldLock::Stuck;
  ::close(fd);
  return state;
}

}  // namespace

bool fnClaimDataFolder() {
  const std::string path = DataFolder + kDataFolderLockFile;
  auto lock = std::make_unique<QLockFile>(QString::fromStdString(path));
  // The lock is held for the whole run: only a dead owner makes it stale,
  // never its age.
  lock->setStaleLockTime(0);
  bool locked = lock->tryLock(0);
  if (!locked && lock->error() == QLockFile::LockFailedError) {
    const TOldLock old = removeAbandonedLock(path);
    // Left behind in a folder that cannot be written: used without a lock,
    // as such a folder is.
    if (old == TOldLock::Stuck) return true;
    if (old == TOldLock::Removed) locked = lock->tryLock(0);
  }
  if (locked) {
    claim = std::move(lock);
    // No other copy writes here now: a journal or a temporary file is what a
    // crash left.
    fnFinishFileTransaction(DataFolder + kTransactionJournal);
    fnRemoveCrashLeftovers(DataFolder);
    return true;
  }
  if (lock->error() != QLockFile::LockFailedError) return true;
  if (qApp)
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  fnShowInfoMsg(std::string(kAlreadyRunningMessage) + ":\r\r" + DataFolder);
  return false;
}

void fnReleaseDataFolder() { claim.reset(); }
