#include "core/file_utils.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "core/ascii_case.h"
#include "core/damaged_copy.h"
#include "core/durable_files.h"
#include "core/file_cache.h"
#include "core/messages.h"
#include "core/regular_file.h"
#include "core/waits.h"

namespace fs = std::filesystem;

namespace {
constexpr int kUniqueNameAttempts = 100;

std::string uniquePart() {
  static std::mt19937_64 generator{std::random_device{}() ^ static_cast<unsigned long long>(::getpid())};
  static const char digits[] = "0123456789ABCDEF";
  std::string part(8, '0');
  auto bits = generator();
  for (char& c : part) {
    c = digits[bits & 15];
    bits >>= 4;
  }
  return part;
}

// Opens a new file Folder + Prefix + unique part + Suffix for writing; the
// descriptor, or -1 with errno set. Name receives the full name.
int createUniqueFile(const std::string& folder, const std::string& prefix, const std::string& suffix, mode_t mode,
                     std::string& name) {
  for (int attempt = 0; attempt < kUniqueNameAttempts; ++attempt) {
    name = folder + prefix + uniquePart() + suffix;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The folder of a file, with its separator; empty for a bare name.
std::string folderOf(const fs::path& target) {
  return target.has_parent_path() ? fnWithTrailingSlash(target.parent_path().string()) : "";
}

// The new contents in a fresh file beside `path`, with the permissions the
// player gave the file it replaces (`old`, when there is one): its open
// descriptor and name, or -1 with nothing left behind.
int writeBeside(const std::string& path, const std::string& bytes, const struct stat* old, std::string& temp) {
  const fs::path target(path);
  const int fd = createUniqueFile(folderOf(target), "." + target.filename().string() + ".", ".tmp", 0666, temp);
  if (fd < 0) return -1;
  if ((old && ::fchmod(fd, old->st_mode & 07777) != 0) || !writeAll(fd, bytes)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return -1;
  }
  return fd;
}

bool isUniquePart(const std::string& text) {
  return text.size() == 8 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// "." + name + "." + unique part + ".tmp" (atomic rewrites), ".new-" or
// ".old-" + unique part + ".tmp" (transactions), "rpl" + six characters
// (section rewrites).
bool isCrashLeftover(const std::string& name) {
  if (name.size() == 9 && name.compare(0, 3, "rpl") == 0)
    return std::all_of(name.begin() + 3, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
  constexpr std::size_t kTail = 8 + 4;  // unique part + ".tmp"
  if (name.size() < 2 + kTail || name.front() != '.' || name.compare(name.size() - 4, 4, ".tmp") != 0) return false;
  const char before = name[name.size() - kTail - 1];
  return (before == '.' || before == '-') && isUniquePart(name.substr(name.size() - kTail, 8));
}

bool isReadableFile(const std::string& name) {
  std::error_code ec;
  if (!fs::is_regular_file(name, ec)) return false;
  std::ifstream in(name, std::ios::binary);
  return static_cast<bool>(in);
}
}  // namespace

std::string fnWithTrailingSlash(const std::string& folder) {
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + '/';
}

std::string fnWithoutTrailingSlash(const std::string& folder) {
  std::string result = folder;
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  return result;
}

std::optional<std::string> fnMakeTempFileName(const std::string& folder, const std::string& prefix) {
  return fnMakeTempFileNameExt(folder, prefix, "");
}

std::optional<std::string> fnMakeTempFileNameExt(const std::string& folder, const std::string& prefix,
                                                 const std::string& ext) {
  std::string base = folder;
  if (base.empty()) {
    std::error_code ec;
    base = fs::temp_directory_path(ec).string();
    if (ec) return std::nullopt;
  }
  std::string name;
  const int fd = createUniqueFile(fnWithTrailingSlash(base), prefix, "." + (ext.empty() ? "tmp" : ext), 0666, name);
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return name;
}

bool fnDelFile(const std::string& name) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(name, ec))) return false;
  return fs::remove(name, ec);
}

bool fnDirExists(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(folder, ec) && ::access(folder.c_str(), X_OK) == 0;
}

std::int64_t fnGetFileSizeByName(const std::string& name) {
  if (!isReadableFile(name)) throw std::runtime_error("Cannot open file " + name);
  std::error_code ec;
  const auto size = fs::file_size(name, ec);
  if (ec) throw std::runtime_error("Cannot open file " + name);
  return static_cast<std::int64_t>(size);
}

void fnClearReadOnlyHidden(const std::string& name) {
  std::error_code ec;
  if (fs::exists(name, ec)) fs::permissions(name, fs::perms::owner_write, fs::perm_options::add, ec);
}

bool fnCreateEmptyFile(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
  }
  ::close(fd);
  return true;
}

