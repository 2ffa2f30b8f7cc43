#pragma once
// A statistics file that could not be written is reported once in a run,
// with its path, while the game's other files are still written: a full disk
// or a read-only folder would otherwise give a box for every file of every
// game. Start-up's word that the data folder cannot be written counts as it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

// True: the player has been told already (false starts a new run's count).
void fnSetStatFailureSaid(bool said);

// Shows "Write error on file: " + path (or `what` + path) unless the run has
// said it already.
void fnReportStatFailure(const std::string& path, const char* what = "Write error on file: ");

// While one lives, a failed write is not told and counts as not yet told:
// for a reader that makes the missing files in passing, where a file that
// cannot be made reads as one with no games.
class TStatFailuresUntold {
 public:
  TStatFailuresUntold();
  ~TStatFailuresUntold();
  TStatFailuresUntold(const TStatFailuresUntold&) = delete;
  TStatFailuresUntold& operator=(const TStatFailuresUntold&) = delete;
};

// Runs one write of `path`. False when it failed: it threw, answered false,
// or the store reported a failure meanwhile; the failure is reported once and
// the store's own message is not shown besides.
bool fnGuardStatWrite(const std::string& path, const std::function<bool()>& write);

// Watches the writes of one writer of the end of a game: failed() once it
// reported a failure (said or not) or showed a store's failure message. Given
// the writer's own files (names, any letter case), a failure reported for
// another file, such as one the writer makes sure of on the way, is not its own.
class TStatWriteWatch {
 public:
  explicit TStatWriteWatch(std::vector<std::string> ownFiles = {});
  ~TStatWriteWatch();
  TStatWriteWatch(const TStatWriteWatch&) = delete;
  TStatWriteWatch& operator=(const TStatWriteWatch&) = delete;
  bool failed() const;

 private:
  class TCatcher;
  std::size_t reportsBefore_;
  std::vector<std::string> ownFiles_;
  std::unique_ptr<TCatcher> catcher_;
};
