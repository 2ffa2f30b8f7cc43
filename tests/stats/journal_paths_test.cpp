// A journal of the data folder names its files by name. A crafted one that
// names any other path changes nothing anywhere: it is kept aside and the
// player told once.
#include <unistd.h>

#include <filesystem>

#include "core/line_file.h"
#include "stats/file_transaction.h"
#include "stats/game_end_journal.h"
#include "stats/game_end_journal_file.h"
#include "stats/stat_log.h"
#include "stats_fixture.h"

namespace fs = std::filesystem;

namespace {

// Three folders stand side by side: the data folder with its Stat.dat, and two others that each
// hold a victim.dat with bytes of its own. Each test plants a journal in the data folder, runs the
// routine that finishes it, and compares the files by name and content with what was there before.
// The process's current folder is state shared with other tests, so it is moved in SetUp and put
// back in TearDown.
class JournalPathsTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    before = fs::current_path();
    // A relative name such as ./victim.dat now leads to the file in started, so a journal followed
    // from the current folder would show there.
    fs::current_path(started.folder());
    folder.write("Stat.dat", "[Version]\r\nVersion=0300\r\n");
    outside.write("victim.dat", "outside");
    started.write("victim.dat", "started");
  }
  void TearDown() override {
    // Left before the members are destroyed, so that the process does not stay in a folder that
    // belongs to this test.
    fs::current_path(before);
    StatsTest::TearDown();
  }

  // Every file of a folder with its bytes, the journal and its kept copy aside.
  static std::map<std::string, std::string> filesOf(const TTempFolder& f) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(f.folder())) {
      const std::string name = entry.path().filename().string();
      // Matched by prefix, so "<journal>.damaged-..." is left out along with the journal itself;
      // any other new name counts as a change.
      if (name.rfind(kTransactionJournal, 0) != 0 && name.rfind(kGameEndJournal, 0) != 0) files[name] = f.read(name);
    }
    return files;
  }

  // rfind with position 0 matches only at the start of the name, and each match adds 1.
  int keptCopies(const std::string& journal) const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder.folder()))
      n += entry.path().filename().string().rfind(journal + ".damaged-", 0) == 0;
    return n;
  }

  // Counts messages, not words: a text with "damaged" in it twice still adds 1.
  int damagedSaid() const {
    int n = 0;
    for (const std::string& text : messages.shown) n += text.find("damaged") != std::string::npos;
    return n;
  }

  TTempFolder outside;
  TTempFolder started;  // the folder the program was started from
  fs::path before;
};

TEST_F(JournalPathsTest, ATransactionJournalThatNamesAnotherPathChangesNothingAnywhere) {
  const std::string data = folder / "Stat.dat";
  const std::string out = outside / "victim.dat";
  // Each case is a whole journal, its first line and then tab-separated entries. In "a name alone
  // before a path" the first entry uses bare names only; carrying it out before reading the second
  // would turn Stat.dat into Stat.old, so the whole journal has to be judged before anything is
  // moved.
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"a data file moved out", {"F", "N\t" + data + "\t" + (outside / "moved.dat") + "\t"}},
      {"an outside file moved in", {"F", "N\t" + out + "\t" + data + "\t"}},
      {"an outside file taken back without a copy", {"B", "R\t" + (outside / "new.tmp") + "\t" + out + "\t"}},
      {"an outside backup put back", {"B", "R\t.new-1.tmp\tStat.dat\t" + out}},
      {"a relative path", {"F", "N\t./victim.dat\tgone.dat\t"}},
      {"a parent folder",
       {"F", "N\t../" + fs::path(outside.folder()).parent_path().filename().string() + "/victim.dat\tStat.dat\t"}},
      {"a name alone before a path", {"F", "N\tStat.dat\tStat.old\t", "N\t" + data + "\t" + out + "\t"}},
      {"a line of another kind", {"F", "X\tStat.dat\tStat.old\t"}},
      {"a line cut short", {"F", "N\tStat.dat"}},
      {"another first line", {"/tmp", "N\tStat.dat\tStat.old\t"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, since damagedSaid counts everything still in the list.
    messages.shown.clear();
    const auto dataBefore = filesOf(folder);
    ASSERT_TRUE(fnWriteLineFileAtomic(folder / kTransactionJournal, c.lines));
    // True although nothing was applied: it tells that a journal was found and dealt with. The
    // second call below gives false because the journal's name is free by then.
    EXPECT_TRUE(fnFinishFileTransaction(folder / kTransactionJournal));
    EXPECT_EQ(filesOf(folder), dataBefore);
    EXPECT_EQ(filesOf(outside), (std::map<std::string, std::string>{{"victim.dat", "outside"}}));
    EXPECT_EQ(filesOf(started), (std::map<std::string, std::string>{{"victim.dat", "started"}}));
    EXPECT_FALSE(fs::exists(folder / kTransactionJournal));
    EXPECT_EQ(keptCopies(kTransactionJournal), 1);
    EXPECT_EQ(damagedSaid(), 1) << (messages.shown.empty() ? "" : messages.shown[0]);
    // Said once: the next start finds no journal.
    EXPECT_FALSE(fnFinishFileTransaction(folder / kTransactionJournal));
    // Takes the kept copy away, or the next case would count 2 instead of 1.
    for (const auto& entry : fs::directory_iterator(folder.folder()))
      if (entry.path().filename().string().rfind(kTransactionJournal, 0) == 0) fs::remove(entry.path());
  }
}

// The game-end journal names no file, but the player's name of its log line
// becomes part of the progression file's name.
TEST_F(JournalPathsTest, AGameEndJournalWhosePlayerLeadsOutOfTheFolderChangesNothing) {
  // For a folder() of "/tmp/x/", parent_path() drops only the last slash and filename() gives x,
  // so up is "../x/".
  const std::string up = "../" + fs::path(outside.folder()).parent_path().filename().string() + "/";
  // A climb out of the folder, a separator inside the name, and a name that starts at the root.
  for (const std::string& player : std::vector<std::string>{up + "victim", "a/b", "/tmp/x"}) {
    SCOPED_TRACE(player);
    messages.shown.clear();
    TStatLogLine line;
    line.date = "20040315";
    line.timeOfDay = "10:20:30";
    line.seconds = 60;
    line.gameCode = 18;
    line.gameName = "Spider";
    line.player = player;
    line.won = true;
    line.score = "40";
    line.dealNumber = "1234567";
    const auto dataBefore = filesOf(folder);
    // The log line carrying the player's name goes last in the journal.
    ASSERT_TRUE(fnWriteGameEndJournal(
        folder / kGameEndJournal, {"1", "0", "0", "000000 000000 000000 000000 000000 000000 000000000000 000000000000",
                                   "0 0", "-", fnFormatStatLogLine(line)}));
    EXPECT_TRUE(fnFinishGameEnd());
    // Only journal names are left out of the comparison, so a log line added or a progression file
    // made in the data folder would fail here.
    EXPECT_EQ(filesOf(folder), dataBefore);
    EXPECT_EQ(filesOf(outside), (std::map<std::string, std::string>{{"victim.dat", "outside"}}));
    EXPECT_FALSE(fs::exists(folder / kGameEndJournal));
    EXPECT_EQ(keptCopies(kGameEndJournal), 1);
    EXPECT_EQ(damagedSaid(), 1);
    for (const auto& entry : fs::directory_iterator(folder.folder()))
      if (entry.path().filename().string().rfind(kGameEndJournal, 0) == 0) fs::remove(entry.path());
  }
}

}  // namespace