bool fnIsValidFileName(const std::string& name) { return name.find_first_of("\\/:*?\"<>|;=+") == std::string::npos; }

bool fnIsSafeNamePart(const std::string& name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
  });
}

TDateTime fnDefaultFileDate() {
  std::tm midnight{};
  midnight.tm_year = 2000 - 1900;
  midnight.tm_mon = 0;
  midnight.tm_mday = 1;
  midnight.tm_isdst = -1;
  return TStateClock::from_time_t(std::mktime(&midnight));
}

TDateTime fnFileDateOrDefault(const std::string& name) {
  if (!isReadableFile(name)) return fnDefaultFileDate();
  std::error_code ec;
  const auto written = fs::last_write_time(name, ec);
  if (ec) return fnDefaultFileDate();
  return std::chrono::time_point_cast<TDateTime::duration>(std::chrono::file_clock::to_sys(written));
}

bool fnReadFileBytes(const std::string& path, std::string& bytes) {
  if (const auto pending = fnPendingFileBytes(path)) {
    bytes = *pending;
    return true;
  }
  const TFileHandle file(fnOpenRegularFile(path, O_RDONLY));
  if (!file.isOpen()) return false;
  // One buffer of the size the file has; one that grows meanwhile is read on
  // in blocks beside it, so that the bytes read are never copied again.
  std::string content(static_cast<std::size_t>(file.size()), '\0');
  std::size_t got = 0;
  char more[16384];
  for (;;) {
    const bool full = got == content.size();
    char* const into = full ? more : content.data() + got;
    const ssize_t n = ::read(file.fd(), into, full ? sizeof more : content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    if (full) content.append(more, static_cast<std::size_t>(n));
    got += static_cast<std::size_t>(n);
    // A file that grows while it is read is no steadier than a device.
    if (got > static_cast<std::size_t>(kMostDataFileBytes)) return false;
  }
  content.resize(got);
  bytes = std::move(content);
  return true;
}

bool fnReadLastLine(const std::string& path, std::string& tail, std::size_t block) {
  const auto fromLineBegin = [&tail](std::string_view bytes, bool fromStart) {
    const auto begin = fnLastLineBegin(bytes, fromStart);
    if (begin) tail = bytes.substr(*begin);
    return begin.has_value();
  };
  if (const auto pending = fnPendingFileBytes(path)) return fromLineBegin(*pending, true);
  const TFileHandle file(fnOpenRegularFile(path, O_RDONLY));
  if (!file.isOpen()) return false;
  const auto size = static_cast<std::size_t>(file.size());
  std::string read;
  for (std::size_t want = std::max<std::size_t>(block, 2);; want *= 2) {
    const std::size_t from = size - std::min(want, size);
    std::string before = file.readAt(static_cast<std::int64_t>(from), size - from - read.size());
    // Cut meanwhile: the file as it is now.
    if (before.size() != size - from - read.size()) break;
    read.insert(0, before);
    if (fromLineBegin(read, from == 0)) return true;
  }
  std::string bytes;
  return fnReadFileBytes(path, bytes) && fromLineBegin(bytes, true);
}

std::optional<std::int64_t> fnReadableFileSize(const std::string& path) {
  if (const auto pending = fnPendingFileBytes(path)) return static_cast<std::int64_t>(pending->size());
  const TFileHandle file(fnOpenRegularFile(path, O_RDONLY));
  if (!file.isOpen()) return std::nullopt;
  return file.size();
}

std::string fnWriteTarget(const std::string& path) {
  constexpr int kMostLinks = 40;
  fs::path file(path);
  std::error_code ec;
  for (int i = 0; i < kMostLinks && fs::is_symlink(fs::symlink_status(file, ec)); ++i) {
    const fs::path next = fs::read_symlink(file, ec);
    if (ec) break;
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return file.string();
}

bool fnWriteFileAtomic(const std::string& given, const std::string& bytes) {
  const std::string path = fnWriteTarget(given);
  // A later replace of the file would put older contents back.
  fnSettleReplace(path);
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) return false;

  std::string temp;
  const int fd = writeBeside(path, bytes, replacing ? &old : nullptr, temp);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok && fnSyncFolder(folderOf(fs::path(path)));
}

int fnRemoveCrashLeftovers(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code entryError;
    if (!isCrashLeftover(name) || !it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
    if (fs::remove(it->path(), entryError)) ++removed;
  }
  return removed;
}

namespace {

bool syncFolderNow(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

std::string pathOf(int fd) {
  char path[4096];
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "?";
}

// Syncs to make, in order: a descriptor of each file of its own (one that
// shares no lock with the writer's), then the folders, whose new entries
// may point at the files.
struct TSyncs {
  std::vector<int> files;
  // New contents moved over their files once the files above are synced.
  std::vector<std::pair<std::string, std::string>> renames;
  std::vector<std::string> folders;
};

void movedIntoPlace(const std::string& temp, bool moved);

// Syncs and closes them all; the path of the first that failed, or empty.
std::string syncAll(const TSyncs& syncs) {
  std::string failed;
  for (const int fd : syncs.files) {
    struct stat st {};
    // A file removed meanwhile needs no sync.
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0 && ::fsync(fd) != 0 && failed.empty()) failed = pathOf(fd);
    ::close(fd);
  }
  for (const auto& [from, to] : syncs.renames) {
    const bool moved = failed.empty() && ::rename(from.c_str(), to.c_str()) == 0;
    if (!moved && failed.empty()) failed = to;
    if (!moved) ::unlink(from.c_str());
    movedIntoPlace(from, moved);
  }
  for (const std::string& folder : syncs.folders)
    if (!syncFolderNow(folder) && failed.empty()) failed = folder;
  return failed;
}

using TFileIdentity = std::pair<dev_t, ino_t>;

// The syncs a batch gathered, each file by its identity.
struct TGatheredSyncs {
  int batches = 0;
  std::vector<std::pair<TFileIdentity, int>> files;
  // Files the batch made new, among `files`.
  std::vector<TFileIdentity> made;
  // New versions to move over their files once the files are synced.
  std::vector<std::pair<std::string, std::string>> renames;
  std::vector<std::string> folders;
};

// A new version of a file that a batch moves into place on the sync thread;
// until then an open of the file by its name opens the new version.
struct TWaitingReplace {
  TFileIdentity replaced;
  // The new version's own, which the file has once it is moved.
  TFileIdentity self;
  std::string target;
  std::string temp;
  bool handedOver = false;
  // The settings read through the file cache: what fnPendingFileBytes gives
  // for the file meanwhile.
  std::string given;
  std::shared_ptr<const std::string> bytes;
};

struct TWaitingReplaces {
  std::mutex mutex;
  std::vector<TWaitingReplace> list;
};

TWaitingReplaces& waitingReplaces() {
  static TWaitingReplaces* waiting = new TWaitingReplaces;
  return *waiting;
}

std::atomic<int> replacesWaiting{0};

std::optional<TFileIdentity> identityOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return TFileIdentity{st.st_dev, st.st_ino};
}

// The waiting replace of a file, by its name given (links followed).
std::optional<TWaitingReplace> waitingReplaceOf(const std::string& path) {
  if (replacesWaiting.load() == 0) return std::nullopt;
  const auto identity = identityOf(path);
  if (!identity) return std::nullopt;
  TWaitingReplaces& waiting = waitingReplaces();
  const std::lock_guard lock(waiting.mutex);
  // The newest, when a batch follows one handed over before.
  const auto found = std::find_if(waiting.list.rbegin(), waiting.list.rend(),
                                  [&](const TWaitingReplace& replace) { return replace.replaced == *identity; });
  if (found == waiting.list.rend()) return std::nullopt;
  return *found;
}

TGatheredSyncs& gathered() {
  static TGatheredSyncs syncs;
  return syncs;
}

bool gatherFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  const std::pair key{st.st_dev, st.st_ino};
  auto& files = gathered().files;
  if (std::ranges::any_of(files, [&key](const auto& file) { return file.first == key; })) return true;
  const int own = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
  if (own < 0) return ::fsync(fd) == 0;
  files.emplace_back(key, own);
  return true;
}

