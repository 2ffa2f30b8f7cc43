/*
 * Checks the ini functions against real files: a test writes exact bytes into a temporary folder
 * of its own, calls a reader or writer by path, then compares the result and the bytes left on
 * disk. Readers answer false and hand back the caller's default when a key, section or file is
 * missing. Writers put a value of unchanged width over the old bytes, while a new key makes them
 * write the whole section anew and a new section goes to the end of the file. Error texts go to a
 * global message service, which the fixture points at its own collector for the length of a test.
 */
#include "core/util_ini.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/file_utils.h"
#include "core/ini_file.h"
#include "core/line_file.h"
#include "core/line_reader.h"
#include "core/messages.h"
#include "support/unprivileged.h"
#include "support/param_names.h"

namespace fs = std::filesystem;

// gtest builds a new fixture object for each test, so neither the folder nor the collected
// messages carry over from one test to the next.
class IniStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "corvanta-ini-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a mutable
    // string.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    fnSetMessageService(&m_messages);
  }
  void TearDown() override {
    // Detached before m_messages dies with the fixture; otherwise the global service would be left
    // pointing at a dead object.
    fnSetMessageService(nullptr);
    // One test takes the write permission away from the folder, and an ordinary user cannot delete
    // its entries until the owner has it back.
    fs::permissions(m_dir, fs::perms::owner_all);
    fs::remove_all(m_dir);
  }
  std::string path(const std::string& name = "stats.dat") const { return (m_dir / name).string(); }
  // Binary mode keeps CR and LF exactly as given. The temporary stream closes at the end of the
  // statement, so the file is complete before the code under test opens it.
  void write(const std::string& bytes, const std::string& name = "stats.dat") const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // An empty file and a missing one both give an empty string; a test that must tell them apart
  // asks fs::exists.
  std::string read(const std::string& name = "stats.dat") const {
    std::ostringstream text;
    text << std::ifstream(path(name), std::ios::binary).rdbuf();
    return text.str();
  }
  // Used to show that no temporary file stays behind. The iterator's order is unspecified, so a
  // comparison with more than one expected name would have to sort first.
  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path m_dir;
  THeadlessMessages m_messages;
};

// Positions count from 1 and 0 means not found: "a=1" and its CR LF take 5 bytes, so "b=" starts
// at 6. The prefix has to open a line, which is why "xb=2" gives 0. fnFindKeyLine also wants the
// equals sign right after the key, so "Key1=1" is passed over and "Key =1" is no match.
TEST(IniLineStart, FindsLinesBeginningWithThePrefix) {
  EXPECT_EQ(fnFindLineStart("a=1\r\nb=2", "b="), 6);
  EXPECT_EQ(fnFindLineStart("b=2\r\nc=3", "b="), 1);
  EXPECT_EQ(fnFindLineStart("ab=1\r\nxb=2", "b="), 0);
  EXPECT_EQ(fnFindKeyLine("Key1=1\r\nKey=2", "Key"), 9);
  EXPECT_EQ(fnFindKeyLine("Key =1", "Key"), 0);
}

TEST_F(IniStoreTest, HeaderAcrossTheBlockBoundaryIsFoundAndWritten) {
  const std::string header = "[Stats]";
  // The 7 bytes of the header end exactly at a block's end, are split after 4 bytes, are split
  // after 1, open the second block, start one byte into it, and straddle the second boundary after
  // 3 bytes. A search that looked at one block at a time would miss the split ones.
  for (std::size_t start : {kIniBlockSize - 7, kIniBlockSize - 4, kIniBlockSize - 1, kIniBlockSize, kIniBlockSize + 1,
                            2 * kIniBlockSize - 3}) {
    SCOPED_TRACE(start);
    // "[Pad]" with its line end takes 7 bytes and the last line end 2, so start - 9 filler bytes
    // put the header at offset start, counted from 0.
    const std::string before = "[Pad]\r\n" + std::string(start - 9, 'p') + "\r\n";
    const std::string file = before + header + "\r\nGames=0042\r\n[Next]\r\nGames=0001\r\n";
    write(file);
    std::int64_t offset = -1;
    ASSERT_TRUE(fnFindIniSection(nullptr, path(), header, offset));
    EXPECT_EQ(offset, static_cast<std::int64_t>(start));
    std::string value;
    EXPECT_TRUE(fnReadIniValue(nullptr, path(), "Stats", "Games", "x", value));
    EXPECT_EQ(value, "0042");
    // "0107" is as wide as "0042", so the value is replaced in place and the key of the same name
    // under [Next] has to stay as it was.
    EXPECT_TRUE(fnWriteIniValue(path(), "Stats", "Games", "0107"));
    EXPECT_EQ(read(), before + header + "\r\nGames=0107\r\n[Next]\r\nGames=0001\r\n");
  }
}

