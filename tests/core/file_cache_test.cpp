#include "core/file_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/file_utils.h"
#include "core/ini_file.h"
#include "support/temp_folder.h"

namespace {

std::string cached(const std::string& path) {
  std::string bytes = "stale";
  return fnReadFileBytesCached(path, bytes) ? bytes : "<none>";
}

void rewriteInPlace(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every way a file changes after it was read is seen by the next read: files
// read long after their last change (kept) and files changed moments ago.
TEST(FileCache, EveryChangeIsSeen) {
  TTempFolder folder;
  struct Case {
    const char* name;
    void (*change)(const std::string& path);
    const char* expected;
    const char* value;  // of K, as the preferences read it
  };
  const Case cases[] = {
      {"same-size", [](const std::string& p) { rewriteInPlace(p, "[A]\r\nK=2\r\n"); }, "[A]\r\nK=2\r\n", "2"},
      {"longer", [](const std::string& p) { rewriteInPlace(p, "[A]\r\nK=22\r\n"); }, "[A]\r\nK=22\r\n", "22"},
      {"replaced", [](const std::string& p) { ASSERT_TRUE(fnWriteFileAtomic(p, "[A]\r\nK=3\r\n")); }, "[A]\r\nK=3\r\n",
       "3"},
      {"removed", [](const std::string& p) { std::filesystem::remove(p); }, "<none>", "none"},
      {"emptied", [](const std::string& p) { rewriteInPlace(p, ""); }, "", "none"},
  };
  for (const bool settled : {false, true}) {
    for (const Case& c : cases) folder.write(std::string(c.name) + (settled ? "-kept" : ""), "[A]\r\nK=1\r\n");
    if (settled) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    for (const Case& c : cases) {
      const std::string path = folder / (std::string(c.name) + (settled ? "-kept" : ""));
      ASSERT_EQ(cached(path), "[A]\r\nK=1\r\n") << path;
      ASSERT_EQ(TIniFile(path).readString("a", "k", "none"), "1") << path;
      ASSERT_EQ(cached(path), "[A]\r\nK=1\r\n") << path;
      c.change(path);
      EXPECT_EQ(cached(path), c.expected) << path;
      EXPECT_EQ(TIniFile(path).readString("A", "K", "none"), c.value) << path;
      EXPECT_EQ(cached(path), c.expected) << path;
    }
  }
}

TEST(FileCache, OnlyFilesAreRead) {
  TTempFolder folder;
  EXPECT_EQ(cached(folder.folder()), "<none>");
  EXPECT_EQ(cached(""), "<none>");
  EXPECT_EQ(cached(folder / "missing"), "<none>");
}

// A name looked up before its file existed is found once the file is there,
// however it was spelled, and not after it is gone.
TEST(FileCache, FolderLookUpsSeeNewAndRemovedFiles) {
  TTempFolder folder;
  folder.write("other.dat", "x");
  for (const bool settled : {false, true}) {
    if (settled) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_FALSE(fnFindFileCaseInsensitive(folder.folder(), "corr.dat").has_value());
    const std::string path = folder.write("CORR.DAT", "tips");
    EXPECT_EQ(fnFindFileCaseInsensitive(folder.folder(), "corr.dat"), path);
    std::filesystem::remove(path);
    EXPECT_FALSE(fnFindFileCaseInsensitive(folder.folder(), "corr.dat").has_value());
  }
}

}  // namespace