// Takes what was gathered out of the batch, but the file `leaveOut` and,
// when asked, the files the batch made new.
TSyncs takeGathered(const std::string& leaveOut, bool keepMade = false) {
  TGatheredSyncs& from = gathered();
  struct stat left {};
  const bool leaving = !leaveOut.empty() && ::stat(leaveOut.c_str(), &left) == 0;
  TSyncs syncs;
  std::erase_if(from.files, [&](const auto& file) {
    if (leaving && file.first == std::pair{left.st_dev, left.st_ino}) return false;
    if (keepMade && std::ranges::find(from.made, file.first) != from.made.end()) return false;
    syncs.files.push_back(file.second);
    return true;
  });
  if (!keepMade) {
    from.made.clear();
    syncs.renames = std::move(from.renames);
    from.renames.clear();
    TWaitingReplaces& waiting = waitingReplaces();
    const std::lock_guard lock(waiting.mutex);
    for (TWaitingReplace& replace : waiting.list)
      if (std::ranges::find(syncs.renames, replace.temp, &std::pair<std::string, std::string>::first) !=
          syncs.renames.end())
        replace.handedOver = true;
  }
  syncs.folders = std::move(from.folders);
  from.folders.clear();
  // The entries of the new versions kept are synced once they are moved.
  for (const auto& [temp, target] : from.renames) fnSyncFolder(folderOf(fs::path(target)));
  return syncs;
}

