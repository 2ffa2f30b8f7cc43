#pragma once
// A small disk of its own mounted on a folder while the object lives: read
// only, filled to its last byte, or writable until the test makes it read
// only (with the files it wrote first). Mounting needs the right to; a test
// without it is skipped (mounted() says).
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

class TSmallDisk {
 public:
  enum TKind { ReadOnly, Full, Writable };

  // `size` as mount takes it ("64k"); a full disk keeps `leaveFree` bytes free.
  TSmallDisk(const std::string& folder, TKind kind, const char* size = "64k", std::size_t leaveFree = 0)
      : folder_(folder) {
    std::filesystem::create_directories(folder);
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", kind == ReadOnly ? MS_RDONLY : 0,
                       (std::string("size=") + size).c_str()) == 0;
    if (mounted_ && kind == Full) fill(leaveFree);
  }
  ~TSmallDisk() {
    if (mounted_) ::umount(folder_.c_str());
  }
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  bool makeReadOnly() const { return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
  bool makeWritable() const { return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT, nullptr) == 0; }
  // Fills the disk up to its last `leaveFree` bytes.
  void fill(std::size_t leaveFree = 0) const {
    {
      std::ofstream fill(fillPath(), std::ios::binary);
      const std::string block(4096, 'x');
      for (int i = 0; i < 100000 && fill.write(block.data(), block.size()) && fill.flush(); ++i) {
      }
    }
    const auto size = std::filesystem::file_size(fillPath());
    std::filesystem::resize_file(fillPath(), size > leaveFree ? size - leaveFree : 0);
  }
  // Takes every entry a disk mounted with "nr_inodes=" has left: no new
  // file can be made, while the files there still grow.
  void fillEntries() const {
    std::filesystem::create_directory(entriesPath());
    for (int i = 0; i < 100000 && std::ofstream(entriesPath() + "/" + std::to_string(i)); ++i) {
    }
  }
  // The full disk gets its room back.
  void makeRoom() const {
    std::filesystem::remove(fillPath());
    std::filesystem::remove_all(entriesPath());
  }

 private:
  std::string fillPath() const { return folder_ + "/fill"; }
  std::string entriesPath() const { return folder_ + "/entries"; }

  std::string folder_;
  bool mounted_ = false;
};
