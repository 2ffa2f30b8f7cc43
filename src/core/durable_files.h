#pragma once
// What keeps the player's files whole through a crash, a second copy of the
// program and a file kept elsewhere behind a symbolic link.
#include <functional>
#include <memory>
#include <string>

#include "core/file_handle.h"

// The file a write of Path changes: Path itself, or the file its symbolic
// links lead to (which need not exist yet), so that a link stays a link.
std::string fnWriteTarget(const std::string& path);

// Removes from Folder the temporary files that a write cut short by a crash
// left behind (the new contents of atomic rewrites and transactions, the
// copies of old contents, the section rewrites of the statistics store).
// Only for a folder no other program is writing; the count removed.
int fnRemoveCrashLeftovers(const std::string& folder);

// Makes the folder's entries (a rename, a new file) last through a crash.
bool fnSyncFolder(const std::string& folder);
// True when what was written through the handle is on the disk.
bool fnSyncFile(const TFileHandle& file);

// While one lives, the two syncs above are gathered, and each file and
// folder asked for is synced once, when the last batch ends or at
// fnFlushSyncs: a change that writes a file several times pays one sync for
// it. A write that must be on the disk before the next change is made
// flushes first. The new content of an atomic rewrite is synced before its
// rename all the same.
class TSyncBatch {
 public:
  TSyncBatch();
  // The outermost one hands what is left to fnSyncLater; a failure is told
  // as a failed write.
  ~TSyncBatch();
  TSyncBatch(const TSyncBatch&) = delete;
  TSyncBatch& operator=(const TSyncBatch&) = delete;
};
// True while one lives.
bool fnSyncBatchLives();
// Syncs what the batch gathered so far; false when a sync failed, and
// `failed` then names what. A file removed meanwhile is left out, and so is
// `leaveOut` (a journal about to be removed), which stays gathered.
bool fnFlushSyncs(const std::string& leaveOut = {}, std::string* failed = nullptr);
// The same, but the files the batch made new (fnMakeFileInBatch) stay
// gathered: a journal that can make them again goes on the disk first, and
// they after it, with the changes it covers.
bool fnFlushSyncsButMadeFiles();

// Makes a file not there yet holding `bytes`, whole or not at all for every
// reader, as fnWriteFileAtomic does; inside a batch its contents are synced
// with the batch's, after it shows, so that the window does not wait for
// them. An existing file is replaced by fnWriteFileAtomic. False when it
// cannot be written.
bool fnMakeFileInBatch(const std::string& path, const std::string& bytes);

// Puts a new version of an existing file, complete in `temp` beside it and
// written through `file`, into the batch that lives: it is synced and moved
// into the file's place on the sync thread with the batch's other files, and
// every open of the file by its name opens it until then. A newer version of
// the same file takes its place. False outside a batch, or when the file is
// not there: the caller moves it into place itself.
bool fnReplaceInBatch(const TFileHandle& file, const std::string& temp, const std::string& target);
// A new version the batch holds is not in its file's place yet.
bool fnBatchHoldsReplaces();
// The new version of the file at `path` that waits to be moved into its
// place, or empty.
std::string fnReplacementToOpen(const std::string& path);

// Hands what the batch gathered so far (but `leaveOut`) to a thread of its
// own, which syncs it after everything handed over before; `then` runs on
// the window's thread afterwards with the path of a file whose sync failed
// (empty when all of it is on the disk). The window goes on meanwhile. With
// no window to call back (a wait host that takes no later calls) the syncs
// run at once and `then` before this returns.
void fnSyncLater(std::function<void(const std::string& failed)> then, const std::string& leaveOut = {});
// Replaces an existing file as fnWriteFileAtomic does, but syncs the new
// content, moves it into place and syncs the folder on the thread of
// fnSyncLater, after everything handed over before, so that the window goes
// on meanwhile; this program reads the new content from now on. While a
// batch lives the replace goes with its files (fnReplaceInBatch). A file not
// there yet is written at once. False when the new content cannot be
// written; a failure later is told as a failed write.
bool fnWriteFileAtomicLater(const std::string& path, const std::string& bytes);
// While one lives, the replaces above of one file are joined: the newest
// content is moved into place once, when the last one ends, and read in the
// meantime. One action of the player replaces each file once.
class TJoinedReplaces {
 public:
  TJoinedReplaces();
  ~TJoinedReplaces();
  TJoinedReplaces(const TJoinedReplaces&) = delete;
  TJoinedReplaces& operator=(const TJoinedReplaces&) = delete;
};
// Before a change of the file that does not go through its replace: the
// replace held or under way is on the disk first.
void fnSettleReplace(const std::string& path);
// The new content of a file whose replace is still under way, or nullptr.
std::shared_ptr<const std::string> fnPendingFileBytes(const std::string& path);

// Waits until everything handed over is on the disk and its `then` has run:
// before a change that must follow it, and before the program ends.
void fnWaitForSyncs();

// An exclusive advisory lock on a folder, held while the object lives; the
// constructor waits for another holder to let go. Changes that read, change
// and write a file of the folder take it, so that two of them never
// interleave. A folder that cannot be opened gives no lock (held() false).
class TFolderLock {
 public:
  explicit TFolderLock(const std::string& folder);
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;
  ~TFolderLock();
  bool held() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};