// The syncs handed over, in order; the window's thread runs the `then` of
// each done one, oldest first, and only it removes them.
struct TLaterSync {
  TSyncs syncs;
  std::function<void(const std::string&)> then;
  TWaitHost* host = nullptr;
  bool done = false;
  std::string failed;
};

struct TLaterSyncs {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::shared_ptr<TLaterSync>> queue;
  bool working = false;
};

void runThens();

// Never destroyed: a worker may still be leaving when the program ends.
TLaterSyncs* laterSyncs = nullptr;

TLaterSyncs& later() {
  static const bool made = [] {
    laterSyncs = new TLaterSyncs;
    // A child forked meanwhile has no worker: its first wait starts one.
    ::pthread_atfork([] { laterSyncs->mutex.lock(); }, [] { laterSyncs->mutex.unlock(); },
                     [] {
                       laterSyncs->working = false;
                       laterSyncs->mutex.unlock();
                     });
    return true;
  }();
  (void)made;
  return *laterSyncs;
}

void work() {
  TLaterSyncs& l = later();
  std::unique_lock lock(l.mutex);
  for (;;) {
    const auto next = std::ranges::find_if(l.queue, [](const auto& sync) { return !sync->done; });
    if (next == l.queue.end()) break;
    const std::shared_ptr<TLaterSync> sync = *next;
    lock.unlock();
    std::string failed = syncAll(sync->syncs);
    lock.lock();
    sync->failed = std::move(failed);
    // Posted before it counts as done, so that no wait ends while the host
    // is still being called.
    sync->host->callLater(runThens);
    sync->done = true;
    l.changed.notify_all();
  }
  l.working = false;
  l.changed.notify_all();
}

// With the lock held: a worker runs while syncs wait.
void keepWorking(TLaterSyncs& l) {
  if (l.working || std::ranges::all_of(l.queue, [](const auto& sync) { return sync->done; })) return;
  l.working = true;
  std::thread(work).detach();
}

void runThen(const std::function<void(const std::string&)>& then, const std::string& failed) {
  if (!then) return;
  // What `then` writes is handed over in its turn.
  const TSyncBatch batch;
  then(failed);
}

void runThens() {
  TLaterSyncs& l = later();
  for (;;) {
    std::shared_ptr<TLaterSync> sync;
    {
      const std::lock_guard lock(l.mutex);
      if (l.queue.empty() || !l.queue.front()->done) return;
      sync = l.queue.front();
      l.queue.pop_front();
    }
    runThen(sync->then, sync->failed);
  }
}

void tellFailure(const std::string& failed) {
  if (!failed.empty()) fnShowInfoMsg("Write error on file: " + failed);
}

}  // namespace

