/*
 * Checks renaming a player across the statistics files, reading the player list, and resetting or
 * clearing statistics. The rename tests fill a folder from one template that takes the player's
 * name, so the expected result is the same template written with the new name. They compare the
 * whole folder byte for byte, and one of them kills a forked child at each step of the rename and
 * then runs the recovery. The reset tests instead play games through the fixture's writers and
 * read the records back. Both groups keep "Ann Lee" beside "Ann", so code that matches only the
 * start of a name fails.
 */
#include "stats/players.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/cfg_file.h"
#include "core/durable_files.h"
#include "core/line_file.h"
#include "core/text_utils.h"
#include "stats/file_transaction.h"
#include "stats/game_stats.h"
#include "stats/stat_log.h"
#include "stats/web_values.h"
#include "stats_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every file that names a player, written with `player` in each place and
// "Ann Lee" (whose name begins like "Ann") beside it.
void writePlayerFiles(const TTempFolder& folder, const std::string& player) {
  // Only the name varies; with every other field fixed, two folders written with different names
  // differ only where the name stands.
  auto row = [](const std::string& name) {
    THiScoreEntry entry;
    entry.score = 50;
    entry.seconds = 120;
    entry.date = "20040315";
    entry.timeOfDay = "10:20:30";
    entry.player = name;
    entry.deal = "77";
    return fnFormatHiScoreRow(entry);
  };
  auto log = [](const std::string& name, int code) {
    TStatLogLine line;
    line.date = "20040315";
    line.timeOfDay = "10:20:30";
    line.gameCode = code;
    line.gameName = "Spider";
    line.player = name;
    line.won = true;
    line.score = "12";
    line.dealNumber = "77";
    return fnFormatStatLogLine(line) + "\r\n";
  };
  // The two sections list the players in opposite order, so a match on the prefix "Ann" is caught
  // whether it meets the longer name first or second.
  folder.write("Stat.dat", "[Version]\r\nVersion=0300\r\n[0018]\r\n" + player + "=" + std::string(kZeroStatRecord) +
                               "\r\nAnn Lee=" + kZeroStatRecord + "\r\n[0005]\r\nAnn Lee=" + kZeroStatRecord + "\r\n" +
                               player + "=" + kZeroStatRecord + "\r\n");
  folder.write("STAT_GLO.DAT", "[Version]\r\nVOvS=0300\r\n[" + player + "]\r\nT01=abc\r\n[Ann Lee]\r\nT01=def\r\n");
  folder.write("Stat_uni.dat", "[Ann Lee]\r\nGW-0018=x\r\n[" + player + "]\r\nGW-0018=y\r\n");
  folder.write("Stat_log.dat", log(player, 18) + log("Ann Lee", 18) + log(player, 5));
  folder.write("Stat_scr.dat",
               "[Version]\r\nVersion=0300\r\n[0018]\r\n01-01=" + row(player) + "\r\n01-02=" + row("Ann Lee") + "\r\n");
  folder.write("Series_scr.dat",
               "[Version]\r\nVersion=0300\r\n[0001]\r\n01-01=" + row("Ann Lee") + "\r\n01-02=" + row(player) + "\r\n");
  folder.write("Stat_prg_" + player + ".dat", std::string("\x22\x33\x25\x67", 4));
  // Differs from the other player's file in its last byte, so a rename that moved or overwrote the
  // wrong file would show in the comparison.
  folder.write("Stat_prg_Ann Lee.dat", std::string("\x22\x33\x25\x37", 4));
  folder.write("Cfg.dat", "[Users]\r\nUser001=Ann Lee\r\nUser002=" + player +
                              "\r\nUser003=Zoe\r\n[Preference]\r\n"
                              "UserDefault=" +
                              player + "\r\nOther=" + player +
                              "\r\n[Multi_Player_Mode]\r\nPlayer_1=Zoe\r\n"
                              "Player_2=" +
                              player + "\r\n");
}

// Starts each test with Ann's files on disk and Ann as the current player in the register, because
// a rename has to change both.
class PlayersTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    writePlayerFiles(folder, "Ann");
    choose("Ann", 18, "Spider");
  }
};

