/*
 * Pins down how the file helpers treat names, paths, sizes, dates and failures, mostly on real
 * files in a TTempFolder local to the test. Name checks come first, then temporary files,
 * single-file routines, the atomic write, lookups that ignore capitals, and reads of a whole file
 * or its last line. Failure takes several forms, an empty optional, false or an exception, and the
 * tests fix which one a caller has to handle. Where a write must be refused, the folder loses its
 * write permission and the call goes through fnRunUnprivileged.
 */
#include "core/file_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <iterator>

#include "core/damaged_copy.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace fs = std::filesystem;

TEST(FileNames, PlayerNamesRefuseFileSystemAndSeparatorCharacters) {
  for (const std::string bad : {"a\\b", "a/b", "c:", "a*", "a?", "say \"hi\"", "<a", "a>", "a|b", "a;b", "a=b", "a+b"})
    EXPECT_FALSE(fnIsValidFileName(bad)) << bad;
  // The empty name, ".." and blanks at the ends pass here but are refused by fnIsSafeNamePart
  // below, so neither check can stand in for the other.
  for (const std::string good : {"", "Player 1", "Jos\xE9", "a.b", "a-b_c", "..", " x "})
    EXPECT_TRUE(fnIsValidFileName(good)) << good;
}

TEST(FileNames, NamePartsCannotLeaveTheirFolder) {
  // The vector type is spelled out because the list mixes literals with a std::string. That one
  // needs its length of 3: built from the literal alone it would stop at the NUL and become "a", a
  // harmless name.
  for (const std::string& bad : std::vector<std::string>{"", "a/b", "a\\b", "..", "a..b", " deck", "deck ", "a\tb",
                                                         "a\nb", std::string("a\0b", 3), "a\x7F"})
    EXPECT_FALSE(fnIsSafeNamePart(bad)) << bad;
  for (const std::string good : {"My deck", "Jos\xE9", "a.b", "x", "game 8001"})
    EXPECT_TRUE(fnIsSafeNamePart(good)) << good;
}

TEST(FileNames, TrailingSlash) {
  EXPECT_EQ(fnWithTrailingSlash("/a/b"), "/a/b/");
  EXPECT_EQ(fnWithTrailingSlash("/a/b/"), "/a/b/");
  // An empty folder stays empty, since adding a slash would turn it into the root folder.
  EXPECT_EQ(fnWithTrailingSlash(""), "");
  EXPECT_EQ(fnWithoutTrailingSlash("/a/b//"), "/a/b");
  // The root keeps its slash, although all trailing slashes go from "/a/b//"; without it the name
  // would be empty.
  EXPECT_EQ(fnWithoutTrailingSlash("/"), "/");
}

TEST(TempFileNames, EachCallCreatesANewEmptyFile) {
  TTempFolder temp;
  const auto first = fnMakeTempFileName(temp.folder(), "~co");
  // The folder is given once with and once without its trailing slash, and both names must still
  // begin with the folder, one slash and the prefix.
  const auto second = fnMakeTempFileName(fnWithoutTrailingSlash(temp.folder()), "~co");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  for (const auto& name : {*first, *second}) {
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(name.rfind(temp.folder() + "~co", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".tmp");
    EXPECT_EQ(fs::file_size(name), 0u);
  }
  EXPECT_FALSE(fnMakeTempFileName(temp / "missing", "~co"));
}

TEST(TempFileNames, EmptyFolderMeansTheSystemTemporaryFolder) {
  const auto name = fnMakeTempFileName("", "~co");
  ASSERT_TRUE(name);
  EXPECT_EQ(fs::path(*name).parent_path(), fs::temp_directory_path());
  // This file lies in the system's folder, which no TTempFolder cleans up, so the test deletes it
  // itself.
  EXPECT_TRUE(fnDelFile(*name));
}

TEST(TempFileNames, TheExtensionIsPartOfTheFileCreated) {
  TTempFolder temp;
  const auto name = fnMakeTempFileNameExt(temp.folder(), "bkm", "gam");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->substr(name->size() - 4), ".gam");
  EXPECT_TRUE(fs::exists(*name));
  // A count of one rules out a ".tmp" file made first and left beside the ".gam" one.
  EXPECT_EQ(temp.entryCount(), 1u);  // no file left under another name
}

