/*
 * Turns failed statistics writes into at most one message and lets a caller ask whether its own
 * writes failed. Both the guard and the watch work by putting a message service of their own in
 * front of the current one and restoring it afterwards, so they must end in the reverse order of
 * their start. Failures caught by a guard reach a watch through the shared list of reported files,
 * not through its message service.
 */
#include "stats/stat_failures.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/messages.h"

namespace {

bool failureSaid = false;
// The files of the failures reported while a writer is watched, in turn.
std::vector<std::string> reportedFiles;
int watches = 0;
// A report's own message: its file is noted above.
bool reporting = false;
int untold = 0;

// Folder and letter case are dropped, so "C:/Data/STAT.DAT" and "Stat.dat" compare equal; only A
// to Z are folded.
std::string lowerName(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

bool isStoreFailure(const std::string& message) {
  return message.rfind("Write error on file", 0) == 0 || message == "Error creating temp file." ||
         message.rfind("Error in renaming the file", 0) == 0 || message.rfind("Error in deleting the file", 0) == 0;
}

// Passes every message on, except the store's own reports of a failed
// write, which it notes.
class TFailureCatcher : public TMessageService {
 public:
  explicit TFailureCatcher(TMessageService& next) : next_(next) {}
  void showInfo(const std::string& message) override {
    if (isStoreFailure(message)) failed = true;
    else next_.showInfo(message);
  }
  void showError(const std::string& title, const std::string& message) override { next_.showError(title, message); }
  void showAdvice(const std::string& message, const std::string& key, int page) override {
    next_.showAdvice(message, key, page);
  }
  bool confirmAdvice(const std::string& message, const std::string& key, bool showCancel) override {
    return next_.confirmAdvice(message, key, showCancel);
  }

  bool failed = false;

 private:
  TMessageService& next_;
};

}  // namespace

void fnSetStatFailureSaid(bool said) { failureSaid = said; }

TStatFailuresUntold::TStatFailuresUntold() { ++untold; }
TStatFailuresUntold::~TStatFailuresUntold() { --untold; }

void fnReportStatFailure(const std::string& path, const char* what) {
  if (watches > 0) reportedFiles.push_back(lowerName(path));
  // The order matters: the file is already noted for the watches, and while an untold object lives
  // the exchange is not reached, so a later failure can still be told.
  if (untold > 0 || std::exchange(failureSaid, true)) return;
  // The message itself begins like a store failure. Without this flag a watch would count it as
  // its own even when the file is another writer's.
  reporting = true;
  fnShowInfoMsg(what + path);
  reporting = false;
}

bool fnGuardStatWrite(const std::string& path, const std::function<bool()>& write) {
  TMessageService& previous = fnMessages();
  TFailureCatcher catcher(previous);
  fnSetMessageService(&catcher);
  bool ok = false;
  try {
    ok = write();
  } catch (const std::exception&) {
    ok = false;
  }
  // Must come before the report below: the catcher would swallow that message as one more store
  // failure.
  fnSetMessageService(&previous);
  ok = ok && !catcher.failed;
  if (!ok) fnReportStatFailure(path);
  return ok;
}

// Notes the store's failure messages and passes every message on.
class TStatWriteWatch::TCatcher : public TMessageService {
 public:
  explicit TCatcher(TMessageService& next) : next_(next) {}
  void showInfo(const std::string& message) override {
    // Unlike the guard's catcher, this one counts open errors too, and it still shows what it
    // counts.
    if (!reporting && (isStoreFailure(message) || message.rfind("Open error", 0) == 0)) failed = true;
    next_.showInfo(message);
  }
  void showError(const std::string& title, const std::string& message) override { next_.showError(title, message); }
  void showAdvice(const std::string& message, const std::string& key, int page) override {
    next_.showAdvice(message, key, page);
  }
  bool confirmAdvice(const std::string& message, const std::string& key, bool showCancel) override {
    return next_.confirmAdvice(message, key, showCancel);
  }

  TMessageService& next_;
  bool failed = false;
};

TStatWriteWatch::TStatWriteWatch(std::vector<std::string> ownFiles)
    : reportsBefore_(reportedFiles.size()),
      ownFiles_(std::move(ownFiles)),
      catcher_(std::make_unique<TCatcher>(fnMessages())) {
  for (std::string& name : ownFiles_) name = lowerName(name);
  ++watches;
  fnSetMessageService(catcher_.get());
}

TStatWriteWatch::~TStatWriteWatch() {
  fnSetMessageService(&catcher_->next_);
  // An outer watch holds an index into the list, so the list is emptied only when the last watch
  // ends.
  if (--watches == 0) reportedFiles.clear();
}

bool TStatWriteWatch::failed() const {
  if (catcher_->failed) return true;
  // Reports made before this watch began are skipped. An empty list of own files makes any later
  // report count.
  for (std::size_t i = reportsBefore_; i < reportedFiles.size(); ++i)
    if (ownFiles_.empty() || std::ranges::find(ownFiles_, reportedFiles[i]) != ownFiles_.end()) return true;
  return false;
}