TEST_F(PlayersTest, ARenameReachesEveryPlaceOfTheNameAndNothingElse) {
  std::vector<int> progress;
  const TRenameResult result = fnRenameStatFiles("Ann", "Bob Gray", [&](int done) { progress.push_back(done); });
  ASSERT_TRUE(result.ok) << result.failedFile;
  TTempFolder expected;
  writePlayerFiles(expected, "Bob Gray");
  std::map<std::string, std::string> wanted;
  // The whole folder is compared by file name, so an old Stat_prg_Ann.dat or a temporary file left
  // behind fails the test just as wrong bytes do.
  for (const auto& entry : fs::directory_iterator(expected.folder()))
    wanted[entry.path().filename().string()] = expected.read(entry.path().filename().string());
  // "Other=" is no player's place; it keeps the old name.
  std::string& prefs = wanted["Cfg.dat"];
  // 14 is the length of "Other=Bob Gray": 6 for the key and its equals sign, 8 for the name. The
  // change goes into the map itself through the reference.
  prefs.replace(prefs.find("Other=Bob Gray"), 14, "Other=Ann");
  EXPECT_EQ(snapshot(), wanted);
  EXPECT_EQ(fnCurrentPlayer(), "Bob Gray");
  EXPECT_EQ(progress.size(), 7u);
}

// The program killed before the k-th change of the folder, for every k, and
// started again: the next start finishes or takes back what the rename began.
TEST_F(PlayersTest, ARenameCutShortAtAnyStepEndsAllOldOrAllNewAtTheNextStart) {
  const auto before = snapshot();
  // Empties the folder first, so journals and temporary files of a killed run can't reach the next
  // round, then writes the saved bytes back.
  const auto restore = [&] {
    for (const auto& entry : fs::directory_iterator(folder.folder())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : before) folder.write(name, bytes);
  };
  std::map<std::string, std::string> renamed;
  ASSERT_TRUE(fnRenameStatFiles("Ann", "Bob").ok);
  renamed = snapshot();
  restore();

  int crashes = 0;
  int endedNew = 0;
  // Has no upper bound of its own: the loop ends when a child completes the rename in fewer than k
  // steps and exits with 7.
  for (int k = 1;; ++k) {
    SCOPED_TRACE(testing::Message() << "killed before change " << k);
    // The child gets a copy of the memory but works on the same folder on disk. The step hook it
    // installs and its changed register vanish with it, while its file changes stay for the parent
    // to recover.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int steps = 0;
      FileTransactionStep = [&] {
        // With k = 3 the first two calls return and the third ends the process. _exit runs no
        // destructors or exit handlers, so the child cleans up nothing, neither its half-done work
        // nor the shared temporary folder.
        if (++steps == k) ::_exit(0);
      };
      fnRenameStatFiles("Ann", "Bob");
      ::_exit(7);  // no k-th change: every step was tried
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to go by, so it fails here instead of counting as
    // a planned kill.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 7) break;
    ++crashes;
    // What the next start does before anything reads the files.
    fnFinishFileTransaction(folder / kTransactionJournal);
    fnRemoveCrashLeftovers(folder.folder());
    const auto after = snapshot();
    // A folder with some files old and some new matches neither snapshot, and neither does one
    // with a leftover file.
    EXPECT_TRUE(after == before || after == renamed);
    if (after == renamed) ++endedNew;
    restore();
  }
  EXPECT_GE(crashes, 15);
  // Both outcomes have to occur: some kills must be finished forward and some taken back. A
  // recovery that always went the same way would pass the check inside the loop but fail here.
  EXPECT_GT(endedNew, 0);
  EXPECT_LT(endedNew, crashes);
}

TEST_F(PlayersTest, ARenameThatCannotRewriteOneFileLeavesEveryFileAsItWas) {
  const struct {
    const char* file;
    bool readOnly;  // else a folder stands where the file must go
  } cases[] = {{"Stat.dat", true},
               {"Stat_log.dat", true},
               {"Series_scr.dat", true},
               {"Cfg.dat", true},
               {"Stat_prg_Bob.dat", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = folder / c.file;
    // Replacing the permissions drops the owner's write bit. The other case puts a folder with
    // something in it at the new name, which neither a rename onto it nor a plain remove can
    // clear.
    if (c.readOnly) fs::permissions(path, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    else fs::create_directories(path + "/inside");
    // Taken after the obstacle is in place, so the obstacle itself is part of the state that must
    // survive.
    const auto before = snapshot();
    const TRenameResult result = fnRenameStatFiles("Ann", "Bob");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedFile, path);
    EXPECT_NE(fnRenameFailureMessage(result).find(path), std::string::npos);
    EXPECT_EQ(snapshot(), before);
    // The name in the register must stay too, or later games would be stored under a name the
    // files don't have.
    EXPECT_EQ(fnCurrentPlayer(), "Ann");
    // Lifts the obstacle so that the next case fails on its own file and not on this one.
    if (c.readOnly) fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    else fs::remove_all(path);
  }
}

TEST_F(PlayersTest, ThePlayerListIsSortedWithoutRegardToCaseAndSkipsGaps) {
  // User002 is empty and is passed over while reading goes on to User003; User021 is not listed. A
  // plain byte order would put "Bea" before "anna".
  folder.write("Cfg.dat", "[Users]\r\nUser001=zed\r\nUser002=\r\nUser003=Bea\r\nUser004=anna\r\nUser021=Late\r\n");
  EXPECT_EQ(fnReadPlayerNames(), (std::vector<std::string>{"anna", "Bea", "zed"}));
}

// Gives Ann and Ann Lee the same history: Spider (18) won, then Seahaven Towers (5) lost. Four log
// lines result, and every count the tests read starts at 1.
class ResetTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    for (const char* player : {"Ann", "Ann Lee"}) {
      choose(player, 18, "Spider");
      finish(true, 10);
      choose(player, 5, "Seahaven Towers");
      finish(false, 3);
    }
  }
  // Cuts the game code from column 25 and the name from column 81 of the fixed-width line, giving
  // for example "0018 Ann Lee". A non-empty line shorter than 81 characters makes substr throw.
  std::vector<std::string> logLines() {
    std::vector<std::string> lines;
    for (const std::string& line : fnSplitLines(read("Stat_log.dat")))
      if (!line.empty()) lines.push_back(line.substr(25, 4) + " " + fnRTrimStr(line.substr(81, 30)));
    return lines;
  }
  long long won(int code, const std::string& player) { return fnReadGameStats(nullptr, code, player).record.won; }
  long long lost(int code, const std::string& player) { return fnReadGameStats(nullptr, code, player).record.lost; }
};

