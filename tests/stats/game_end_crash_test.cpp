// The program killed right before each change it makes to a file while a
// game ends, and started again: every file then counts the game once, or
// (killed before the journal began) not at all, and never half of it.
#include <algorithm>
#include <filesystem>

#include "core/durable_files.h"
#include "core/line_file.h"
#include "stats/file_transaction.h"
#include "stats/game_end_journal.h"
#include "stats/game_stats.h"
#include "stats/overall_score.h"
#include "stats/series_play.h"
#include "stats/series_run.h"
#include "stats/stat_log.h"
#include "stats/web_values.h"
#include "stats_fixture.h"
#include "support/change_kill.h"
#include "support/small_disk.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSpider = 18;
constexpr int kScore = 208;

// How often each file counts the won game of the tests.
struct TCounted {
  std::size_t logLines = 0;
  std::size_t progression = 0;
  long long statWon = 0;
  long long webWon = 0;
  std::size_t hiScoreRows = 0;
  long long overall = 0;  // in units of the game's score
  bool operator==(const TCounted&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TCounted& c) {
  return out << "log " << c.logLines << ", progression " << c.progression << ", Stat.dat " << c.statWon << ", web "
             << c.webWon << ", hi-scores " << c.hiScoreRows << ", overall " << c.overall;
}

TCounted counted(int times) {
  const auto n = static_cast<std::size_t>(times);
  return {n, n, times, times, std::min<std::size_t>(n, 1), times};
}

class GameEndCrashTest : public StatsTest {
 protected:
  void TearDown() override {
    SeriesPorts = {};
    MainGame.m_SeriesGameNum = 0;
    StatsTest::TearDown();
  }

  TCounted count(int code) {
    TCounted c;
    for (const std::string& line : fnSplitLines(read("Stat_log.dat"))) c.logLines += !line.empty();
    c.progression = read("Stat_prg_Player 1.dat").size() / 4;
    c.statWon = fnReadGameStats(nullptr, code, "Player 1").record.won;
    c.webWon = fnReadInternetGameValues(code, "Player 1").won;
    for (const std::string& row : fnReadHiScoreRows(true, code, "01"))
      c.hiScoreRows += row.find("Player 1") != std::string::npos;
    for (const TOverallPlayer& p : fnReadOverallScores().players)
      if (p.name == "Player 1") c.overall = p.score / kScore;
    return c;
  }

  void restore(const std::map<std::string, std::string>& files) {
    for (const auto& entry : fs::directory_iterator(folder.folder())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) folder.write(name, bytes);
  }

  // What the next start does before anything reads the files.
  void startAgain() {
    MainGame.m_SeriesGameNum = 0;
    fnFinishFileTransaction(folder / kTransactionJournal);
    fnRemoveCrashLeftovers(folder.folder());
    fnFinishGameEnd();
  }

  // The game ended in a copy of the program killed before each of its
  // changes in turn; after each, the next start. The number of kills.
  int killAtEachChange(int code, const std::function<void()>& endTheGame) {
    const auto before = snapshot();
    int kills = 0;
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "killed before change " << n);
      restore(before);
      if (!fnRunKilledBeforeChange(n, endTheGame)) break;
      ++kills;
      messages.shown.clear();
      startAgain();
      const TCounted found = count(code);
      EXPECT_TRUE(found == counted(0) || found == counted(1)) << found;
      for (const std::string& text : messages.shown) ADD_FAILURE() << text;
      EXPECT_TRUE(fs::exists(folder / kOverallFile));
      choose("Player 1", code, MainGame.GameNameOfCode(code));
    }
    restore(before);
    endTheGame();
    EXPECT_EQ(count(code), counted(1));
    return kills;
  }
};

TEST_F(GameEndCrashTest, AFirstWinKilledAtAnyChangeIsCountedOnceOrNotAtAll) {
  EXPECT_GE(killAtEachChange(kSpider, [this] { finish(true, kScore, 95); }), 10);
}