TEST(FileRoutines, DeleteAndFolderTests) {
  TTempFolder temp;
  const std::string file = temp.write("a.dat", "x");
  fs::create_directory(temp / "sub");
  EXPECT_TRUE(fnDirExists(temp / "sub"));
  EXPECT_TRUE(fnDirExists(temp.folder()));
  EXPECT_FALSE(fnDirExists(file));
  EXPECT_FALSE(fnDirExists(temp / "missing"));
  EXPECT_FALSE(fnDirExists(""));
  // fs::remove would take an empty folder such as this one, so fnDelFile has to tell files from
  // folders.
  EXPECT_FALSE(fnDelFile(temp / "sub"));
  EXPECT_TRUE(fnDirExists(temp / "sub"));
  EXPECT_TRUE(fnDelFile(file));
  EXPECT_FALSE(fnDelFile(file));
}

TEST(FileRoutines, SizeOfAFileThatCannotBeOpenedThrows) {
  TTempFolder temp;
  EXPECT_EQ(fnGetFileSizeByName(temp.write("a.dat", std::string(1234, 'x'))), 1234);
  EXPECT_EQ(fnGetFileSizeByName(temp.write("empty.dat", "")), 0);
  EXPECT_THROW(fnGetFileSizeByName(temp / "missing.dat"), std::runtime_error);
  // Linux lets a folder be opened for reading, so a successful open alone does not prove that
  // there is a size to give.
  EXPECT_THROW(fnGetFileSizeByName(temp.folder()), std::runtime_error);
}

TEST(FileRoutines, CreateEmptyFileOnlyWhenMissing) {
  TTempFolder temp;
  EXPECT_TRUE(fnCreateEmptyFile(temp / "new.dat"));
  EXPECT_EQ(fs::file_size(temp / "new.dat"), 0u);
  temp.write("old.dat", "keep");
  // False means that the file was there already and kept its bytes; a file that cannot be created
  // throws instead, as the missing folder below shows.
  EXPECT_FALSE(fnCreateEmptyFile(temp / "old.dat"));
  EXPECT_EQ(temp.read("old.dat"), "keep");
  EXPECT_THROW(fnCreateEmptyFile(temp / "missing/new.dat"), std::system_error);
}

TEST(FileRoutines, ClearReadOnlyMakesTheFileWritable) {
  TTempFolder temp;
  const std::string file = temp.write("a.dat", "x");
  fs::permissions(file, fs::perms::owner_read);
  fnClearReadOnlyHidden(file);
  // The permission bits are read rather than a write tried, because root could write to the file
  // either way.
  EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
  fnClearReadOnlyHidden(temp / "missing.dat");  // ignored
}

TEST(FileDates, MissingFileGivesTheFirstOfJanuary2000) {
  TTempFolder temp;
  // A folder counts as a missing file here, although it has a write time of its own.
  for (const TDateTime date : {fnFileDateOrDefault(temp / "missing.dat"), fnFileDateOrDefault(temp.folder())}) {
    const std::time_t t = TStateClock::to_time_t(date);
    std::tm local{};
    // The default is midnight in local time, not UTC, so the check has to convert with
    // localtime_r. tm_year counts from 1900 and tm_mon from 0, so the expected fields are 100, 0
    // and 1.
    localtime_r(&t, &local);
    EXPECT_EQ(local.tm_year + 1900, 2000);
    EXPECT_EQ(local.tm_mon, 0);
    EXPECT_EQ(local.tm_mday, 1);
    EXPECT_EQ(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, 0);
  }
}

TEST(FileDates, ExistingFileGivesItsLastWrite) {
  TTempFolder temp;
  const std::string file = temp.write("a.dat", "x");
  // Whole seconds, here 05:00 UTC on 4 March 2011, let the comparison below be exact. File times
  // have a clock of their own, hence from_sys.
  const std::chrono::sys_seconds stamp = std::chrono::sys_days{std::chrono::year{2011} / 3 / 4} + std::chrono::hours{5};
  fs::last_write_time(file, std::chrono::file_clock::from_sys(stamp));
  EXPECT_EQ(fnFileDateOrDefault(file), stamp);
}