TEST_F(ResetTest, EachScopeZeroesItsRecordsAndRemovesItsLogLines) {
  // The scopes are one game of one player, all games of one player (-1 with the last flag) and one
  // game of all players (empty name with the first flag). In the first, only Ann's Spider goes, so
  // three of the four log lines stay.
  const struct {
    TStatScope scope;
    std::vector<std::string> logLeft;
    long long annSpider, annLeeSpider, annSeahaven;  // won, won, lost after the reset
  } cases[] = {
      {{18, "Ann", false, false}, {"0005 Ann", "0018 Ann Lee", "0005 Ann Lee"}, 0, 1, 1},
      {{-1, "Ann", false, true}, {"0018 Ann Lee", "0005 Ann Lee"}, 0, 1, 0},
      {{18, "", true, false}, {"0005 Ann", "0005 Ann Lee"}, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logLeft.size());
    // The three files are saved here and written back at the end of the round, so each scope
    // starts from the same four games.
    const std::string log = read("Stat_log.dat");
    const std::string stat = read("Stat.dat");
    const std::string web = read("Stat_uni.dat");
    fnResetStatistics(c.scope);
    EXPECT_EQ(logLines(), c.logLeft);
    EXPECT_EQ(won(18, "Ann"), c.annSpider);
    EXPECT_EQ(won(18, "Ann Lee"), c.annLeeSpider);
    EXPECT_EQ(lost(5, "Ann"), c.annSeahaven);
    // Every scope holds Ann's Spider; none holds Ann Lee's Seahaven Towers.
    EXPECT_EQ(fnReadInternetGameValues(18, "Ann").won, 0);
    EXPECT_EQ(fnReadInternetGameValues(5, "Ann Lee").lost, 1);
    folder.write("Stat_log.dat", log);
    folder.write("Stat.dat", stat);
    folder.write("Stat_uni.dat", web);
  }
}

TEST_F(ResetTest, ResettingEverythingLeavesOnlyTheVersionHeaderAndNoLog) {
  fnResetStatistics({-1, "", true, true});
  // The record file stays with its header alone, while the log and the web values are removed as
  // files.
  EXPECT_EQ(read("Stat.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_FALSE(fs::exists(folder / "Stat_log.dat"));
  EXPECT_FALSE(fs::exists(folder / "Stat_uni.dat"));
}

TEST_F(ResetTest, ClearingAllValuesEmptiesEveryTableAndProgressionFile) {
  folder.write("Cfg.dat", "[Users]\r\nUser001=Ann\r\nUser002=Ann Lee\r\n");
  // Set to something other than zero, so that the "0000" checked below can only come from the
  // clearing.
  fnWriteCfgField(m_SessionWon, "0003");
  fnClearAllValues();
  // Checked first: reading a record makes the current player's file again.
  EXPECT_FALSE(fs::exists(folder / "Stat_prg_Ann.dat"));
  EXPECT_FALSE(fs::exists(folder / "Stat_prg_Ann Lee.dat"));
  EXPECT_EQ(fnReadCfgField(m_SessionWon), "0000");
  EXPECT_EQ(won(18, "Ann Lee"), 0);
  // The hi-score files are not deleted but carry a Cleared mark.
  EXPECT_NE(read("Stat_scr.dat").find("Cleared=Y"), std::string::npos);
  EXPECT_NE(read("Series_scr.dat").find("Cleared=Y"), std::string::npos);
}

}  // namespace
