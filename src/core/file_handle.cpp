#include "core/file_handle.h"

#include "core/durable_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/regular_file.h"

TFileHandle::TFileHandle(TFileHandle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept {
  if (this != &other) {
    close();
    m_fd = std::exchange(other.m_fd, -1);
  }
  return *this;
}

TFileHandle::~TFileHandle() { close(); }

void TFileHandle::close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

TFileHandle TFileHandle::openForRead(const std::string& path) {
  const int fd = fnOpenRegularFile(path, O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    throw TOpenError();
  }
  return TFileHandle(fd);
}

TFileHandle TFileHandle::openForWrite(const std::string& path) {
  TFileHandle file(fnOpenRegularFile(path, O_RDWR));
  if (!file.isOpen() || ::flock(file.m_fd, LOCK_EX | LOCK_NB) != 0) throw TOpenError();
  return file;
}

std::string TFileHandle::readAt(std::int64_t offset, std::size_t count) const {
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(m_fd, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

bool TFileHandle::writeAt(std::int64_t offset, const std::string& bytes) const {
  std::size_t put = 0;
  while (put < bytes.size()) {
    const ssize_t n = ::pwrite(m_fd, bytes.data() + put, bytes.size() - put, static_cast<off_t>(offset + put));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    put += static_cast<std::size_t>(n);
  }
  return true;
}

std::int64_t TFileHandle::size() const {
  struct stat st {};
  return ::fstat(m_fd, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
}

bool TFileHandle::truncate(std::int64_t length) const { return ::ftruncate(m_fd, static_cast<off_t>(length)) == 0; }

TFolderLock::TFolderLock(const std::string& folder) {
  m_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_fd < 0) return;
  int result;
  do result = ::flock(m_fd, LOCK_EX);
  while (result != 0 && errno == EINTR);
  if (result != 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

TFolderLock::~TFolderLock() {
  if (m_fd >= 0) ::close(m_fd);
}
