#pragma once
// What the fuzz targets share: a scratch folder of their own (in memory where
// the system has one), a quiet message service, and a stop on a broken promise.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/messages.h"

inline void fnFuzzExpect(bool condition) {
  if (!condition) std::abort();
}

inline const std::string& fnFuzzFolder() {
  static const std::string folder = [] {
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "corvanta-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern + "/";
  }();
  return folder;
}

inline void fnFuzzWriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string fnFuzzReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Messages are taken and forgotten, so that a long run does not pile them up.
inline THeadlessMessages& fnFuzzMessages() {
  static THeadlessMessages messages;
  static const bool installed = (fnSetMessageService(&messages), true);
  (void)installed;
  messages.shown.clear();
  return messages;
}
