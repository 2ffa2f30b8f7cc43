#include "stats/game_end_journal.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <tuple>

#include "stats/game_end_journal_file.h"
#include "stats/game_stats.h"
#include "stats/multi_player.h"
#include "stats/overall_score.h"
#include "stats/web_values.h"
#include "stats_fixture.h"

namespace fs = std::filesystem;

namespace {

// What every file of the end of a game says about the player's games; the
// scrambled files are compared by what they hold, as their bytes differ
// from one writing to the next.
struct TGameEndFiles {
  std::string log;
  std::string progression;
  std::string stats;
  long long webWon = 0;
  long long webLost = 0;
  std::vector<std::tuple<std::string, long long, long long>> overall;
  std::vector<std::string> hiScores;
  std::tuple<long long, long long, long long, long long> totals;
  bool operator==(const TGameEndFiles&) const = default;
};

// The game of the tests ends alone, or in the multi-player mode, where the
// player's totals follow the hi-scores.
struct TMode {
  const char* name;
  bool multiPlayer;
  int lastWriter;
};
const TMode kModes[] = {{"alone", false, gwHiScores}, {"multi-player", true, gwPlayerTotals}};

class GameEndJournalTest : public StatsTest {
 protected:
  TGameEndFiles files() {
    TGameEndFiles f;
    f.log = read("Stat_log.dat");
    f.progression = read("Stat_prg_Player 1.dat");
    f.stats = read("Stat.dat");
    const TWebGameValues web = fnReadInternetGameValues(18, "Player 1");
    f.webWon = web.won;
    f.webLost = web.lost;
    for (const TOverallPlayer& p : fnReadOverallScores().players) f.overall.emplace_back(p.name, p.score, p.time);
    f.hiScores = fnReadHiScoreRows(true, 18, "01");
    const TPlayerTotals t = fnReadPlayerTotals(1);
    f.totals = {t.score, t.played, t.won, t.seconds};
    return f;
  }

  // A journal is replayed for one of the players only.
  void enterMode(const TMode& mode) {
    restore({});
    MainGame.m_MultiPlayerTurn = mode.multiPlayer ? 1 : 0;
    const std::string players = "[Users]\r\nUser001=Player 1\r\nUser002=Bob\r\n";
    folder.write("Cfg.dat", mode.multiPlayer ? players +
                                                   "[Multi_Player_Mode]\r\nPlayer_1=Player 1\r\nPlayer_2=Bob\r\n"
                                                   "Num_Players=2\r\n"
                                             : players);
  }

  void restore(const std::map<std::string, std::string>& files) {
    for (const auto& entry : fs::directory_iterator(folder.folder())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) folder.write(name, bytes);
  }

  bool journalLeft() const { return fs::exists(folder / kGameEndJournal); }

  // A lost game, then the won game of the tests: the files before it and
  // what it makes of them.
  struct TTheGame {
    std::map<std::string, std::string> before;
    TGameEndFiles after;
  };
  TTheGame playTheGame(const TMode& mode = kModes[0]) {
    enterMode(mode);
    finish(false, 12);
    TTheGame game{snapshot(), {}};
    finish(true, 40, 95);
    game.after = files();
    return game;
  }

  // The game of the tests ended in a copy of the program killed right after
  // the writer (or the journal, gwNone).
  void endGameKilledAfter(int killedAfter) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      GameEndStep = [killedAfter](int writer) {
        if (writer == killedAfter) ::_exit(0);
      };
      finish(true, 40, 95);
      ::_exit(7);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
  }
};