TEST(AtomicWrite, CreatesAndReplacesKeepingPermissions) {
  TTempFolder temp;
  const std::string file = temp / "stats.dat";
  ASSERT_TRUE(fnWriteFileAtomic(file, "one\r\n"));
  EXPECT_EQ(temp.read("stats.dat"), "one\r\n");
  // Mode 0640 differs from what a new file commonly gets, so a replacement that did not carry the
  // old permissions over would show.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The NUL in the middle shows that the length of the string counts, not the first zero byte.
  ASSERT_TRUE(fnWriteFileAtomic(file, std::string("t\0o", 3)));
  EXPECT_EQ(temp.read("stats.dat"), std::string("t\0o", 3));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(temp.entryCount(), 1u);
}

TEST(AtomicWrite, FailureLeavesTheOldFileAndNoTemporaryFile) {
  TTempFolder temp;
  fs::create_directories(temp / "folder/inside");
  EXPECT_FALSE(fnWriteFileAtomic(temp / "folder", "x"));  // a folder is not replaced
  EXPECT_TRUE(fs::is_directory(temp / "folder/inside"));
  EXPECT_FALSE(fnWriteFileAtomic(temp / "missing/a.dat", "x"));
  // The count is 1 although "folder" holds "inside", so entryCount covers the top level only.
  EXPECT_EQ(temp.entryCount(), 1u);

  temp.write("a.dat", "old");
  // Without write permission on the folder no entry can be added or renamed in it. Root is not
  // bound by that, hence fnRunUnprivileged. The mode is restored before the first ASSERT, which
  // would otherwise leave the test with the folder still read only.
  ASSERT_EQ(::chmod(temp.folder().c_str(), 0555), 0);
  const auto written = fnRunUnprivileged([&] { return fnWriteFileAtomic(temp / "a.dat", "new"); });
  ::chmod(temp.folder().c_str(), 0755);
  ASSERT_TRUE(written.has_value());
  EXPECT_FALSE(*written);
  EXPECT_EQ(temp.read("a.dat"), "old");
  EXPECT_EQ(temp.entryCount(), 2u);
}

TEST(CaseInsensitiveLookup, FindsEachPartUnderAnyCapitals) {
  TTempFolder temp;
  temp.write("Data/Cfg.dat", "x");
  temp.write("games.DAT", "x");
  EXPECT_EQ(fnFindFileCaseInsensitive(temp.folder(), "data/cfg.dat"), temp / "Data/Cfg.dat");
  EXPECT_EQ(fnFindFileCaseInsensitive(fnWithoutTrailingSlash(temp.folder()), "GAMES.DAT"), temp / "games.DAT");
  // A folder is found as well as a file, and the answer carries the spelling on the disk.
  EXPECT_EQ(fnFindFileCaseInsensitive(temp.folder(), "DATA"), temp / "Data");
  EXPECT_FALSE(fnFindFileCaseInsensitive(temp.folder(), "data/other.dat"));
  EXPECT_FALSE(fnFindFileCaseInsensitive(temp / "missing", "cfg.dat"));
  EXPECT_FALSE(fnFindFileCaseInsensitive(temp.folder(), ""));
  EXPECT_EQ(fnResolveFileName(temp.folder(), "DATA/CFG.DAT"), temp / "Data/Cfg.dat");
  // Where the lookup finds nothing, fnResolveFileName gives the name as asked for, so a caller can
  // create the file under it.
  EXPECT_EQ(fnResolveFileName(temp.folder(), "New.dat"), temp / "New.dat");
}

