#include "stats/file_transaction.h"

#include <filesystem>

#include "core/file_utils.h"

namespace fs = std::filesystem;

namespace {

bool markedReadOnly(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return false;
  return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

std::string folderOf(const std::string& path) {
  const fs::path p(path);
  return p.has_parent_path() ? fnWithTrailingSlash(p.parent_path().string()) : "";
}

// A second name for the file's present content: a hard link, else a copy.
bool keepCopy(const std::string& path, std::string& backup) {
  const auto name = fnMakeTempFileNameExt(folderOf(path), ".old-", "tmp");
  if (!name) return false;
  std::error_code ec;
  fs::remove(*name, ec);
  fs::create_hard_link(path, *name, ec);
  if (ec) fs::copy_file(path, *name, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    fs::remove(*name, ec);
    return false;
  }
  backup = *name;
  return true;
}

}  // namespace

TFileTransaction::~TFileTransaction() { discard(); }

bool TFileTransaction::replace(const std::string& path, const std::string& bytes) {
  if (markedReadOnly(path)) {
    failed_ = path;
    return false;
  }
  const auto temp = fnMakeTempFileNameExt(folderOf(path), ".new-", "tmp");
  if (!temp || !fnWriteFileAtomic(*temp, bytes)) {
    if (temp) fnDelFile(*temp);
    failed_ = path;
    return false;
  }
  steps_.push_back({*temp, path, false, {}, false});
  return true;
}

void TFileTransaction::rename(const std::string& from, const std::string& to) {
  steps_.push_back({from, to, true, {}, false});
}

bool TFileTransaction::commit() {
  for (TStep& step : steps_) {
    std::error_code ec;
    const bool targetExists = fs::exists(step.target, ec);
    if (targetExists && !keepCopy(step.target, step.backup)) {
      failed_ = step.target;
      rollBack();
      return false;
    }
    fs::rename(step.source, step.target, ec);
    if (ec) {
      failed_ = step.renaming ? step.source : step.target;
      if (!step.backup.empty()) fs::remove(step.backup, ec);
      step.backup.clear();
      rollBack();
      return false;
    }
    step.done = true;
  }
  for (TStep& step : steps_) {
    std::error_code ec;
    if (!step.backup.empty()) fs::remove(step.backup, ec);
  }
  steps_.clear();
  return true;
}

void TFileTransaction::rollBack() {
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
    if (!it->done) continue;
    std::error_code ec;
    if (it->renaming) fs::rename(it->target, it->source, ec);
    if (!it->backup.empty()) {
      fs::rename(it->backup, it->target, ec);
      it->backup.clear();
    } else if (!it->renaming) {
      fs::remove(it->target, ec);
    }
    it->done = false;
  }
  discard();
}

void TFileTransaction::discard() {
  for (const TStep& step : steps_) {
    std::error_code ec;
    if (!step.renaming && !step.done) fs::remove(step.source, ec);
    if (!step.backup.empty()) fs::remove(step.backup, ec);
  }
  steps_.clear();
}