bool fnSyncFolder(const std::string& folder) {
  const std::string path = folder.empty() ? "." : fnWithoutTrailingSlash(fs::path(folder).lexically_normal().string());
  if (gathered().batches == 0) return syncFolderNow(path);
  auto& folders = gathered().folders;
  if (std::ranges::find(folders, path) == folders.end()) folders.push_back(path);
  return true;
}

bool fnSyncFile(const TFileHandle& file) {
  if (gathered().batches == 0) return ::fsync(file.fd()) == 0;
  return gatherFile(file.fd());
}

TSyncBatch::TSyncBatch() { ++gathered().batches; }

bool fnSyncBatchLives() { return gathered().batches > 0; }

TSyncBatch::~TSyncBatch() {
  if (--gathered().batches > 0) return;
  TGatheredSyncs& left = gathered();
  if (!left.files.empty() || !left.folders.empty()) fnSyncLater(tellFailure);
}

bool fnFlushSyncs(const std::string& leaveOut, std::string* failed) {
  const std::string failure = syncAll(takeGathered(leaveOut));
  if (failed) *failed = failure;
  return failure.empty();
}

bool fnFlushSyncsButMadeFiles() { return syncAll(takeGathered({}, true)).empty(); }

bool fnMakeFileInBatch(const std::string& given, const std::string& bytes) {
  const std::string path = fnWriteTarget(given);
  struct stat old {};
  if (gathered().batches == 0 || ::stat(path.c_str(), &old) == 0) return fnWriteFileAtomic(given, bytes);
  std::string temp;
  const int fd = writeBeside(path, bytes, nullptr, temp);
  if (fd < 0) return false;
  struct stat made {};
  bool ok = ::fstat(fd, &made) == 0 && gatherFile(fd);
  if (ok) gathered().made.emplace_back(made.st_dev, made.st_ino);
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok && fnSyncFolder(folderOf(fs::path(path)));
}

namespace {

void handOver(TSyncs syncs, std::function<void(const std::string& failed)> then) {
  TWaitHost* host = fnWaitHost();
  if (!host || !host->takesLaterCalls()) {
    fnWaitForSyncs();
    const std::string failed = syncAll(syncs);
    runThen(then, failed);
    return;
  }
  auto sync = std::make_shared<TLaterSync>();
  sync->syncs = std::move(syncs);
  sync->then = std::move(then);
  sync->host = host;
  TLaterSyncs& l = later();
  const std::lock_guard lock(l.mutex);
  l.queue.push_back(std::move(sync));
  keepWorking(l);
}

// The new contents of files replaced later, by the name they were given and
// by the file written; read in their place until they are.
struct TPendingReplaces {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const std::string>> bytes;
};

TPendingReplaces& pendingReplaces() {
  static TPendingReplaces* pending = new TPendingReplaces;
  return *pending;
}

std::atomic<int> replacesPending{0};

// The new content of a replace is in its file's place, or given up.
void forgetPendingBytes(const std::string& given, const std::string& path,
                        const std::shared_ptr<const std::string>& shared) {
  TPendingReplaces& pending = pendingReplaces();
  const std::lock_guard lock(pending.mutex);
  for (const std::string& name : {given, path})
    if (const auto found = pending.bytes.find(name); found != pending.bytes.end() && found->second == shared)
      pending.bytes.erase(found);
  --replacesPending;
}

void movedIntoPlace(const std::string& temp, bool moved) {
  std::optional<TWaitingReplace> done;
  {
    TWaitingReplaces& waiting = waitingReplaces();
    const std::lock_guard lock(waiting.mutex);
    const auto found = std::ranges::find(waiting.list, temp, &TWaitingReplace::temp);
    if (found == waiting.list.end()) return;
    done = std::move(*found);
    waiting.list.erase(found);
    // A newer version of the file now replaces the one moved.
    if (moved)
      for (TWaitingReplace& later : waiting.list)
        if (later.replaced == done->replaced) later.replaced = done->self;
  }
  --replacesWaiting;
  if (done->bytes) forgetPendingBytes(done->given, done->target, done->bytes);
}

// Puts the new version `temp` of `target` (written through `fd`) into the
// batch: a newer one of the same file takes the place of one the batch has
// not handed over yet. False when the file is not there to be replaced.
bool gatherReplace(int fd, const std::string& temp, const std::string& target, const std::string& given = {},
                   std::shared_ptr<const std::string> bytes = nullptr) {
  const auto replaced = identityOf(target);
  struct stat made {};
  if (!replaced || ::fstat(fd, &made) != 0 || !gatherFile(fd)) return false;
  TGatheredSyncs& batch = gathered();
  std::optional<TWaitingReplace> older;
  {
    TWaitingReplaces& waiting = waitingReplaces();
    const std::lock_guard lock(waiting.mutex);
    const auto found = std::ranges::find_if(
        waiting.list, [&target](const TWaitingReplace& each) { return each.target == target && !each.handedOver; });
    if (found != waiting.list.end()) {
      older = std::move(*found);
      waiting.list.erase(found);
    }
    waiting.list.push_back({*replaced, {made.st_dev, made.st_ino}, target, temp, false, given, std::move(bytes)});
  }
  ++replacesWaiting;
  if (older) {
    std::erase_if(batch.renames, [&older](const auto& rename) { return rename.first == older->temp; });
    ::unlink(older->temp.c_str());
    --replacesWaiting;
    if (older->bytes) forgetPendingBytes(older->given, older->target, older->bytes);
  }
  batch.made.emplace_back(made.st_dev, made.st_ino);
  batch.renames.emplace_back(temp, target);
  return fnSyncFolder(folderOf(fs::path(target)));
}

}  // namespace

