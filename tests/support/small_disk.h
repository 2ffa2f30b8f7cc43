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

  TSmallDisk(const std::string& folder, TKind kind) : folder_(folder) {
    std::filesystem::create_directories(folder);
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", kind == ReadOnly ? MS_RDONLY : 0, "size=64k") == 0;
    if (!mounted_ || kind != Full) return;
    std::ofstream fill(fillPath(), std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && fill.write(block.data(), block.size()); ++i) fill.flush();
  }
  ~TSmallDisk() {
    if (mounted_) ::umount(folder_.c_str());
  }
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  bool makeReadOnly() const { return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
  // The full disk gets its room back.
  void makeRoom() const { std::filesystem::remove(fillPath()); }

 private:
  std::string fillPath() const { return folder_ + "/fill"; }

  std::string folder_;
  bool mounted_ = false;
};
