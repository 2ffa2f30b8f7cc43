// A game whose results wait in its journal is replayed: the one change it
// made to each file, never a file drawn again from another. What a player's
// files hold beyond the log stays, a rename or a removal of the player
// counts the game under one name only, a failing sync keeps the journal, and
// a journal changed on the disk writes nothing.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/durable_files.h"
#include "core/line_file.h"
#include "stats/game_end_journal.h"
#include "stats/game_end_journal_check.h"
#include "stats/game_end_journal_file.h"
#include "stats/game_stats.h"
#include "stats/players.h"
#include "stats/progression.h"
#include "stats/stat_log.h"
#include "stats_fixture.h"
#include "support/change_kill.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgression = "Stat_prg_Player 1.dat";

// The name of the file a descriptor is open on.
std::string nameOf(int fd) {
  std::error_code error;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename().string();
}

class WaitingResultsTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    folder.write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Bob\r\n[Preference]\r\nUserDefault=Player 1\r\n");
  }
  void TearDown() override {
    fnFailSyncs(nullptr);
    GameEndStep = nullptr;
    StatsTest::TearDown();
  }

  // The player's progression file kept in a folder of its own behind a link,
  // as on a disk that may be away.
  void progressionBehindALink(const std::string& player) {
    const std::string name = "Stat_prg_" + player + ".dat";
    fs::create_directory(folder / "away");
    if (fs::exists(folder / name)) fs::rename(folder / name, folder / ("away/" + name));
    fs::create_symlink("away/" + name, folder / name);
  }
  void folderAway() { fs::rename(folder / "away", folder / "gone"); }
  void folderBack() { fs::rename(folder / "gone", folder / "away"); }

  int journals() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder.folder())) {
      const std::string name = entry.path().filename().string();
      n += name.rfind(kGameEndJournal, 0) == 0 && name.find(".damaged-") == std::string::npos;
    }
    return n;
  }
  bool journalsLeft() const { return journals() > 0; }

  // A game's end as the program makes it: each file synced once, after.
  void finishSyncedAfter(bool won) {
    const TSyncBatch syncs;
    finish(won);
  }

  // The game ended in a copy of the program killed after the writer's mark,
  // the mark then taken off: killed right before it.
  void endGameKilledBeforeTheMarkOf(int writer, bool won) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      GameEndStep = [writer](int done) {
        if (done == writer) ::_exit(0);
      };
      finish(won);
      ::_exit(7);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> lines;
    ASSERT_EQ(fnReadGameEndJournal(folder / kGameEndJournal, lines), TJournalState::Whole);
    ASSERT_EQ(lines.back(), std::to_string(writer));
    lines.pop_back();
    ASSERT_TRUE(fnWriteGameEndJournal(folder / kGameEndJournal, lines));
  }

  long long won(const std::string& player) { return fnReadGameStats(nullptr, 18, player).record.won; }
  long long lost(const std::string& player) { return fnReadGameStats(nullptr, 18, player).record.lost; }

  std::vector<std::string> loggedPlayers() {
    std::vector<std::string> players;
    TStatLogLine line;
    for (const std::string& text : fnSplitLines(read("Stat_log.dat")))
      if (fnParseStatLogLine(text, line)) players.push_back(line.player);
    return players;
  }
};