bool fnReplaceInBatch(const TFileHandle& file, const std::string& temp, const std::string& target) {
  return gathered().batches > 0 && gatherReplace(file.fd(), temp, target);
}

bool fnBatchHoldsReplaces() { return !gathered().renames.empty(); }

std::string fnReplacementToOpen(const std::string& path) {
  const auto replace = waitingReplaceOf(path);
  return replace ? replace->temp : std::string();
}

void fnSyncLater(std::function<void(const std::string& failed)> then, const std::string& leaveOut) {
  handOver(takeGathered(leaveOut), std::move(then));
}

std::shared_ptr<const std::string> fnPendingFileBytes(const std::string& path) {
  if (replacesPending.load() == 0) return nullptr;
  TPendingReplaces& pending = pendingReplaces();
  const std::lock_guard lock(pending.mutex);
  const auto found = pending.bytes.find(path);
  return found == pending.bytes.end() ? nullptr : found->second;
}

namespace {

// A replace of a file whose new content is written beside it, to be moved
// into place on the sync thread.
struct TLaterReplace {
  std::string given;
  std::string path;
  int fd = -1;
  std::string temp;
  std::shared_ptr<const std::string> bytes;
};

// The replaces made while a TJoinedReplaces lives: the newest of each file.
struct THeldReplaces {
  int scopes = 0;
  std::vector<TLaterReplace> files;
};

THeldReplaces& heldReplaces() {
  static THeldReplaces held;
  return held;
}

void handOverReplace(TLaterReplace replace) {
  const std::string folder = folderOf(fs::path(replace.path));
  TSyncs syncs;
  syncs.files.push_back(replace.fd);
  syncs.renames.emplace_back(replace.temp, replace.path);
  syncs.folders.push_back(folder.empty() ? "." : fnWithoutTrailingSlash(fs::path(folder).lexically_normal().string()));
  handOver(std::move(syncs),
           [given = replace.given, path = replace.path, shared = replace.bytes](const std::string& failed) {
             forgetPendingBytes(given, path, shared);
             tellFailure(failed);
           });
}

// Hands over the held replace of `path`, if there is one.
void releaseHeldReplace(const std::string& path) {
  auto& files = heldReplaces().files;
  const auto found = std::ranges::find(files, path, &TLaterReplace::path);
  if (found == files.end()) return;
  TLaterReplace replace = std::move(*found);
  files.erase(found);
  handOverReplace(std::move(replace));
}

// A replace made while a batch lives goes with the batch's files: a held
// one of the same file, whose content it holds, is given up.
bool replaceInBatch(TLaterReplace replace) {
  auto& held = heldReplaces().files;
  if (const auto earlier = std::ranges::find(held, replace.path, &TLaterReplace::path); earlier != held.end()) {
    ::close(earlier->fd);
    ::unlink(earlier->temp.c_str());
    forgetPendingBytes(earlier->given, earlier->path, earlier->bytes);
    held.erase(earlier);
  }
  {
    TPendingReplaces& pending = pendingReplaces();
    const std::lock_guard lock(pending.mutex);
    pending.bytes[replace.given] = replace.bytes;
    pending.bytes[replace.path] = replace.bytes;
    ++replacesPending;
  }
  const bool joined = gatherReplace(replace.fd, replace.temp, replace.path, replace.given, replace.bytes);
  ::close(replace.fd);
  if (joined) return true;
  ::unlink(replace.temp.c_str());
  forgetPendingBytes(replace.given, replace.path, replace.bytes);
  return fnWriteFileAtomic(replace.given, *replace.bytes);
}

}  // namespace

