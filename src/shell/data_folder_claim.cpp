#include "shell/data_folder_claim.h"

#include <QApplication>
#include <QLockFile>
#include <QString>
#include <memory>

#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/messages.h"
#include "stats/file_transaction.h"

namespace {

std::unique_ptr<QLockFile> claim;

}  // namespace

bool fnClaimDataFolder() {
  auto lock = std::make_unique<QLockFile>(QString::fromStdString(DataFolder + kDataFolderLockFile));
  // The lock is held for the whole run: only a dead owner makes it stale,
  // never its age.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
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