// The last game of a series: its result, the series' hi-score and the end
// of the series follow the game's own files.
TEST_F(GameEndCrashTest, TheLastGameOfASeriesKilledAtAnyChangeIsCountedOnceOrNotAtAll) {
  SeriesPorts.selectGame = [](int, const std::string&, const std::string&) { return true; };
  ASSERT_TRUE(fnStartSeries(6, false, {}).ok);
  for (int code : {2, 3}) ASSERT_TRUE(fnRecordSeriesResult(code, true, 30, "01", "0"));
  MainGame.m_SeriesGameNum = 3;
  choose("Player 1", 91, MainGame.GameNameOfCode(91));
  const int kills = killAtEachChange(91, [this] {
    MainGame.m_SeriesGameNum = 3;
    finish(true, kScore, 95);
    TGameResult result;
    result.won = true;
    result.gameCode = 91;
    result.score = kScore;
    result.seconds = 95;
    hooks.recordSeriesResult(result);
    hooks.playNextSeriesGame(false);
  });
  EXPECT_GE(kills, 12);
}

// Games ended while the log and Stat.dat could not be read wait in their
// journals; the start that finishes them is killed at each of its changes,
// and started again.
TEST_F(GameEndCrashTest, WaitingGamesFinishedByAKilledStartAreEachWrittenOnceInOrder) {
  for (int games : {2, 3}) {
    SCOPED_TRACE(testing::Message() << games << " games waiting");
    restore({});
    for (const char* name : {"Stat.dat", "Stat_log.dat"}) fs::create_directory(folder / name);
    // Won, lost, won: the order shows in the record's streaks and in the log.
    for (int game = 0; game < games; ++game) finish(game % 2 == 0, kScore, 60 + game);
    for (const char* name : {"Stat.dat", "Stat_log.dat"}) fs::remove_all(folder / name);
    const auto waiting = snapshot();
    ASSERT_EQ(waiting.count(kGameEndJournal), 1u);

    const auto written = [this] {
      std::vector<int> seconds;
      TStatLogLine line;
      for (const std::string& text : fnSplitLines(read("Stat_log.dat")))
        if (fnParseStatLogLine(text, line)) seconds.push_back(line.seconds);
      return std::make_pair(seconds, fnFormatStatRecord(fnReadGameStats(nullptr, kSpider, "Player 1").record));
    };
    startAgain();
    const auto whole = written();
    std::vector<int> inOrder;
    for (int game = 0; game < games; ++game) inOrder.push_back(60 + game);
    ASSERT_EQ(whole.first, inOrder);
    const TStatRecord record = fnParseStatRecord(whole.second);
    EXPECT_EQ(record.won, (games + 1) / 2);
    EXPECT_EQ(record.lost, games / 2);
    EXPECT_EQ(record.currentWinning, games % 2);
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "start killed before change " << n);
      restore(waiting);
      if (!fnRunKilledBeforeChange(n, [this] { startAgain(); })) break;
      startAgain();
      EXPECT_EQ(written(), whole);
      for (const auto& entry : fs::directory_iterator(folder.folder()))
        EXPECT_NE(entry.path().filename().string().rfind(kGameEndJournal, 0), 0u) << entry.path() << " is left";
    }
  }
}

// 8 KB left: most files take the game, one does not; its write waits in the
// journal, also through a start on the full disk, until a start with room.
TEST_F(GameEndCrashTest, AWriteThatFailedOnAFullDiskIsMadeAtTheNextStartWithRoom) {
  const TSmallDisk disk(folder.folder(), TSmallDisk::Writable, "256k");
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  // The tables of other games make Stat_scr.dat larger than the room left.
  for (int code = 100; code < 140; ++code) fnLoadHiScores(true, code, "01");
  disk.fill(8 * 1024);
  finish(true, kScore, 95);
  EXPECT_FALSE(messages.shown.empty());
  const auto atMostOnce = [this] {
    const TCounted found = count(kSpider);
    EXPECT_NE(found, counted(1));
    EXPECT_LE(std::max({found.logLines, found.progression, found.hiScoreRows}), 1u) << found;
    EXPECT_LE(std::max({found.statWon, found.webWon, found.overall}), 1) << found;
    EXPECT_TRUE(fs::exists(folder / kGameEndJournal));
  };
  atMostOnce();
  startAgain();
  atMostOnce();

  disk.makeRoom();
  startAgain();
  EXPECT_EQ(count(kSpider), counted(1));
  EXPECT_FALSE(fs::exists(folder / kGameEndJournal));
}

}  // namespace