// The statistics cleared keep the progression records; a game that then waits
// adds its one record to them, whatever kept it waiting.
TEST_F(WaitingResultsTest, AWaitingGameAddsItsRecordToTheProgressionTheClearedStatisticsKept) {
  const struct {
    const char* name;
    TStatScope scope;
  } clears[] = {{"one game", {18, "Player 1", false, false}},
                {"one player's games", {-1, "Player 1", false, true}},
                {"all", {-1, "", true, true}}};
  enum TFault { kWriteFailed, kSyncFailed, kKilledBeforeTheMark };
  const struct {
    const char* name;
    TFault fault;
  } faults[] = {{"the progression write failed", kWriteFailed},
                {"its sync failed", kSyncFailed},
                {"a kill before its mark", kKilledBeforeTheMark}};
  for (const auto& clear : clears)
    for (const auto& fault : faults) {
      SCOPED_TRACE(testing::Message() << "cleared for " << clear.name << ", " << fault.name);
      for (const auto& entry : fs::directory_iterator(folder.folder()))
        if (entry.path().filename() != "Cfg.dat") fs::remove_all(entry.path());
      fnSetStatFailureSaid(false);
      progressionBehindALink("Player 1");
      finish(true);
      finish(true);
      finish(false);
      fnResetStatistics(clear.scope);
      const std::string before = read(kProgression);
      ASSERT_EQ(before.size(), 12u);

      switch (fault.fault) {
        case kWriteFailed:
          folderAway();
          finish(false);
          folderBack();
          break;
        case kSyncFailed:
          fnFailSyncs([](int fd) { return nameOf(fd) == kProgression; });
          finishSyncedAfter(false);
          fnFailSyncs(nullptr);
          break;
        case kKilledBeforeTheMark: ASSERT_NO_FATAL_FAILURE(endGameKilledBeforeTheMarkOf(gwProgression, false)); break;
      }
      ASSERT_TRUE(journalsLeft());

      // The next start.
      fnFinishGameEnd();
      EXPECT_FALSE(journalsLeft());
      EXPECT_EQ(read(kProgression), before + fnPackProgressRecord(18, "20040315", false));
    }
}

// The player renamed while a result waits: the game goes on under the new
// name, counted once, and no file of the old name comes back.
TEST_F(WaitingResultsTest, APlayerRenamedWhileAResultWaitsHasEachGameCountedOnce) {
  progressionBehindALink("Player 1");
  finish(false);
  folderAway();
  finish(false);
  ASSERT_TRUE(journalsLeft());
  const TRenameResult renamed = fnRenameStatFiles("Player 1", "Ann");
  ASSERT_TRUE(renamed.ok) << renamed.failedFile;
  EXPECT_EQ(fnCurrentPlayer(), "Ann");
  // The folder made anew, empty: the file is drawn from the log, once.
  fs::create_directory(folder / "away");
  finish(false);

  EXPECT_FALSE(journalsLeft());
  EXPECT_EQ(lost("Ann"), 3);
  EXPECT_EQ(lost("Player 1"), 0);
  EXPECT_EQ(read("Stat.dat").find("Player 1="), std::string::npos);
  EXPECT_EQ(loggedPlayers(), (std::vector<std::string>{"Ann", "Ann", "Ann"}));
  EXPECT_FALSE(fs::exists(folder / kProgression));
  EXPECT_EQ(fnUnpackProgressRecords(read("Stat_prg_Ann.dat")).size(), 3u);
}

// A player removed while a result of the player waits: the result goes with
// the player's statistics, and no start brings the player back.
TEST_F(WaitingResultsTest, APlayerRemovedWhileAResultWaitsLeavesNothingBehind) {
  choose("Bob", 18, "Spider");
  progressionBehindALink("Bob");
  finish(true);
  folderAway();
  finish(true);
  ASSERT_TRUE(journalsLeft());
  choose("Player 1", 18, "Spider");
  fnDeletePlayerStatistics("Bob");
  EXPECT_FALSE(journalsLeft());
  folderBack();
  fnFinishGameEnd();
  finish(false);

  EXPECT_EQ(won("Bob"), 0);
  EXPECT_EQ(loggedPlayers(), (std::vector<std::string>{"Player 1"}));
  EXPECT_EQ(fnUnpackProgressRecords(read("away/Stat_prg_Bob.dat")).size(), 1u);
  EXPECT_EQ(lost("Player 1"), 1);
}