TEST_F(IniStoreTest, BodyLongerThanABlockIsReadToItsEnd) {
  std::string body;
  // The lines add up to 15780 bytes: 10 of 6, 90 of 8, 900 of 10 and 500 of 12.
  for (int i = 0; i < 1500; ++i) body += "K" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  // K1499 stands in both sections with different values, so a reader that ran past the end of [A]
  // or picked the wrong section would return "b".
  write("[A]\r\n" + body + "[B]\r\nK1499=b\r\n");
  std::string value;
  EXPECT_TRUE(fnReadIniValue(nullptr, path(), "A", "K1499", "", value));
  EXPECT_EQ(value, "1499");
  EXPECT_FALSE(fnReadIniValue(nullptr, path(), "A", "K1500", "none", value));
  EXPECT_EQ(value, "none");
  std::vector<std::string> values;
  // The keys are asked for against their order in the file; the values come back in the order of
  // the request.
  EXPECT_TRUE(fnReadIniKeys(path(), "A", {"K1499", "K700"}, {"", ""}, values));
  EXPECT_EQ(values, (std::vector<std::string>{"1499", "700"}));
  EXPECT_EQ(fnReadIniSections(path()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(IniStoreTest, NextHeaderJustPastABodyBlockEndsTheBody) {
  // The body's line break ends its first block, the next header opens the second.
  const std::string first = "[A]\r\nf=" + std::string(kIniBlockSize - 4, 'x') + "\r\n";
  write(first + "[B]\r\nb=1\r\n");
  std::string value;
  // The key b exists under [B] alone. Finding it here would mean that the body of [A] ran on past
  // the next header.
  EXPECT_FALSE(fnReadIniValue(nullptr, path(), "A", "b", "none", value));
  EXPECT_TRUE(fnWriteIniValue(path(), "A", "b", "2"));
  EXPECT_EQ(read(), first + "b=2\r\n\r\n[B]\r\nb=1\r\n");
}

// One write and the whole file before and after it. The name serves both as the test's name and as
// its text in failure messages.
struct TWriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

// gtest finds this by argument-dependent lookup; without it a failing case would be shown as a
// dump of the struct's raw bytes.
void PrintTo(const TWriteCase& c, std::ostream* out) { *out << c.name; }

class IniWriteTest : public IniStoreTest, public ::testing::WithParamInterface<TWriteCase> {};

// Beyond the bytes, each case has to leave no temporary file, read back the same value and raise
// no message.
TEST_P(IniWriteTest, GivesTheExactBytes) {
  const TWriteCase& c = GetParam();
  write(c.before);
  EXPECT_TRUE(fnWriteIniValue(path(), c.section, c.key, c.value));
  EXPECT_EQ(read(), c.after);
  EXPECT_EQ(folderNames(), std::vector<std::string>{"stats.dat"});
  std::string value;
  EXPECT_TRUE(fnReadIniValue(nullptr, path(), c.section, c.key, "", value));
  EXPECT_EQ(value, c.value);
  EXPECT_TRUE(m_messages.shown.empty());
}

// Two outcomes are covered. A value of equal width changes nothing but its own bytes, so LF line
// ends and a missing last line end survive. Otherwise the section is written anew: "y= 2" becomes
// "y=2", "k =" becomes "k=", blank lines inside go, the new key comes last and one blank line
// closes the section, even at the end of the file. A missing section is appended after a blank
// line, with none following it. Other sections keep their bytes in both.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(
        TWriteCase{"SameWidthInPlace", "[A]\r\nWon=0003\r\n[S]\r\nWon=0001\r\nLost=0002\r\n", "S", "Lost", "0009",
                   "[A]\r\nWon=0003\r\n[S]\r\nWon=0001\r\nLost=0009\r\n"},
        TWriteCase{"InPlaceInTheFirstLineWithoutLineEnd", "[S]\r\nWon=0001", "S", "Won", "0005", "[S]\r\nWon=0005"},
        TWriteCase{"MissingKeyRewritesTheSection", "[A]\r\na=1\r\n[S]\r\nx=1\r\ny= 2\r\n\r\n   \r\n[C]\r\nc=3\r\n", "S",
                   "z", "9", "[A]\r\na=1\r\n[S]\r\nx=1\r\ny=2\r\nz=9\r\n\r\n[C]\r\nc=3\r\n"},
        TWriteCase{"MissingKeyInTheLastSection", "[A]\r\na=1\r\n[S]\r\nx=1", "S", "z", "9",
                   "[A]\r\na=1\r\n[S]\r\nx=1\r\nz=9\r\n\r\n"},
        TWriteCase{"KeyWithABlankBeforeTheEqualsSign", "[S]\r\nk =0001\r\nm=2\r\n", "S", "k", "0002",
                   "[S]\r\nk=0002\r\nm=2\r\n\r\n"},
        TWriteCase{"EmptySectionBeforeAnotherKeepsIt", "[A]\r\n[B]\r\nk=1\r\n", "A", "k", "2",
                   "[A]\r\nk=2\r\n\r\n[B]\r\nk=1\r\n"},
        TWriteCase{"MissingSectionIsAppended", "[A]\r\na=1\r\n", "B", "k", "v", "[A]\r\na=1\r\n\r\n[B]\r\nk=v\r\n"},
        TWriteCase{"LineFeedOnlyFileInPlace", "[A]\na=1\n[S]\nk=0001\n", "S", "k", "0002", "[A]\na=1\n[S]\nk=0002\n"}),
    TNameByName());

TEST_F(IniStoreTest, ValueOfAnotherWidthIsRefusedInPlace) {
  const std::string file = "[S]\r\nWon=0042\r\n[T]\r\nWon=0001\r\n";
  // The stored value has 4 characters, so 3, 5 and 0 are all refused. An existing key is not
  // widened by rewriting its section; the caller has to pad the value to its old width.
  for (const char* value : {"042", "00042", ""}) {
    SCOPED_TRACE(value);
    write(file);
    EXPECT_FALSE(fnWriteIniValue(path(), "S", "Won", value));
    EXPECT_EQ(read(), file);
  }
}

TEST_F(IniStoreTest, LineBreaksInNamesOrValuesAreRefusedByEveryWrite) {
  const std::string file = "[S]\r\nWon=0042\r\n";
  const std::string header = "0001\r\n[T]";  // would read back as a section of its own
  struct TCase {
    const char* what;
    // The call is kept for later because the loop has to restore the file first; otherwise one
    // case could change the input of the next.
    std::function<bool()> write;
  };
  // "00\n2" and "0\n42" have 4 characters like the stored "0042", so a check of the width alone
  // would let them through and split the line.
  const std::vector<TCase> cases = {
      {"value in place", [&] { return fnWriteIniValue(path(), "S", "Won", "00\n2"); }},
      {"value of a new key", [&] { return fnWriteIniValue(path(), "S", "Lost", header); }},
      {"value of a new section", [&] { return fnWriteIniValue(path(), "T", "Lost", header); }},
      {"key", [&] { return fnWriteIniValue(path(), "S", "Lo\rst", "1"); }},
      {"section", [&] { return fnWriteIniValue(path(), "U\r\n[S", "Lost", "1"); }},
      {"overwrite", [&] { return fnOverwriteIniSection(path(), "S", {"Won"}, {"0\n42"}); }},
      {"append", [&] { return fnAppendIniSection(nullptr, path(), "T", {"Won"}, {header}); }},
      {"rewrite",
       [&] {
         // The rewrite gets a good pair before the bad one, so all values have to be checked
         // before the file is touched.
         return fnRewriteIniSection(nullptr, path(), "S", {"Won", "Lost"}, {"0042", header});
       }},
      {"replace", [&] { return fnReplaceTextInFile(path(), 5, "0042", nullptr, "00\r\n42"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write(file);
    EXPECT_FALSE(c.write());
    EXPECT_EQ(read(), file);
  }
  // The refusal is reported by the return value alone; no message is shown to the user.
  EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(IniStoreTest, SectionNamesMatchWholeAndWithLetterCase) {
  // A name in another letter case, a longer name that begins with the wanted one, and an unclosed
  // header that contains it: none may count as [Sect1].
  for (const std::string file : {"[sect1]\r\nk=1\r\n", "[Sect10]\r\nk=1\r\n", "[XSect1\r\nk=1\r\n"}) {
    SCOPED_TRACE(file);
    write(file);
    std::int64_t offset = 0;
    // This function takes the header with its brackets, the readers below take the bare name.
    EXPECT_FALSE(fnFindIniSection(nullptr, path(), "[Sect1]", offset));
    std::string value;
    EXPECT_FALSE(fnReadIniValue(nullptr, path(), "Sect1", "k", "def", value));
    EXPECT_EQ(value, "def");
    std::vector<std::string> values;
    EXPECT_FALSE(fnReadIniKeys(path(), "Sect1", {"k"}, {"def"}, values));
    EXPECT_EQ(values, std::vector<std::string>{"def"});
  }
}

TEST_F(IniStoreTest, KeysThatLookLikeHeadersNeverEndOrStartASection) {
  // A line with an equals sign is a key even when it starts with a bracket: "[0017]=a" is the key
  // "[0017]" and "[x=b" the key "[x", both in section 0018. The real section 0017 starts at the
  // line where nothing follows the bracket.
  write("[0018]\r\n[0017]=a\r\n[x=b\r\nk=c\r\n[0017]\r\nk=d\r\n");
  std::string value;
  EXPECT_TRUE(fnReadIniValue(nullptr, path(), "0018", "k", "", value));
  EXPECT_EQ(value, "c");
  EXPECT_TRUE(fnReadIniValue(nullptr, path(), "0017", "k", "", value));
  EXPECT_EQ(value, "d");
  std::vector<std::string> values;
  EXPECT_TRUE(fnReadIniKeys(path(), "0018", {"[x", "k"}, {"", ""}, values));
  EXPECT_EQ(values, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(fnReadIniSections(path()), (std::vector<std::string>{"0018", "0017"}));
  EXPECT_EQ(fnReadIniSectionKeys(path(), "0018"), (std::vector<std::string>{"[0017]", "[x", "k"}));
  // A new key goes into the section itself, not after the look-alike.
  EXPECT_TRUE(fnWriteIniValue(path(), "0017", "[0018]", "e"));
  // Written after the look-alike key "[0018]" went into section 0017, so a search that took that
  // key for a header would put n into the wrong section.
  EXPECT_TRUE(fnWriteIniValue(path(), "0018", "n", "f"));
  EXPECT_TRUE(fnReadIniValue(nullptr, path(), "0018", "n", "", value));
  EXPECT_EQ(value, "f");
  EXPECT_TRUE(fnReadIniValue(nullptr, path(), "0017", "[0018]", "", value));
  EXPECT_EQ(value, "e");
  EXPECT_TRUE(fnReadIniValue(nullptr, path(), "0018", "[0017]", "", value));
  EXPECT_EQ(value, "a");
}

TEST_F(IniStoreTest, AKeyLineCutByTheBlockEndIsNoHeader) {
  // The filler line takes 2 + (kIniBlockSize - 20) + 2 bytes, which leaves 16 in the body's first
  // block. The 16 characters of "[bracketed name]" fill them, and "=1" falls into the next block.
  // Taking the block's end for a line's end would make a header of the key and lose z.
  const std::string filler = "k=" + std::string(kIniBlockSize - 20, 'v') + "\r\n";
  write("[A]\r\n" + filler + "[bracketed name]=1\r\nz=2\r\n[B]\r\nz=3\r\n");
  std::string value;
  EXPECT_TRUE(fnReadIniValue(nullptr, path(), "A", "z", "", value));
  EXPECT_EQ(value, "2");
}

// Readers and the text replacement report a missing file by returning false, but fnWriteIniValue
// throws, so its callers have to be ready for TOpenError. The failed write must not create the
// file either.
TEST_F(IniStoreTest, MissingFileReadsDefaultsAndWritesFail) {
  std::string value;
  EXPECT_FALSE(fnReadIniValue(nullptr, path(), "S", "k", "def", value));
  EXPECT_EQ(value, "def");
  std::vector<std::string> values;
  EXPECT_FALSE(fnReadIniKeys(path(), "S", {"a", "b"}, {"1", "2"}, values));
  EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(fnReadIniSections(path()).empty());
  EXPECT_FALSE(fnReplaceTextInFile(path(), 1, "a", {}, "b"));
  try {
    fnWriteIniValue(path(), "S", "k", "v");
    // Reached when nothing was thrown. The try block is spelled out because the test also checks
    // the error's text.
    FAIL() << "no error";
  } catch (const TOpenError& error) {
    EXPECT_STREQ(error.what(), "Open error");
  }
  EXPECT_FALSE(fs::exists(path()));
}

TEST_F(IniStoreTest, ReadKeysScansOneSection) {
  // Blanks around a value are kept (" 1 "), while a blank after the key is ignored ("c =3" answers
  // to c). The key b stands in the next section and must not be found from S.
  write("[R]\r\na=9\r\n[S]\r\na= 1 \r\nc =3\r\n[T]\r\nb=2\r\n");
  std::vector<std::string> values;
  // The result is true when every key was found. One missing key makes it false, yet the other
  // values are still filled in.
  EXPECT_FALSE(fnReadIniKeys(path(), "S", {"a", "b", "c"}, {"da", "db", "dc"}, values));
  EXPECT_EQ(values, (std::vector<std::string>{" 1 ", "db", "3"}));
  EXPECT_TRUE(fnReadIniKeys(path(), "S", {"c", "a"}, {"", ""}, values));
  EXPECT_EQ(values, (std::vector<std::string>{"3", " 1 "}));
  // LF alone as the line end, and a last line without one.
  write("[S]\na=1\nb=2");
  EXPECT_TRUE(fnReadIniKeys(path(), "S", {"a", "b"}, {"", ""}, values));
  EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
}

// CR LF, LF and CR alone each end a line, also where a block ends between
// the CR and the LF; the streamed lines are the whole text's.
TEST_F(IniStoreTest, EveryKindOfLineEndEndsALine) {
  // One byte short of a block, so the CR added below is the block's last byte and an LF after it
  // opens the next block. Treating the two halves separately would yield an extra empty line.
  const std::string full(kIniBlockSize - 1, 'a');
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\rb\rc\r", {"a", "b", "c"}}, {"a\r\nb\nc", {"a", "b", "c"}}, {"a\r\rb\n\r\n", {"a", "", "b", ""}},
      {full + "\r\nb", {full, "b"}},  {full + "\rb\r", {full, "b"}},  {full + "\r", {full}},
  };
  for (const auto& c : cases) {
    // Long texts are traced by their last 4 characters, and PrintToString makes the line ends
    // visible.
    SCOPED_TRACE(testing::PrintToString(c.text.size() > 20 ? c.text.substr(c.text.size() - 4) : c.text));
    write(c.text);
    const TFileHandle file = TFileHandle::openForRead(path());
    TLineReader reader(file);
    std::vector<std::string> streamed;
    // The last line is delivered even without a line end, and a closing line end adds no empty
    // line after it.
    for (std::string line; reader.next(line);) streamed.push_back(line);
    EXPECT_EQ(streamed, c.lines);
    EXPECT_EQ(fnSplitLines(c.text), c.lines);
  }
}

// A statistics file saved with lines ended in CR alone, or mixed: every
// reader finds its sections and keys, and the writers keep them.
TEST_F(IniStoreTest, EveryReaderAndWriterTakesEveryLineEnd) {
  for (const std::string end : {"\r", "\n", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    write("[Version]" + end + "Version=0300" + end + "[0018]" + end + "Ann=012" + end + "Bob=034" + end + "[0019]" +
          end + "Ann=056" + end);
    std::string value;
    EXPECT_TRUE(fnReadIniValue(nullptr, path(), "0018", "Bob", "", value));
    EXPECT_EQ(value, "034");
    std::vector<std::string> values;
    EXPECT_TRUE(fnReadIniKeys(path(), "0019", {"Ann"}, {""}, values));
    EXPECT_EQ(values, std::vector<std::string>{"056"});
    EXPECT_EQ(fnReadIniSections(path()), (std::vector<std::string>{"Version", "0018", "0019"}));
    EXPECT_EQ(fnReadIniSectionKeys(path(), "0018"), (std::vector<std::string>{"Ann", "Bob"}));
    // Three kinds of write in a row: Ann changes in place, Carol makes section 0018 be rewritten,
    // and the write to 0019 then has to find a section that has moved.
    ASSERT_TRUE(fnWriteIniValue(path(), "0018", "Ann", "099"));
    ASSERT_TRUE(fnWriteIniValue(path(), "0018", "Carol", "001"));
    ASSERT_TRUE(fnWriteIniValue(path(), "0019", "Ann", "077"));
    EXPECT_EQ(fnReadIniSectionKeys(path(), "0018"), (std::vector<std::string>{"Ann", "Bob", "Carol"}));
    EXPECT_TRUE(fnReadIniKeys(path(), "0018", {"Ann", "Bob", "Carol"}, {"", "", ""}, values));
    EXPECT_EQ(values, (std::vector<std::string>{"099", "034", "001"}));
    EXPECT_TRUE(fnReadIniValue(nullptr, path(), "0019", "Ann", "", value));
    EXPECT_EQ(value, "077");
    EXPECT_EQ(fnReadIniSections(path()), (std::vector<std::string>{"Version", "0018", "0019"}));
  }
}

TEST_F(IniStoreTest, ListsSectionsAndKeys) {
  write("[A]\r\nx=1\r\n[Game 2]\r\nWon =1\r\n\r\nnoequals\r\nLost=2\r\n[C]\r\n");
  EXPECT_EQ(fnReadIniSections(path()), (std::vector<std::string>{"A", "Game 2", "C"}));
  // A line without an equals sign is listed as an empty key, whereas a blank line is skipped.
  // Callers of the list have to expect empty names.
  EXPECT_EQ(fnReadIniSectionKeys(path(), "Game 2"), (std::vector<std::string>{"Won", "", "Lost"}));
  EXPECT_TRUE(fnReadIniSectionKeys(path(), "Missing").empty());
}

TEST_F(IniStoreTest, ReadThroughTheCallersHandleLeavesItOpen) {
  write("[S]\r\nk=12\r\n");
  TFileHandle handle = TFileHandle::openForRead(path());
  std::string value;
  // With a handle given, the reader uses it and leaves closing it to the caller; the other tests
  // pass nullptr and a path.
  EXPECT_TRUE(fnReadIniValue(&handle, path(), "S", "k", "", value));
  EXPECT_EQ(value, "12");
  ASSERT_TRUE(handle.isOpen());
  EXPECT_EQ(handle.readAt(0, 3), "[S]");
}

TEST_F(IniStoreTest, SecondWriterIsRefused) {
  write("[S]\r\nk=12\r\n");
  // Has to stay alive during the write below: its open handle is what makes the second opening for
  // writing fail.
  const TFileHandle writer = TFileHandle::openForWrite(path());
  EXPECT_THROW(fnWriteIniValue(path(), "S", "k", "13"), TOpenError);
  EXPECT_EQ(read(), "[S]\r\nk=12\r\n");
}

TEST_F(IniStoreTest, OverwriteSectionKeepsTheNextSection) {
  const std::string file = "[H]\r\n1=Ann 0100\r\n2=Bob 0090\r\n[N]\r\nk=1\r\n";
  write(file);
  // Each new value is as wide as the old one ("Cid 0200" and "Ann 0100" have 8 characters), so the
  // section can be overwritten where it stands.
  EXPECT_TRUE(fnOverwriteIniSection(path(), "H", {"1", "2"}, {"Cid 0200", "Ann 0100"}));
  EXPECT_EQ(read(), "[H]\r\n1=Cid 0200\r\n2=Ann 0100\r\n[N]\r\nk=1\r\n");
  // The first value is one character too long. The file stays as it was, so the second pair is not
  // written on its own.
  EXPECT_FALSE(fnOverwriteIniSection(path(), "H", {"1", "2"}, {"Cid 02000", "Ann 0100"}));
  EXPECT_EQ(read(), "[H]\r\n1=Cid 0200\r\n2=Ann 0100\r\n[N]\r\nk=1\r\n");
  // A section that does not exist yet is appended, as with a single value.
  EXPECT_TRUE(fnOverwriteIniSection(path(), "New", {"1"}, {"x"}));
  EXPECT_EQ(read(), "[H]\r\n1=Cid 0200\r\n2=Ann 0100\r\n[N]\r\nk=1\r\n\r\n[New]\r\n1=x\r\n");
}

TEST_F(IniStoreTest, ReplaceTextShiftsTheRestOfMatchingLines) {
  write("Ann   0001 Ann\r\nBob   0002\nAnna  0003\r\nxAnn\r\n  Ann 0004");
  std::vector<int> progress;
  EXPECT_TRUE(fnReplaceTextInFile(
      path(), 1, "Ann", [&](int line) { progress.push_back(line); }, "Annabel"));
  // Every line is written back with CR LF, including the line that ended in LF and the last one,
  // which had no line end.
  EXPECT_EQ(read(), "Annabel   0001 Ann\r\nBob   0002\r\nAnnabela  0003\r\nxAnn\r\n  Ann 0004\r\n");
  // Progress is reported for each line, counted from 1, whether it matched or not.
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
  // Column 3 reaches the indented "Ann". An empty function is accepted when no progress is wanted.
  EXPECT_TRUE(fnReplaceTextInFile(path(), 3, "Ann", {}, "Al"));
  EXPECT_EQ(read(), "Annabel   0001 Ann\r\nBob   0002\r\nAnnabela  0003\r\nxAnn\r\n  Al 0004\r\n");
  EXPECT_EQ(folderNames(), std::vector<std::string>{"stats.dat"});
}

TEST_F(IniStoreTest, RewriteKeepsTheFilesMode) {
  write("[S]\r\nk=1\r\n");
  fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A second key makes this a real rewrite. The new file replaces the old one and has to take over
  // its permissions, or a group member could lose access.
  EXPECT_TRUE(fnRewriteIniSection(nullptr, path(), "S", {"k", "m"}, {"1", "2"}));
  EXPECT_EQ(fs::status(path()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(IniStoreTest, RewriteInAReadOnlyFolderLeavesTheFile) {
  const std::string file = "[S]\r\nk=0001\r\n";
  write(file);
  // The folder readable and enterable by everyone, writable by nobody; the
  // file itself open to all, so only the temporary file beside it is refused
  // (the super-user runs the writes as an ordinary user, whom permissions bind).
  fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
  fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  const auto refused = fnRunUnprivileged([this] {
    // The second write runs when the first has failed, so the two messages expected below show
    // that both were tried and refused.
    const bool writes = fnWriteIniValue(path(), "S", "m", "1") || fnReplaceTextInFile(path(), 1, "k", {}, "kk");
    return !writes &&
           m_messages.shown == std::vector<std::string>{"Error creating temp file.", "Error creating temp file."};
  });
  // An empty result means the writes did not run at all, which is kept apart from a wrong outcome.
  ASSERT_TRUE(refused.has_value()) << "could not run the writes as an ordinary user";
  EXPECT_TRUE(*refused);
  EXPECT_EQ(read(), file);
  EXPECT_EQ(folderNames(), std::vector<std::string>{"stats.dat"});
}

// Files may not grow past `limit` bytes while it lives; writes beyond fail.
class TFileSizeLimit {
 public:
  // Lowers the soft limit and keeps the hard one, since an ordinary process could not raise a
  // lowered hard limit again. The limit binds the whole process, so the object should live no
  // longer than the writes it is meant for.
  explicit TFileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // code under test can handle.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit lowered{limit, m_saved.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // The limit is lifted before the old handler returns, so no write can meet the low limit with
  // the deadly default in force.
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_oldHandler);
  }

 private:
  rlimit m_saved{};
  void (*m_oldHandler)(int) = nullptr;
};

TEST_F(IniStoreTest, CutShortWritesLeaveTheFile) {
  const std::string file = "[S]\r\nk=0001\r\n[T]\r\nt=1\r\n";
  write(file);
  {
    // The file has 23 bytes, so the limit is 31. The new line alone takes 2 + 40 + 2 = 44 bytes,
    // so neither write can finish.
    const TFileSizeLimit limit(file.size() + 8);
    EXPECT_FALSE(fnWriteIniValue(path(), "S", "m", std::string(40, 'v')));
    // The section U is missing, so this tries the appending way, while the write before it
    // rewrites a section.
    EXPECT_FALSE(fnWriteIniValue(path(), "U", "m", std::string(40, 'v')));
  }
  EXPECT_EQ(read(), file);
  EXPECT_EQ(m_messages.shown, (std::vector<std::string>{"Write error on file", "Write error on file"}));
  EXPECT_EQ(folderNames(), std::vector<std::string>{"stats.dat"});
}

// A preferences or statistics file that the player keeps elsewhere behind a
// symbolic link: every kind of rewrite changes the file it leads to, and the
// link stays.
TEST_F(IniStoreTest, RewritesGoThroughASymbolicLinkToItsFile) {
  // Each writer gets the link's path, and inTarget is the text that has to turn up in the file
  // behind it.
  const struct {
    const char* what;
    std::function<bool(const std::string&)> rewrite;
    const char* inTarget;
  } writers[] = {
      {"atomic file write", [](const std::string& file) { return fnWriteFileAtomic(file, "[A]\r\nk=new\r\n"); },
       "k=new"},
      {"preferences write", [](const std::string& file) { return TIniFile(file).writeString("A", "k", "new"); },
       "k=new"},
      {"section rewrite", [](const std::string& file) { return fnWriteIniValue(file, "A", "other", "added"); },
       "other=added"},
      {"text replacement", [](const std::string& file) { return fnReplaceTextInFile(file, 3, "old", {}, "neW"); },
       "k=neW"},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.what);
    fs::create_directories(m_dir / "elsewhere");
    write("[A]\r\nk=old\r\n", "elsewhere/kept.dat");
    // Removes the link and not the file it leads to. In the first round there is no link yet,
    // which fs::remove accepts.
    fs::remove(path("Stat.dat"));
    // The target is relative and counts from the link's folder, not from the working directory, so
    // a writer has to resolve it that way.
    fs::create_symlink("elsewhere/kept.dat", path("Stat.dat"));
    ASSERT_TRUE(writer.rewrite(path("Stat.dat")));
    // Renaming a temporary file onto the link's own path would replace the link with a plain file.
    EXPECT_TRUE(fs::is_symlink(path("Stat.dat")));
    EXPECT_NE(read("elsewhere/kept.dat").find(writer.inTarget), std::string::npos) << read("elsewhere/kept.dat");
    EXPECT_EQ(fs::read_symlink(path("Stat.dat")), "elsewhere/kept.dat");
  }
  // A link to a file not made yet makes it where the link leads.
  fs::create_symlink(m_dir / "elsewhere/new.dat", path("Cfg.dat"));
  // The link dangles at this point, so checking whether the path exists would say no although the
  // link is there.
  ASSERT_TRUE(TIniFile(path("Cfg.dat")).writeString("A", "k", "v"));
  EXPECT_EQ(read("elsewhere/new.dat"), "[A]\r\nk=v\r\n");
  EXPECT_TRUE(fs::is_symlink(path("Cfg.dat")));
}
