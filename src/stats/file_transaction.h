#pragma once
// Several files of the data folder changed as one: every new content is
// written beside its file first, and only when all of them are written are
// they moved into place. A move that fails puts back the files moved before
// it, so the folder ends either wholly changed or as it was.
//
// With a journal the same holds across a crash: the journal is written before
// the first file is moved and names every move; the next start finishes the
// moves (fnFinishFileTransaction), or puts back those made when the crash
// came while the change was being taken back.
#include <functional>
#include <string>
#include <vector>

// The journal of the data folder's transactions.
inline constexpr const char* kTransactionJournal = "Transaction.jnl";

// Runs before each change a transaction makes to the folder; a test stops
// the program there as a crash would.
extern std::function<void()> FileTransactionStep;

// Completes or takes back the transaction a crash interrupted, as its journal
// says, and removes the journal. False when there was none.
bool fnFinishFileTransaction(const std::string& journal);

class TFileTransaction {
 public:
  TFileTransaction() = default;
  explicit TFileTransaction(std::string journal) : journal_(std::move(journal)) {}
  TFileTransaction(const TFileTransaction&) = delete;
  TFileTransaction& operator=(const TFileTransaction&) = delete;
  // Removes whatever a transaction that was not committed left behind.
  ~TFileTransaction();

  // The file's new bytes. False for a file marked read-only or one whose
  // new content cannot be written; failedPath() then names it.
  bool replace(const std::string& path, const std::string& bytes);
  // The file takes a new name (a file already under that name is replaced).
  void rename(const std::string& from, const std::string& to);

  // Moves everything into place; false (everything put back) with failedPath().
  bool commit();
  const std::string& failedPath() const { return failed_; }

 private:
  struct TStep {
    std::string source;  // the new content, or the file to rename
    std::string target;
    bool renaming = false;
    std::string backup;  // the target's old content while committing
    bool done = false;
  };
  void rollBack();
  void discard();
  bool writeJournal(bool forward) const;

  std::string journal_;
  std::vector<TStep> steps_;
  std::string failed_;
};