TEST(CaseInsensitiveLookup, AnExactMatchWins) {
  TTempFolder temp;
  temp.write("CFG.DAT", "upper");
  temp.write("Cfg.dat", "exact");
  temp.write("cfg.dat", "lower");
  EXPECT_EQ(fnResolveFileName(temp.folder(), "Cfg.dat"), temp / "Cfg.dat");
  // "cFG.dat" matches none of the three exactly. In byte order "CFG.DAT" comes before "Cfg.dat",
  // as 'F' (0x46) is below 'f' (0x66), so the choice does not depend on the order in which the
  // folder lists its entries.
  EXPECT_EQ(fnResolveFileName(temp.folder(), "cFG.dat"), temp / "CFG.DAT");  // then the first by name
}

TEST(ReadFileBytes, ReadsTheWholeFileWhateverSizeItSaysItHas) {
  TTempFolder temp;
  for (const std::size_t size : {0u, 1u, 16383u, 16384u, 16385u, 65536u, 200001u}) {
    std::string bytes(size, '\0');
    // 7 and 26 share no factor, so the bytes run a, h, o, v, c and on through all 26 letters
    // before repeating; a block that is lost, doubled or shifted is then likely to show.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i * 7 % 26);
    temp.write("a.dat", bytes);
    // The old text must be gone afterwards, also for the file of size 0.
    std::string read = "old";
    ASSERT_TRUE(fnReadFileBytes(temp / "a.dat", read)) << size;
    EXPECT_EQ(read, bytes) << size;
  }
  // The system's own files say they are empty and are not.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string cmdline{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(cmdline.empty());
  std::string read;
  // A reader that trusted the reported size of 0 would return nothing here, so it has to read
  // until the end of the data.
  ASSERT_TRUE(fnReadFileBytes("/proc/self/cmdline", read));
  EXPECT_EQ(read, cmdline);
}

// Whatever the block read first, the tail holds the last line as the whole
// file's lines give it: a line end before it left out, its own kept.
TEST(ReadLastLine, GivesTheLastLineOfTheWholeFileFromItsTail) {
  // Longer than the largest block below, so the start of this line cannot lie within a single
  // block from the end.
  const std::string longLine(10000, 'y');
  struct TCase {
    std::string bytes;
    std::string tail;
  };
  // The line end that closes the file belongs to the last line, so the search has to look before
  // it. In "ab\r\r\n" the first CR ends "ab" and the CR LF is an empty line of its own, while in
  // "\n\r" the two bytes are two line ends, not a pair.
  const TCase cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"ab\r\ncd", "cd"},
      {"ab\r\ncd\r\n", "cd\r\n"},
      {"ab\r\ncd\r", "cd\r"},
      {"ab\ncd\n", "cd\n"},
      {"ab\r\n", "ab\r\n"},
      {"\r\n", "\r\n"},
      {"\n", "\n"},
      {"\n\r", "\r"},
      {"ab\r\r\n", "\r\n"},
      {"ab\n\n", "\n"},
      {"x\r\n" + longLine, longLine},
      {"x\r\n" + longLine + "\r\n", longLine + "\r\n"},
      {longLine + "\r\ncut", "cut"},
      {longLine + "\r\n", longLine + "\r\n"},
  };
  TTempFolder temp;
  for (const TCase& c : cases) {
    temp.write("log.dat", c.bytes);
    const auto lines = fnByteLines(c.bytes);
    // The expected tail is first checked against fnByteLines, so the table cannot drift from how
    // the rest of the program splits lines.
    ASSERT_EQ(c.tail, lines.empty() ? "" : c.bytes.substr(lines.back().begin));
    // Tiny blocks put the edge inside a line end: the last 3 bytes of "ab\r\ncd" are LF, c and d,
    // with the CR just outside.
    for (const std::size_t block : {1u, 2u, 3u, 4u, 4096u}) {
      std::string tail = "old";
      ASSERT_TRUE(fnReadLastLine(temp / "log.dat", tail, block));
      EXPECT_EQ(tail, c.tail) << testing::PrintToString(c.bytes.substr(0, 20)) << " block " << block;
    }
  }
  std::string tail;
  EXPECT_FALSE(fnReadLastLine(temp / "missing.dat", tail));
  EXPECT_FALSE(fnReadLastLine(temp.folder(), tail));
}