// The sync of the log failing at every call: each game's journal stays, also
// through the next game's end, and goes once a sync of the log succeeds.
TEST_F(WaitingResultsTest, AJournalStaysUntilASyncOfItsFilesSucceeds) {
  fnFailSyncs([](int fd) { return nameOf(fd) == "Stat_log.dat"; });
  finishSyncedAfter(true);
  EXPECT_EQ(journals(), 1);
  finishSyncedAfter(false);
  EXPECT_EQ(journals(), 2);
  fnFinishGameEnd();
  EXPECT_EQ(journals(), 2);
  fnFailSyncs(nullptr);

  EXPECT_TRUE(fnFinishGameEnd());
  EXPECT_EQ(journals(), 0);
  EXPECT_EQ(loggedPlayers().size(), 2u);
  EXPECT_EQ(won("Player 1"), 1);
  EXPECT_EQ(lost("Player 1"), 1);
}

// A journal changed on the disk is set aside, said once, and nothing of it is
// written.
TEST_F(WaitingResultsTest, AJournalChangedOnTheDiskIsSetAsideAndNothingIsReplayed) {
  finish(false, 12);
  const auto before = snapshot();
  ASSERT_NO_FATAL_FAILURE(endGameKilledBeforeTheMarkOf(gwLog, true));
  const std::vector<std::string> journal = fnSplitLines(read(kGameEndJournal));
  const auto logLine = [](std::string line, std::size_t at, const std::string& text) {
    return line.replace(at, text.size(), text);
  };
  const struct {
    const char* name;
    std::size_t line;
    std::function<std::string(const std::string&)> change;
  } changes[] = {
      {"the scoring kind", jlLogLine, [&](const std::string& l) { return logLine(l, 117, "02"); }},
      {"a byte of the player's name", jlLogLine, [&](const std::string& l) { return logLine(l, 85, "%"); }},
      {"the player's name, another player's", jlLogLine,
       [&](const std::string& l) { return logLine(l, 81, "Eve     "); }},
      {"the game code", jlLogLine, [&](const std::string& l) { return logLine(l, 25, "-001"); }},
      {"the month", jlLogLine, [&](const std::string& l) { return logLine(l, 4, "13"); }},
      {"the hour", jlLogLine, [&](const std::string& l) { return logLine(l, 9, "25"); }},
      {"the score", jlLogLine, [&](const std::string& l) { return logLine(l, 120, "4x"); }},
      {"the log line a byte short", jlLogLine, [](const std::string& l) { return l.substr(0, l.size() - 1); }},
      {"the log line a byte long", jlLogLine, [](const std::string& l) { return l + "0"; }},
      {"the log size", jlLogSize, [](const std::string&) { return "12a"; }},
      {"the progression size", jlProgressionSize, [](const std::string&) { return "-4"; }},
      {"the record a byte short", jlStatRecord, [](const std::string& l) { return l.substr(1); }},
      {"a number of the record", jlStatRecord, [](const std::string& l) { return "00000x" + l.substr(6); }},
      {"the web values", jlWebValues, [](const std::string&) { return "1 1 1"; }},
      {"the hi-score mark", jlHiScores, [](const std::string& l) { return l + "0"; }},
      {"the random-deal mark", jlRandomDeal, [](const std::string&) { return "2"; }},
      {"a writer's mark", jlFirstWriter, [](const std::string&) { return "9"; }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(folder.folder())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : before) folder.write(name, bytes);
    std::vector<std::string> lines = journal;
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (c.line >= lines.size()) lines.resize(c.line + 1, std::to_string(gwLog));
    lines[c.line] = c.change(lines[c.line]);
    ASSERT_TRUE(fnWriteLineFileAtomic(folder / kGameEndJournal, lines));
    messages.shown.clear();

    EXPECT_TRUE(fnFinishGameEnd());
    EXPECT_FALSE(journalsLeft());
    auto after = snapshot();
    std::erase_if(after, [](const auto& file) { return file.first.rfind(kGameEndJournal, 0) == 0; });
    EXPECT_EQ(after, before);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("damaged"), std::string::npos) << messages.shown[0];
    EXPECT_FALSE(fnFinishGameEnd());
  }
}

}  // namespace
