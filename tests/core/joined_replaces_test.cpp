// Replaces of one file made during one action reach the disk as one, and
// nothing the action writes otherwise is undone by it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/durable_files.h"
#include "core/file_utils.h"
#include "support/temp_folder.h"

namespace {

// What the disk holds, not what the program reads while a replace waits.
std::string onDisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readThroughProgram(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(fnReadFileBytes(path, bytes));
  return bytes;
}

TEST(JoinedReplaces, TheNewestContentIsReadAtOnceAndMovedIntoPlaceOnceAtTheEnd) {
  TTempFolder temp;
  temp.write("Cfg.dat", "first");
  const std::string file = temp / "Cfg.dat";
  {
    const TJoinedReplaces joined;
    ASSERT_TRUE(fnWriteFileAtomicLater(file, "second"));
    ASSERT_TRUE(fnWriteFileAtomicLater(file, "third"));
    EXPECT_EQ(readThroughProgram(file), "third");
    EXPECT_EQ(onDisk(file), "first") << "moved before the action's end";
    EXPECT_EQ(temp.entryCount(), 2u) << "the file and one new content beside it";
  }
  fnWaitForSyncs();
  EXPECT_EQ(onDisk(file), "third");
  EXPECT_EQ(temp.entryCount(), 1u);
  EXPECT_EQ(fnPendingFileBytes(file), nullptr);
}

TEST(JoinedReplaces, AnInnerActionLeavesTheMoveToTheOuterOne) {
  TTempFolder temp;
  temp.write("Cfg.dat", "first");
  const std::string file = temp / "Cfg.dat";
  {
    const TJoinedReplaces outer;
    {
      const TJoinedReplaces inner;
      ASSERT_TRUE(fnWriteFileAtomicLater(file, "second"));
    }
    fnWaitForSyncs();
    EXPECT_EQ(onDisk(file), "first");
    ASSERT_TRUE(fnWriteFileAtomicLater(file, "third"));
  }
  fnWaitForSyncs();
  EXPECT_EQ(onDisk(file), "third");
  EXPECT_EQ(temp.entryCount(), 1u);
}

// A held replace never lands on a change made after it by another writer.
TEST(JoinedReplaces, AWholeWriteAfterAHeldReplaceStays) {
  TTempFolder temp;
  temp.write("Cfg.dat", "first");
  const std::string file = temp / "Cfg.dat";
  {
    const TJoinedReplaces joined;
    ASSERT_TRUE(fnWriteFileAtomicLater(file, readThroughProgram(file) + "+held"));
    ASSERT_TRUE(fnWriteFileAtomic(file, readThroughProgram(file) + "+whole"));
    EXPECT_EQ(onDisk(file), "first+held+whole");
  }
  fnWaitForSyncs();
  EXPECT_EQ(onDisk(file), "first+held+whole");
  EXPECT_EQ(temp.entryCount(), 1u);
}

}  // namespace