TJoinedReplaces::TJoinedReplaces() { ++heldReplaces().scopes; }

TJoinedReplaces::~TJoinedReplaces() {
  THeldReplaces& held = heldReplaces();
  if (--held.scopes > 0) return;
  std::vector<TLaterReplace> files = std::move(held.files);
  held.files.clear();
  for (TLaterReplace& replace : files) handOverReplace(std::move(replace));
}

void fnSettleReplace(const std::string& path) {
  releaseHeldReplace(path);
  const auto waiting = waitingReplaceOf(path);
  if (waiting && !waiting->handedOver) fnFlushSyncs();
  if (waiting || fnPendingFileBytes(path)) fnWaitForSyncs();
}

bool fnWriteFileAtomicLater(const std::string& given, const std::string& bytes) {
  const std::string path = fnWriteTarget(given);
  struct stat old {};
  // A file made new is there at once for every look-up by name.
  if (::stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return fnWriteFileAtomic(given, bytes);
  TLaterReplace replace;
  replace.given = given;
  replace.path = path;
  replace.fd = writeBeside(path, bytes, &old, replace.temp);
  if (replace.fd < 0) return false;
  replace.bytes = std::make_shared<const std::string>(bytes);
  if (gathered().batches > 0) return replaceInBatch(std::move(replace));
  auto& held = heldReplaces();
  const auto earlier = std::ranges::find(held.files, path, &TLaterReplace::path);
  const bool joined = held.scopes > 0 && earlier != held.files.end();
  {
    TPendingReplaces& pending = pendingReplaces();
    const std::lock_guard lock(pending.mutex);
    if (joined) pending.bytes.erase(earlier->given);
    pending.bytes[given] = replace.bytes;
    pending.bytes[path] = replace.bytes;
    if (!joined) ++replacesPending;
  }
  if (joined) {
    // The newer content takes the place of the one not moved yet.
    ::close(earlier->fd);
    ::unlink(earlier->temp.c_str());
    *earlier = std::move(replace);
  } else if (held.scopes > 0) {
    held.files.push_back(std::move(replace));
  } else {
    handOverReplace(std::move(replace));
  }
  return true;
}

void fnWaitForSyncs() {
  TLaterSyncs& l = later();
  for (;;) {
    runThens();
    std::unique_lock lock(l.mutex);
    if (l.queue.empty()) return;
    keepWorking(l);
    l.changed.wait(lock, [&l] { return l.queue.front()->done; });
  }
}

std::optional<std::string> fnFindFileCaseInsensitive(const std::string& folder, const std::string& name) {
  std::string found = fnWithTrailingSlash(folder);
  std::error_code ec;
  std::stringstream parts(name);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty()) continue;
    const std::string exact = found + part;
    if (fs::exists(fs::symlink_status(exact, ec))) {
      found = exact + '/';
      continue;
    }
    std::vector<std::string> matches;
    for (const std::string& entry : fnFolderNamesCached(found))
      if (fnSameText(entry, part)) matches.push_back(entry);
    if (matches.empty()) return std::nullopt;
    found += *std::min_element(matches.begin(), matches.end()) + '/';
  }
  if (found.empty() || found == fnWithTrailingSlash(folder)) return std::nullopt;
  found.pop_back();
  return found;
}

std::string fnResolveFileName(const std::string& folder, const std::string& name) {
  if (auto found = fnFindFileCaseInsensitive(folder, name)) return *found;
  return fnWithTrailingSlash(folder) + name;
}
