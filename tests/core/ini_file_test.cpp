/*
 * Checks the settings store at three levels: TIniDocument, which parses and edits text in memory,
 * TIniFile, which applies such edits to a file, and the fnCfg functions, which use the Cfg.dat of
 * the global DataFolder. Reads must see the file as it is now, and a write must keep what it was
 * not asked to change. The later tests cover files in a foreign encoding, which are set aside as a
 * backup, and changes the disk refuses, which stay readable and are written once it accepts files
 * again. DataFolder, the message service and the refused changes are shared between tests, so they
 * are reset after use.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <sstream>
#include <tuple>

#include "core/cfg_file.h"
#include "core/cfg_file_size.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/cfg_write_failure.h"
#include "core/switchable_boxes.h"
#include "support/param_names.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {
// A file as a person might have edited it: LF ends, a comment, blank lines
// between sections, a key spelled with other capitals.
const std::string kEdited =
    "; preferences\n"
    "[Preference]\n"
    "Game = 18\n"
    "Show_Main_PopUp_Menu=N\n"
    "Empty=\n"
    "not a key line\n"
    "\n"
    "[Users]\n"
    "User001=Player 1\n";
}  // namespace

TEST(IniDocument, LooksUpNamesWithoutRegardToCase) {
  const TIniDocument doc(kEdited);
  EXPECT_EQ(doc.readString("preference", "GAME", "x"), "18");  // blanks around the value go
  EXPECT_EQ(doc.readString("Preference", "Show_Main_Popup_Menu", "Y"), "N");
  EXPECT_EQ(doc.readString("Preference", "Empty", "default"), "");  // present but empty: not the default
  EXPECT_EQ(doc.readString("Preference", "Missing", "default"), "default");
  EXPECT_EQ(doc.readString("Missing", "Game", "default"), "default");
  EXPECT_EQ(doc.readString("Users", "Game", "default"), "default");  // keys belong to their section
  EXPECT_EQ(doc.readInteger("Preference", "Game", 0), 18);
  // "N" is no number, so the default comes back. The same holds for the empty value below,
  // although readString gives that one as it stands.
  EXPECT_EQ(doc.readInteger("Preference", "Show_Main_Popup_Menu", 7), 7);
  EXPECT_EQ(doc.readInteger("Preference", "Empty", 7), 7);
  EXPECT_TRUE(doc.valueExists("PREFERENCE", "empty"));
  // A line without '=' is kept in the text but is no key.
  EXPECT_FALSE(doc.valueExists("Preference", "not a key line"));
}

TEST(IniDocument, FirstSectionAndKeyOfAName) {
  // The second [a] is the same section by name and is passed over whole: its k does not replace
  // the first one, and its j is not found at all.
  const TIniDocument doc("[A]\r\nk=1\r\nK=2\r\n[a]\r\nk=3\r\nj=4\r\n");
  EXPECT_EQ(doc.readString("A", "k", ""), "1");
  EXPECT_EQ(doc.readString("a", "j", "none"), "none");
  EXPECT_EQ(doc.sectionNames(), std::vector<std::string>{"A"});
}

// The file's reads (a parsed copy kept per content) answer as the document does.
TEST(IniFile, ReadsAnswerAsTheDocument) {
  TTempFolder temp;
  // The mark at the start must be skipped or [A] would not be seen as a header, and the last
  // section ends with the file instead of a line end.
  const std::string bytes = "\xEF\xBB\xBF[A]\r\nk=1\r\nK=2\r\n[B]\r\n x = 5 \r\n[a]\r\nk=3\r\nj=4\r\n[C]";
  const TIniFile ini(temp.write("Cfg.dat", bytes));
  const TIniDocument doc(bytes);
  for (const auto& [section, key] : std::vector<std::pair<std::string, std::string>>{
           {"A", "k"}, {"a", "j"}, {"b", "X"}, {"C", "k"}, {"D", "k"}, {"[A]", "k"}, {"A", "K"}})
    EXPECT_EQ(ini.readString(section, key, "none"), doc.readString(section, key, "none")) << section << "/" << key;
  // The loop shows only that both classes agree; this fixed value shows that what they agree on is
  // right.
  EXPECT_EQ(ini.readInteger("B", "x", 0), 5);
}

TEST(IniDocument, ListsInFileOrder) {
  // Names are out of alphabetical order to show that nothing sorts them, and "; c=3" is a comment
  // in spite of its '='.
  const TIniDocument doc("[Z]\nb=2\na=1\n; c=3\n[Y]\n[X]\nq=\n");
  EXPECT_EQ(doc.sectionNames(), (std::vector<std::string>{"Z", "Y", "X"}));
  EXPECT_EQ(doc.keyNames("z"), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(doc.sectionValues("Z"), (TIniValues{{"b", "2"}, {"a", "1"}}));
  EXPECT_EQ(doc.sectionValues("X"), (TIniValues{{"q", ""}}));
  EXPECT_TRUE(doc.sectionValues("Y").empty());
  EXPECT_TRUE(doc.sectionExists("y"));
  EXPECT_FALSE(doc.sectionExists("W"));
}

TEST(IniDocument, WritesKeepEverythingElseAndEndLinesWithCrLf) {
  TIniDocument doc(kEdited);
  ASSERT_TRUE(doc.writeString("PREFERENCE", "show_main_popup_menu", "Y"));  // in place, the file's spelling
  ASSERT_TRUE(doc.writeString("preference", "Card", "1"));                  // appended above the blank separator
  ASSERT_TRUE(doc.writeString("Users", "User002", "Player 2"));
  ASSERT_TRUE(doc.writeString("Autoplay", "Games", "NNY"));  // new section at the end
  // Lines no write touched change only their ends: "Game = 18" keeps its blanks, and the edited
  // key keeps the capitals it had in the file.
  EXPECT_EQ(doc.bytes(),
            "; preferences\r\n"
            "[Preference]\r\n"
            "Game = 18\r\n"
            "Show_Main_PopUp_Menu=Y\r\n"
            "Empty=\r\n"
            "not a key line\r\n"
            "Card=1\r\n"
            "\r\n"
            "[Users]\r\n"
            "User001=Player 1\r\n"
            "User002=Player 2\r\n"
            "[Autoplay]\r\n"
            "Games=NNY\r\n");
}

TEST(IniDocument, KeyOfAnEmptySectionGoesRightUnderItsHeader) {
  TIniDocument doc("[A]\n\n[B]\nx=1\n");
  // There is no last key to follow, so the new one goes under the header and the blank line still
  // separates the sections.
  ASSERT_TRUE(doc.writeString("a", "k", "v"));
  EXPECT_EQ(doc.bytes(), "[A]\r\nk=v\r\n\r\n[B]\r\nx=1\r\n");
}

TEST(IniDocument, Erases) {
  TIniDocument doc("[A]\nk=1\nj=2\n[B]\nx=1\n[C]\ny=2\n");
  EXPECT_TRUE(doc.eraseKey("a", "K"));
  // The key went with the call above, so false means that there was nothing to erase.
  EXPECT_FALSE(doc.eraseKey("A", "k"));
  EXPECT_TRUE(doc.eraseSection("b"));
  EXPECT_FALSE(doc.eraseSection("B"));
  EXPECT_EQ(doc.bytes(), "[A]\r\nj=2\r\n[C]\r\ny=2\r\n");
}

TEST(IniDocument, RefusesWhatWouldNotReadBackAsWritten) {
  TIniDocument doc("[A]\nk=1\n");
  // Taken from bytes() and not from the literal, because bytes() ends the lines with CR LF.
  const std::string before = doc.bytes();
  // A line break would make two lines of one value. Of the names below, "a=b" would put the '=' in
  // the wrong place, " k" would lose its blank when read, and ";k" would become a comment.
  EXPECT_FALSE(doc.writeString("A", "k", "two\r\nlines"));
  EXPECT_FALSE(doc.writeString("A", "a=b", "1"));
  EXPECT_FALSE(doc.writeString("A", "", "1"));
  EXPECT_FALSE(doc.writeString("A", " k", "1"));
  EXPECT_FALSE(doc.writeString("A", ";k", "1"));
  EXPECT_FALSE(doc.writeString("x]y", "k", "1"));
  EXPECT_FALSE(doc.writeString("", "k", "1"));
  EXPECT_EQ(doc.bytes(), before);
}

TEST(IniDocument, ValuesAreBytes) {
  TIniDocument doc;
  // These bytes are not valid UTF-8, so any conversion on the way in or out would change them.
  const std::string latin1 = "Jos\xE9 \x80\xFF";
  ASSERT_TRUE(doc.writeString("Users", "User001", latin1));
  EXPECT_EQ(TIniDocument(doc.bytes()).readString("users", "user001", ""), latin1);
}

TEST(IniFile, EveryCallSeesTheFileAsItIsNow) {
  TTempFolder temp;
  const std::string path = temp / "Cfg.dat";
  TIniFile ini(path);
  EXPECT_EQ(ini.readString("Preference", "Game", "18"), "18");
  // The file's eraseKey returns true for a key that is not there, unlike the document's: the file
  // already is as asked.
  EXPECT_TRUE(ini.eraseKey("Preference", "Game"));
  EXPECT_FALSE(std::filesystem::exists(path));  // nothing to change, nothing created

  ASSERT_TRUE(ini.writeString("Preference", "Game", "7"));
  EXPECT_EQ(temp.read("Cfg.dat"), "[Preference]\r\nGame=7\r\n");
  temp.write("Cfg.dat", "[Preference]\nGame=9\n");  // changed behind its back
  EXPECT_EQ(ini.readInteger("preference", "game", 0), 9);
  // The write has to start from the bytes now on the disk. Had it used what it wrote before, Game
  // would go back from 9 to 7.
  ASSERT_TRUE(ini.writeInteger("Preference", "Card", 1));
  EXPECT_EQ(temp.read("Cfg.dat"), "[Preference]\r\nGame=9\r\nCard=1\r\n");
  ASSERT_TRUE(ini.eraseSection("preference"));
  // Erasing the last section leaves an empty file; the file itself is not removed.
  EXPECT_EQ(temp.read("Cfg.dat"), "");
  EXPECT_EQ(temp.entryCount(), 1u);  // no temporary file left behind
}

TEST(IniFile, SeveralValuesAreWrittenTogetherOrNotAtAll) {
  TTempFolder temp;
  TIniFile ini(temp / "Cfg.dat");
  ASSERT_TRUE(ini.writeValues("List", {{"Game001", "0007"}, {"Game002", ""}}));
  EXPECT_EQ(temp.read("Cfg.dat"), "[List]\r\nGame001=0007\r\nGame002=\r\n");
  // The first pair is fine by itself, but the second holds a line break, so neither is written and
  // Game001 stays "0007".
  EXPECT_FALSE(ini.writeValues("List", {{"Game001", "0009"}, {"Game002", "two\r\nlines"}}));
  EXPECT_EQ(ini.readString("List", "Game001", ""), "0007");
}

TEST(IniFile, FailedWriteLeavesTheOldFile) {
  TTempFolder temp;
  const std::string old = "[Preference]\nGame=9\n";
  const std::string path = temp.write("Cfg.dat", old);
  ASSERT_EQ(::chmod(temp.folder().c_str(), 0555), 0);
  const auto written = fnRunUnprivileged([&] { return TIniFile(path).writeString("Preference", "Game", "10"); });
  ::chmod(temp.folder().c_str(), 0755);
  ASSERT_TRUE(written.has_value());
  EXPECT_FALSE(*written);
  // The old LF ends are still there, so the file was not even rewritten with the same settings.
  EXPECT_EQ(temp.read("Cfg.dat"), old);
  EXPECT_EQ(temp.entryCount(), 1u);
}

TEST(IniFile, AFileThatCannotBeReadIsNeverReplaced) {
  TTempFolder temp;
  const std::string path = temp.write("Cfg.dat", "[Preference]\nGame=9\n");
  ASSERT_EQ(::chmod(temp.folder().c_str(), 0777), 0);  // replacing it would be allowed
  // Mode 0200 lets the owner write but not read. The open folder would allow a new file to take
  // its place, so the refusal has to come from the failed read; treating the file as empty would
  // leave Card alone in it and lose Game.
  ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
  const auto written = fnRunUnprivileged([&] { return TIniFile(path).writeString("Preference", "Card", "1"); });
  ::chmod(path.c_str(), 0644);
  ASSERT_TRUE(written.has_value());
  EXPECT_FALSE(*written);
  EXPECT_EQ(temp.read("Cfg.dat"), "[Preference]\nGame=9\n");
}

TEST(CfgFile, LivesInTheDataFolderUnderAnyCapitals) {
  TTempFolder temp;
  fnInitCfgRegister();
  // DataFolder is global, so the test clears it at the end; otherwise the next code to use the
  // settings would look in a folder that is gone.
  DataFolder = temp.folder();
  temp.write("CFG.DAT", "[Preference]\nGame=42\n");
  EXPECT_EQ(fnCfgReadInteger("Preference", "Game", 0), 42);
  ASSERT_TRUE(fnCfgWriteString("Users", "User001", "Ann"));
  // The write goes to the file that was found, with its capitals. A second file named Cfg.dat
  // beside it would raise the entry count checked below.
  EXPECT_EQ(temp.read("CFG.DAT"), "[Preference]\r\nGame=42\r\n[Users]\r\nUser001=Ann\r\n");
  EXPECT_EQ(fnCfgReadSection("users"), (TIniValues{{"User001", "Ann"}}));
  EXPECT_TRUE(fnCfgEraseKey("Users", "User001"));
  EXPECT_EQ(fnCfgReadString("Users", "User001", "gone"), "gone");
  EXPECT_EQ(temp.entryCount(), 1u);
  DataFolder.clear();
}

namespace {
// The text as another editor may save it: UTF-16, with or without its mark.
std::string utf16(const std::string& text, bool bigEndian, bool mark) {
  std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  // Each character becomes two bytes, one of them zero: 'G' (0x47) is 00 47 in big-endian order
  // and 47 00 in little-endian. That is enough for the plain ASCII text used here.
  for (char c : text) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

class CfgFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnInitCfgRegister();
    DataFolder = temp.folder();
    // The service is handed over as a pointer to a member, so TearDown takes it back before the
    // fixture and its messages are destroyed.
    fnSetMessageService(&messages);
  }
  void TearDown() override {
    fnSetMessageService(nullptr);
    DataFolder.clear();
  }
  TTempFolder temp;
  THeadlessMessages messages;
};
}  // namespace

TEST_F(CfgFileTest, AUtf8ByteOrderMarkIsSkipped) {
  temp.write("Cfg.dat", "\xEF\xBB\xBF[Preference]\r\nGame=42\r\n");
  EXPECT_EQ(fnCfgReadInteger("Preference", "Game", 0), 42);
  ASSERT_TRUE(fnCfgWriteString("Preference", "Card", "1"));
  EXPECT_EQ(temp.read("Cfg.dat"), "[Preference]\r\nGame=42\r\nCard=1\r\n");  // one section, no mark
  EXPECT_TRUE(messages.shown.empty());

  // A mark saved twice: the section behind it is read, and written once.
  temp.write("Cfg.dat", "\xEF\xBB\xBF\xEF\xBB\xBF[Preference]\r\nCard=2\r\n");
  ASSERT_TRUE(fnCfgWriteString("Preference", "Game", "42"));
  EXPECT_EQ(fnCfgReadInteger("Preference", "Game", 0), 42);
  EXPECT_EQ(temp.read("Cfg.dat"), "[Preference]\r\nCard=2\r\nGame=42\r\n");

  // Once the mark is gone the file begins with what looks like a UTF-16 mark,
  // and is still Latin-1 text of our own.
  temp.write("Cfg.dat", "\xEF\xBB\xBF\xFE\xFF=1\r\n");
  ASSERT_TRUE(fnCfgWriteString("Preference", "Game", "42"));
  // This reads the file just written, whose first bytes are now FE FF. Taking them for a UTF-16
  // mark would set the file aside and give 0 instead of 42.
  EXPECT_EQ(fnCfgReadInteger("Preference", "Game", 0), 42);
  EXPECT_EQ(temp.read("Cfg.dat"), "\xFE\xFF=1\r\n[Preference]\r\nGame=42\r\n");
  EXPECT_TRUE(messages.shown.empty());
}

// Saved by an editor that ends lines in CR alone, or mixes the ends: the
// file is read as its lines, and a write keeps every setting.
TEST_F(CfgFileTest, EveryKindOfLineEndEndsALine) {
  // If a CR alone did not end a line, the first text would be one long line and neither the key
  // nor the player would be found.
  for (const char* text :
       {"[Preference]\rGame=42\r[Users]\rUser001=Ann\r", "[Preference]\rGame=42\n[Users]\r\nUser001=Ann",
        "[Preference]\r\rGame=42\r\n\r[Users]\nUser001=Ann\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    temp.write("Cfg.dat", text);
    EXPECT_EQ(fnCfgReadInteger("Preference", "Game", 0), 42);
    EXPECT_EQ(fnCfgPlayerNames(), std::vector<std::string>{"Ann"});
    ASSERT_TRUE(fnCfgWriteString("Preference", "Card", "1"));
    // Read once more after the write, which rewrites the file: a setting merged into its neighbour
    // or dropped would show now.
    EXPECT_EQ(fnCfgReadInteger("Preference", "Game", 0), 42);
    EXPECT_EQ(fnCfgReadString("Users", "User001", ""), "Ann");
    EXPECT_EQ(fnCfgReadString("Preference", "Card", ""), "1");
    EXPECT_TRUE(messages.shown.empty());
  }
}

// What the program cannot have written: another encoding, or more than it
// ever writes (which every change would rewrite whole).
TEST_F(CfgFileTest, AFileThatIsNotSingleByteTextOrTooLargeIsKeptAsABackupAndReportedOnce) {
  const std::string text = "[Preference]\r\nGame=42\r\n";
  // Lines are added until the limit is passed, by at most the 21 bytes of one line. The text stays
  // readable and still holds Game=42, so the size alone is the reason to refuse it.
  std::string tooLarge = text;
  while (tooLarge.size() <= static_cast<std::size_t>(kMostCfgFileBytes)) tooLarge += "Note=a line of text\r\n";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"UTF-16 little-endian", utf16(text, false, true)},
      {"UTF-16 big-endian", utf16(text, true, true)},
      {"UTF-16 without a mark", utf16(text, false, false)},
      {"larger than any the program writes", tooLarge},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // Each case has its own folder, because a Cfg.dat.bak left by the case before would push the
    // next backup to another name.
    TTempFolder folder;
    DataFolder = folder.folder();
    messages.shown.clear();
    folder.write("Cfg.dat", bytes);
    // The default of 18 differs from the 42 in the file, so it proves that nothing was taken from
    // the refused text.
    EXPECT_EQ(fnCfgReadInteger("Preference", "Game", 18), 18);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find(folder / "Cfg.dat.bak"), std::string::npos) << messages.shown[0];
    EXPECT_EQ(folder.read("Cfg.dat.bak"), bytes);
    ASSERT_TRUE(fnCfgWriteString("Preference", "Card", "1"));
    // The new file starts empty: Card is the only setting, and Game lives on only in the backup.
    EXPECT_EQ(folder.read("Cfg.dat"), "[Preference]\r\nCard=1\r\n");
    EXPECT_EQ(fnCfgReadString("Preference", "Game", "18"), "18");
    EXPECT_EQ(messages.shown.size(), 1u);
  }
}

TEST_F(CfgFileTest, AnEarlierBackupIsNeverOverwritten) {
  temp.write("Cfg.dat.bak", "older");
  temp.write("Cfg.dat", utf16("[Preference]\r\n", false, true));
  ASSERT_TRUE(fnCfgWriteString("Preference", "Card", "1"));
  // The name Cfg.dat.bak is taken, so the new backup gets a number, and the older one keeps its
  // bytes.
  EXPECT_EQ(temp.read("Cfg.dat.bak"), "older");
  EXPECT_EQ(temp.read("Cfg.dat.bak1"), utf16("[Preference]\r\n", false, true));
  EXPECT_EQ(temp.read("Cfg.dat"), "[Preference]\r\nCard=1\r\n");
}

namespace {
// What the player changed while the data folder refused the preferences,
// and what the file then holds.
struct TRefusedCase {
  const char* name;
  std::function<void()> change;
  const char* section;
  const char* key;
  const char* expected;  // nullptr: no such key
};
// googletest finds PrintTo by the type of its argument and uses it to show the row in a failure
// message.
void PrintTo(const TRefusedCase& row, std::ostream* out) { *out << row.name; }

// The rows start from the file the test below writes, with User001 and User002 in it, so the
// erasing rows have something to erase. The results of the changes are ignored here, because the
// folder refuses them.
const TRefusedCase kRefusedCases[] = {
    {"a value", [] { fnCfgWriteString("Preference", "UserDefault", "Player 2"); }, "Preference", "UserDefault",
     "Player 2"},
    {"the later of two values of one key",
     [] {
       fnCfgWriteString("Preference", "UserDefault", "Ann");
       fnCfgWriteString("Preference", "UserDefault", "Player 2");
     },
     "Preference", "UserDefault", "Player 2"},
    {"several values at once",
     [] {
       // The row looks at User003, the second of the pair, so keeping only the first value would
       // fail.
       fnCfgFile().writeValues("Users", {{"User002", "Player 2"}, {"User003", "Ann"}});
     },
     "Users", "User003", "Ann"},
    {"an erased key", [] { fnCfgEraseKey("Users", "User002"); }, "Users", "User002", nullptr},
    {"an edit of the whole file",
     [] { fnCfgFile().edit([](TIniDocument& cfg) { cfg.writeString("Backgrounds", "Own1", "sky.png"); }); },
     "Backgrounds", "Own1", "sky.png"},
    {"an erased section", [] { fnCfgFile().eraseSection("Users"); }, "Users", "User001", nullptr},
    {"a message box switched off",
     [] { fnRunAdvice("Hint_Full_Screen", [] {
            return TSwitchableBoxAnswer{true, true};
          }); }, kShowMessagesSection,
     "Hint_Full_Screen", "N"},
    // A window's edit: what it captured is gone once the window is.
    {"an edit whose window is gone",
     [] {
       // The lambda holds a bare pointer into picture, which is destroyed when this row's change
       // returns. Running the lambda again later would read freed memory, so what is kept must be
       // the text it wrote.
       auto picture = std::make_unique<std::string>("sky.png");
       fnCfgFile().edit([shown = picture.get()](TIniDocument& cfg) { cfg.writeString("Backgrounds", "Own1", *shown); });
     },
     "Backgrounds", "Own1", "sky.png"},
    // Its journal writes it again, once.
    {"a result with a journal of its own",
     [] { fnCfgFile().notKeptWhenRefused().writeString("Multi_Player_Mode", "Stat_Won_1", "5"); }, "Multi_Player_Mode",
     "Stat_Won_1", nullptr},
};

// How the data folder refuses: made read only, or its disk full.
enum class TRefusal { readOnly, full };
void PrintTo(TRefusal refusal, std::ostream* out) { *out << (refusal == TRefusal::readOnly ? "ReadOnly" : "Full"); }

class RefusedSettings : public CfgFileTest, public ::testing::WithParamInterface<std::tuple<TRefusedCase, TRefusal>> {
 protected:
  static bool refuse(const TSmallDisk& disk, TRefusal refusal) {
    // Only the change of mode can fail and report it; filling the disk returns nothing, so true
    // stands in for its result.
    if (refusal == TRefusal::readOnly) return disk.makeReadOnly();
    disk.fill();
    return true;
  }
  static bool takeFilesAgain(const TSmallDisk& disk, TRefusal refusal) {
    if (refusal == TRefusal::readOnly) return disk.makeWritable();
    disk.makeRoom();
    return true;
  }
  void TearDown() override {
    // Refused changes and the flag that the failure was told outlive a test. Left in place, a
    // change could turn up in the next test, and its message would be held back.
    fnForgetRefusedIniChanges();
    fnSetCfgWriteFailureSaid(false);
    CfgFileTest::TearDown();
  }
  static std::string onDisk(const TIniDocument& file, const TRefusedCase& row) {
    // "(none)" tells a key that is missing from one that is there with an empty value.
    return file.readString(row.section, row.key, "(none)");
  }
};
}  // namespace

// Read as the run left them at once, and on the disk with the next write of
// any setting once the folder takes files again.
TEST_P(RefusedSettings, AreReadAtOnceAndWrittenWithTheNextSettingTheFolderTakes) {
  const auto& [row, refusal] = GetParam();
  const std::string folder = temp / "disk/";
  // The disk is mounted on a folder of its own, so making it read only or full does not touch the
  // rest of the test's files. Where no mount is possible the test is skipped, not failed.
  const TSmallDisk disk(folder, TSmallDisk::Writable);
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  DataFolder = folder;
  const std::string before =
      "[Preference]\r\nUserDefault=Player 1\r\n[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n";
  temp.write("disk/Cfg.dat", before);
  ASSERT_TRUE(refuse(disk, refusal));
  row.change();
  // The disk still holds the old bytes, so the values read next can only come from the change kept
  // in memory.
  EXPECT_EQ(temp.read("disk/Cfg.dat"), before);
  const std::string expected = row.expected ? row.expected : "(none)";
  EXPECT_EQ(fnCfgReadString(row.section, row.key, "(none)"), expected);
  // The whole document has to include the kept change as well, not just the read of a single key.
  EXPECT_EQ(onDisk(fnCfgFile().document(), row), expected);

  ASSERT_TRUE(takeFilesAgain(disk, refusal));
  // This write is about another key, yet it must carry the refused change with it.
  ASSERT_TRUE(fnCfgWriteString("Preference", "Card", "1"));
  const TIniDocument written(temp.read("disk/Cfg.dat"));
  EXPECT_EQ(onDisk(written, row), expected);
  EXPECT_EQ(written.readString("Preference", "Card", ""), "1");
  // Made once: a later change of the same key stays.
  ASSERT_TRUE(fnCfgWriteString(row.section, row.key, "Bob"));
  // If the refused change were still waiting, this write would make it again and put the old value
  // over "Bob".
  ASSERT_TRUE(fnCfgWriteString("Preference", "Card", "2"));
  EXPECT_EQ(onDisk(TIniDocument(temp.read("disk/Cfg.dat")), row), "Bob");
  int told = 0;
  // The comparison adds 0 or 1 for each message, so told counts the failure messages. A row may
  // make several refused writes, but the player is told at most once.
  for (const std::string& text : messages.shown) told += text.find("could not be saved") != std::string::npos;
  EXPECT_LE(told, 1);
  // The disk is a local and goes when the body ends, before TearDown runs, so DataFolder is
  // cleared while its folder is still there.
  DataFolder.clear();
}

// Every row runs with both refusals, so the nine rows give 18 tests. Test names may hold only
// letters, digits and underscores, which is why the row's text goes through fnTestNameOf.
INSTANTIATE_TEST_SUITE_P(Changes, RefusedSettings,
                         ::testing::Combine(::testing::ValuesIn(kRefusedCases),
                                            ::testing::Values(TRefusal::readOnly, TRefusal::full)),
                         [](const auto& info) {
                           std::ostringstream refusal;
                           PrintTo(std::get<1>(info.param), &refusal);
                           return fnTestNameOf(std::get<0>(info.param).name) + "_" + refusal.str();
                         });

// The code that asked for a change runs once, when asked: what is kept is
// what it did, so nothing of it runs again at a read or at the next write.
TEST_F(RefusedSettings, TheCodeOfARefusedChangeRunsOnce) {
  const std::string folder = temp / "disk/";
  const TSmallDisk disk(folder, TSmallDisk::Writable);
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  DataFolder = folder;
  temp.write("disk/Cfg.dat", "[Preference]\r\nCard=1\r\n");
  ASSERT_TRUE(disk.makeReadOnly());
  int runs = 0;
  // False says that the change is not on the disk; it is not lost, as the read below shows.
  EXPECT_FALSE(fnCfgFile().edit([&runs](TIniDocument& cfg) {
    ++runs;
    cfg.writeString("Preference", "Card", "7");
    // Erasing a key that is not there has to leave the other changes of the same edit alone.
    cfg.eraseKey("Preference", "Gone");
  }));
  EXPECT_EQ(fnCfgReadString("Preference", "Card", ""), "7");
  EXPECT_FALSE(fnCfgWriteString("Preference", "Game", "3"));
  // A second refused change joins the first and does not replace it.
  EXPECT_EQ(fnCfgReadString("Preference", "Card", ""), "7");
  ASSERT_TRUE(disk.makeWritable());
  // Writes what is waiting without a new setting to set it off. The result holds both changes:
  // Card is changed in place and Game is added after it.
  ASSERT_TRUE(fnWriteRefusedIniFiles());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(temp.read("disk/Cfg.dat"), "[Preference]\r\nCard=7\r\nGame=3\r\n");
  DataFolder.clear();
}
