#include "stats/stat_failures.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/messages.h"

namespace {

bool failureSaid = false;
int failuresReported = 0;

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

void fnReportStatFailure(const std::string& path, const char* what) {
  ++failuresReported;
  if (!std::exchange(failureSaid, true)) fnShowInfoMsg(what + path);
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
    if (isStoreFailure(message) || message.rfind("Open error", 0) == 0) failed = true;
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

TStatWriteWatch::TStatWriteWatch()
    : reportsBefore_(failuresReported), catcher_(std::make_unique<TCatcher>(fnMessages())) {
  fnSetMessageService(catcher_.get());
}

TStatWriteWatch::~TStatWriteWatch() { fnSetMessageService(&catcher_->next_); }

bool TStatWriteWatch::failed() const { return catcher_->failed || failuresReported != reportsBefore_; }
