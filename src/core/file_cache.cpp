#include "core/file_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>

#include "core/durable_files.h"
#include "core/file_utils.h"

namespace {

// Longer than any clock tick a file system stamps its times with.
constexpr long long kRacyNanoseconds = 100'000'000;
// A handful of files and folders are asked for; more means a scan over many.
constexpr size_t kMaxEntries = 64;

long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

struct TStatus {
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;
  off_t size = 0;
  long long modified = 0;
  long long changed = 0;
  bool operator==(const TStatus&) const = default;
};

bool statusOf(const std::string& path, TStatus& status) {
  struct stat info {};
  if (::stat(path.empty() ? "." : path.c_str(), &info) != 0) return false;
  status = {info.st_dev, info.st_ino, info.st_mode, info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
  return true;
}

long long wallClockNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Content kept for one path, with the status it was read under.
template <typename Content>
class TStatusCache {
 public:
  // Fills `content` by `read` unless the kept copy is still good.
  template <typename Read>
  bool get(const std::string& path, Content& content, Read read) {
    const long long now = wallClockNow();
    TStatus status;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!statusOf(path, status)) {
      entries_.erase(path);
      return false;
    }
    if (const auto kept = entries_.find(path);
        kept != entries_.end() && kept->second.status == status && kept->second.settled) {
      content = kept->second.content;
      return true;
    }
    if (!read(path, status, content)) {
      entries_.erase(path);
      return false;
    }
    if (entries_.size() >= kMaxEntries) entries_.clear();
    // A change within the same clock tick could keep the same times: such a
    // copy is used once and read again next time.
    const bool settled = std::max(status.modified, status.changed) < now - kRacyNanoseconds;
    entries_[path] = {status, settled, content};
    return true;
  }

 private:
  struct TEntry {
    TStatus status;
    bool settled = false;
    Content content;
  };
  std::mutex mutex_;
  std::map<std::string, TEntry> entries_;
};

}  // namespace

std::shared_ptr<const std::string> fnReadFileShared(const std::string& path) {
  if (auto pending = fnPendingFileBytes(path)) return pending;
  static TStatusCache<std::shared_ptr<const std::string>> files;
  std::shared_ptr<const std::string> bytes;
  const bool read = !path.empty() && files.get(path, bytes,
                                               [](const std::string& file, const TStatus& status,
                                                  std::shared_ptr<const std::string>& content) {
                                                 auto fresh = std::make_shared<std::string>();
                                                 if (!S_ISREG(status.mode) || !fnReadFileBytes(file, *fresh))
                                                   return false;
                                                 content = std::move(fresh);
                                                 return true;
                                               });
  return read ? bytes : nullptr;
}

bool fnReadFileBytesCached(const std::string& path, std::string& bytes) {
  const auto shared = fnReadFileShared(path);
  if (shared) bytes = *shared;
  else bytes.clear();
  return shared != nullptr;
}

std::vector<std::string> fnFolderNamesCached(const std::string& folder) {
  static TStatusCache<std::vector<std::string>> folders;
  std::vector<std::string> names;
  folders.get(folder, names, [](const std::string& path, const TStatus& status, std::vector<std::string>& content) {
    if (!S_ISDIR(status.mode)) return false;
    std::error_code ec;
    std::vector<std::string> read;
    for (std::filesystem::directory_iterator it(path.empty() ? "." : path, ec), end; !ec && it != end; it.increment(ec))
      read.push_back(it->path().filename().string());
    if (ec) return false;
    content = std::move(read);
    return true;
  });
  return names;
}
