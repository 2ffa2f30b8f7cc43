#pragma once
// A folder made immutable while the object lives: no file in it can be made,
// replaced or removed, whoever asks (as `chattr +i` does). Setting the flag
// needs the right to; a test without it is skipped (made() says).
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

class TImmutableFolder {
 public:
  explicit TImmutableFolder(std::string folder) : folder_(std::move(folder)) { made_ = set(true); }
  ~TImmutableFolder() { release(); }
  TImmutableFolder(const TImmutableFolder&) = delete;
  TImmutableFolder& operator=(const TImmutableFolder&) = delete;

  bool made() const { return made_; }
  // The folder takes files again.
  void release() {
    if (made_) made_ = !set(false);
  }

 private:
  bool set(bool immutable) const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::string folder_;
  bool made_ = false;
};