// The won game leaves the lost-games list of the fast search, which is read
// from the game's record: the record finished, the list follows.
TEST_F(GameEndJournalTest, AGameEndCutShortAfterAnyWriterIsFinishedAtTheNextStart) {
  for (const TMode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    const auto [before, expected] = playTheGame(mode);
    EXPECT_FALSE(journalLeft());
    ASSERT_NE(expected, (restore(before), files()));
    fnClearSessionCounters();
    ASSERT_EQ(fnGamePlayedStatusOf(nullptr, 18, "Player 1"), TPlayedStatus::Lost);
    shownHiScores.clear();

    for (int k = gwNone; k <= mode.lastWriter; ++k) {
      SCOPED_TRACE(testing::Message() << "killed after writer " << k);
      restore(before);
      ASSERT_NO_FATAL_FAILURE(endGameKilledAfter(k));

      // The next start: another player and game chosen, nothing played yet.
      choose("Other", 2, "Other game");
      fnWriteCfgField(m_SessionWon, "0003");
      MainGame.m_StatsPlayState = -1;
      MainGame.m_bRandomDeal = 0;
      MainGame.m_MultiPlayerTurn = 0;
      EXPECT_EQ(fnFinishGameEnd(), k < mode.lastWriter);
      EXPECT_FALSE(journalLeft());
      EXPECT_EQ(files(), expected);
      EXPECT_TRUE(shownHiScores.empty());
      EXPECT_EQ(fnCurrentPlayer(), "Other");
      EXPECT_EQ(fnReadCfgField(m_GameCode), "0002");
      EXPECT_EQ(fnReadCfgField(m_SessionWon), "0003");
      EXPECT_EQ(MainGame.m_StatsPlayState, -1);
      EXPECT_EQ(MainGame.m_bRandomDeal, 0);
      EXPECT_FALSE(fs::exists(folder / "Stat_prg_Other.dat"));
      EXPECT_EQ(fnGamePlayedStatusOf(nullptr, 18, "Player 1"), TPlayedStatus::Won);
      EXPECT_FALSE(fnFinishGameEnd());

      choose("Player 1", 18, "Spider");
      MainGame.m_StatsPlayState = 1;
      MainGame.m_bRandomDeal = 1;
      MainGame.m_MultiPlayerTurn = mode.multiPlayer ? 1 : 0;
    }
  }
}

TEST_F(GameEndJournalTest, AWriterThatRanBeforeTheCrashKeptItsMarkOutRunsOnce) {
  const auto [before, expected] = playTheGame();
  for (int k = gwLog; k <= gwWebValues; ++k) {
    SCOPED_TRACE(testing::Message() << "killed before the mark of writer " << k);
    restore(before);
    ASSERT_NO_FATAL_FAILURE(endGameKilledAfter(k));
    std::vector<std::string> journal;
    ASSERT_EQ(fnReadGameEndJournal(folder / kGameEndJournal, journal), TJournalState::Whole);
    ASSERT_EQ(journal.back(), std::to_string(k));
    journal.pop_back();
    ASSERT_TRUE(fnWriteGameEndJournal(folder / kGameEndJournal, journal));
    EXPECT_TRUE(fnFinishGameEnd());
    EXPECT_EQ(files(), expected);
  }
}

TEST_F(GameEndJournalTest, ALogLineCutShortByTheCrashIsWrittenWholeOnce) {
  const auto [before, expected] = playTheGame();
  restore(before);
  ASSERT_NO_FATAL_FAILURE(endGameKilledAfter(gwNone));
  const std::string line = expected.log.substr(before.at("Stat_log.dat").size());
  folder.write("Stat_log.dat", before.at("Stat_log.dat") + line.substr(0, 100));
  EXPECT_TRUE(fnFinishGameEnd());
  EXPECT_EQ(files(), expected);
}

TEST_F(GameEndJournalTest, ACrashAfterTheLastWriterBeforeTheJournalWentEntersTheResultOnce) {
  for (const TMode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    const auto [before, expected] = playTheGame(mode);
    restore(before);
    ASSERT_NO_FATAL_FAILURE(endGameKilledAfter(mode.lastWriter - 1));
    // The journal of a game end that wrote everything but was not removed.
    const std::string journal = read(kGameEndJournal);
    EXPECT_TRUE(fnFinishGameEnd());
    folder.write(kGameEndJournal, journal);
    EXPECT_TRUE(fnFinishGameEnd());
    EXPECT_EQ(files(), expected);
  }
}

TEST_F(GameEndJournalTest, TheGameEndIsCompleteBeforeTheHiScoreWindowOpens) {
  bool journalAtWindow = true;
  HiScoreWindows.showHiScores = [&](int, int, const std::string&, int) { journalAtWindow = journalLeft(); };
  finish(true, 500);
  EXPECT_FALSE(journalAtWindow);
  EXPECT_FALSE(fnFinishGameEnd());
}

TEST_F(GameEndJournalTest, AGameThatWritesNoStatisticsKeepsNoJournal) {
  MainGame.m_StatsPlayState = 0;
  GameEndStep = [](int) { ADD_FAILURE() << "a step of a game that writes nothing"; };
  finish(true, 40);
  GameEndStep = nullptr;
  EXPECT_EQ(folder.read("Stat_log.dat"), "");
  EXPECT_FALSE(journalLeft());
}

}  // namespace
