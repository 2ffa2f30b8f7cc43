// The data folder takes no journal of a game's end (a folder that takes no
// new file, a full disk, a sync that fails): the end waits whole in memory,
// a Series game's place in its Series with it, and no file counts it; the
// next end, or Exit, writes it as an end written at once would, and Exit
// while the folder still refuses names the game.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/durable_files.h"
#include "core/line_file.h"
#include "stats/game_stats.h"
#include "stats/log_reading.h"
#include "stats/series_play.h"
#include "stats/series_run.h"
#include "stats/series_store.h"
#include "support/small_disk.h"
#include "waiting_fixture.h"

namespace {

// The data folder a disk of its own, refusing the journal in a way of its own.
struct TRefusal {
  const char* name;
  std::function<void(const TSmallDisk&)> begin;
  std::function<void(const TSmallDisk&)> end;
};

bool isJournalCopy(int fd) {
  std::error_code error;
  const std::string name = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename();
  return name.rfind(std::string(".") + kGameEndJournal + ".", 0) == 0;
}

const TRefusal kRefusals[] = {
    {"a folder that takes no new file", [](const TSmallDisk& disk) { ASSERT_TRUE(disk.makeReadOnly()); },
     [](const TSmallDisk& disk) { ASSERT_TRUE(disk.makeWritable()); }},
    {"a full disk refusing the journal's file", [](const TSmallDisk& disk) { disk.fillEntries(); },
     [](const TSmallDisk& disk) { disk.makeRoom(); }},
    {"a full disk refusing the journal's bytes", [](const TSmallDisk& disk) { disk.fill(); },
     [](const TSmallDisk& disk) { disk.makeRoom(); }},
    {"the journal's sync failing", [](const TSmallDisk&) { fnFailSyncs(isJournalCopy); },
     [](const TSmallDisk&) { fnFailSyncs(nullptr); }},
};

class KeptGameEndsTest : public WaitingTest {
 protected:
  // A disk of its own on the data folder, holding the players only: no game
  // has ended there yet.
  std::unique_ptr<TSmallDisk> emptyDisk() {
    MainGame.m_SeriesGameNum = 0;
    auto disk = std::make_unique<TSmallDisk>(folder.folder(), TSmallDisk::Writable, "1m,nr_inodes=400");
    if (!disk->mounted()) return nullptr;
    folder.write("Cfg.dat",
                 "[Users]\r\nUser001=Player 1\r\nUser002=Bob\r\n[Preference]\r\nUserDefault=Player 1\r\n"
                 "[Multi_Player_Mode]\r\nPlayer_1=Player 1\r\nPlayer_2=Bob\r\nNum_Players=2\r\n");
    MainGame.m_MultiPlayerTurn = 0;
    fnSetStatFailureSaid(false);
    messages.shown.clear();
    return disk;
  }

  // The same, holding two earlier games.
  std::unique_ptr<TSmallDisk> freshDisk() {
    auto disk = emptyDisk();
    if (!disk) return nullptr;
    choose("Bob", 18, "Spider");
    end(true, 800, fnLocalMoment(2004, 3, 14, 9));
    choose("Player 1", 18, "Spider");
    end(true, 1500, fnLocalMoment(2004, 3, 14, 9, 30));
    fnSetStatFailureSaid(false);
    messages.shown.clear();
    shownHiScores.clear();
    return disk;
  }

  void TearDown() override {
    MainGame.m_SeriesGameNum = 0;
    WaitingTest::TearDown();
  }

  // An end as the engine makes it, its syncs gathered, then the game's place
  // in the Series it is played in.
  void end(bool won, int score, TDateTime when) {
    {
      const TSyncBatch syncs;
      finish(won, score, 60, when);
    }
    if (MainGame.m_SeriesGameNum > 0) fnRecordSeriesGame(18, won, 60);
  }

  // Three games of Spider as a Series of the player's, its first game dealt.
  static void startSeries() {
    const TSavedSeries saved = fnSaveUserSeries(-1, "Spiders", {18, 18, 18});
    ASSERT_TRUE(saved.ok) << saved.message;
    ASSERT_TRUE(fnStartSeries(saved.id, false, nullptr).ok);
    MainGame.m_SeriesGameNum = 1;
  }

  static int timesNamed(const std::string& text) {
    int n = 0;
    for (std::size_t at = text.find("Spider (Player 1)"); at != std::string::npos; at = text.find("Spider (", at + 1))
      ++n;
    return n;
  }
};

TEST_F(KeptGameEndsTest, AnEndTheFolderRefusesIsWrittenWholeAtTheNextEndOrExitAsAnEndWrittenAtOnce) {
  const struct {
    const char* name;
    std::function<void()> play;
    int ends;
    // Before the folder refuses.
    std::function<void()> prepare = [] {};
  } games[] = {
      {"a lost game entering the hi-scores", [this] { end(false, 1200, fnLocalMoment(2004, 3, 15, 10, 20, 30)); }, 1},
      {"a win entering the hi-scores and the overall score",
       [this] { end(true, 2500, fnLocalMoment(2004, 3, 15, 10, 20, 30)); }, 1},
      {"a multi-player end",
       [this] {
         MainGame.m_MultiPlayerTurn = 1;
         end(true, 2500, fnLocalMoment(2004, 3, 15, 10, 20, 30));
       },
       1},
      // The second waits behind the first, and is written after it.
      {"a win, then a loss",
       [this] {
         end(true, 2500, fnLocalMoment(2004, 3, 15, 10, 20, 30));
         end(false, 1200, fnLocalMoment(2004, 3, 15, 11));
       },
       2},
      // The Series goes on: its next game is played, and each game's place
      // goes in the Series file after that game's statistics.
      {"two games of a Series",
       [this] {
         end(true, 2500, fnLocalMoment(2004, 3, 15, 10, 20, 30));
         end(false, 1200, fnLocalMoment(2004, 3, 15, 11));
       },
       2, [] { startSeries(); }},
      // Its totals and the removal of its file wait behind the game.
      {"a game of a Series, then the Series quit",
       [this] {
         end(true, 2500, fnLocalMoment(2004, 3, 15, 10, 20, 30));
         fnQuitSeries(false, false);
       },
       1, [] { startSeries(); }},
  };
  const struct {
    const char* name;
    std::function<void()> run;
  } nexts[] = {
      {"the next end", [this] { end(false, -50, fnLocalMoment(2004, 3, 16)); }},
      {"Exit", [] { fnWriteKeptGameEndsAtExit(); }},
  };
  for (const auto& game : games)
    for (const auto& next : nexts) {
      std::map<std::string, std::string> atOnce;
      {
        const auto disk = freshDisk();
        if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
        ASSERT_NO_FATAL_FAILURE(game.prepare());
        game.play();
        next.run();
        atOnce = statistics();
        ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
      }
      for (const TRefusal& refusal : kRefusals) {
        SCOPED_TRACE(testing::Message() << game.name << "; " << refusal.name << "; then " << next.name);
        const auto disk = freshDisk();
        ASSERT_NO_FATAL_FAILURE(game.prepare());
        refusal.begin(*disk);
        const auto before = statistics();
        TSeriesRun series;
        const bool inSeries = fnReadSeriesRun(series);
        game.play();
        // No file counts a game whose journal is not on the disk.
        EXPECT_EQ(statistics(), before);
        EXPECT_TRUE(shownHiScores.empty()) << "congratulated on no row";
        EXPECT_EQ(fnKeptGameEnds().size(), static_cast<std::size_t>(game.ends));
        // The Series has gone on to the game after those kept, or is over.
        if (inSeries && MainGame.m_SeriesGameNum > 0) {
          ASSERT_TRUE(fnReadSeriesRun(series));
          EXPECT_EQ(series.played, 1 + game.ends);
          EXPECT_EQ(MainGame.m_SeriesGameNum, 1 + game.ends);
        }
        ASSERT_EQ(messages.shown.size(), static_cast<std::size_t>(game.ends));
        for (const std::string& text : messages.shown) {
          EXPECT_EQ(timesNamed(text), 1) << text;
          EXPECT_NE(text.find("as soon as the folder takes it"), std::string::npos) << text;
        }
        refusal.end(*disk);
        messages.shown.clear();
        next.run();
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
        EXPECT_TRUE(fnKeptGameEnds().empty());
        EXPECT_TRUE(fnGameEndJournals().empty());
        EXPECT_EQ(statistics(), atOnce);
      }
    }
}

TEST_F(KeptGameEndsTest, ExitWhileTheFolderStillRefusesNamesEveryGameKept) {
  for (const TRefusal& refusal : kRefusals)
    for (const int ends : {1, 2})
      for (const bool series : {false, true}) {
        SCOPED_TRACE(testing::Message() << refusal.name << "; " << ends << " ends kept"
                                        << (series ? " in a Series" : ""));
        const auto disk = freshDisk();
        if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
        if (series) ASSERT_NO_FATAL_FAILURE(startSeries());
        refusal.begin(*disk);
        const auto before = statistics();
        for (int i = 0; i < ends; ++i) end(i == 0, 1200, fnLocalMoment(2004, 3, 15, 10 + i));
        messages.shown.clear();
        fnWriteKeptGameEndsAtExit();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(timesNamed(messages.shown[0]), ends) << messages.shown[0];
        for (int game = 1; series && game <= ends; ++game)
          EXPECT_NE(messages.shown[0].find("game " + std::to_string(game) + " of the Series \"Spiders\""),
                    std::string::npos)
              << messages.shown[0];
        EXPECT_EQ(statistics(), before);
        // Named, they go with the program: none is written behind the player's back.
        EXPECT_TRUE(fnKeptGameEnds().empty());
        refusal.end(*disk);
      }
}

// The journal of a kept Series game goes on the disk, but the Series file
// still cannot be replaced: the game counts in the statistics, and its place
// in the Series waits, named at Exit for what it is.
TEST_F(KeptGameEndsTest, ASeriesPlaceStillRefusedAfterItsGameIsWrittenIsNamedAsThatPlace) {
  const auto disk = freshDisk();
  if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
  ASSERT_NO_FATAL_FAILURE(startSeries());
  const std::string seriesFile = read(kSeriesRunFile);
  kRefusals[3].begin(*disk);
  end(false, 1200, fnLocalMoment(2004, 3, 15, 10, 20, 30));
  ASSERT_EQ(fnKeptGameEnds().size(), 1u);
  fnFailSyncs([](int fd) {
    std::error_code error;
    const std::string name = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename();
    return name.rfind(std::string(".") + kSeriesRunFile + ".", 0) == 0;
  });
  messages.shown.clear();
  fnWriteKeptGameEndsAtExit();
  fnFailSyncs(nullptr);
  EXPECT_EQ(fnSplitLines(read(kStatLogFile)).size(), 3u) << "the game's statistics are not written";
  EXPECT_EQ(read(kSeriesRunFile), seriesFile);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(
      messages.shown[0].find("Spider (Player 1), lost at 10:20:30: its place as game 1 of the Series \"Spiders\""),
      std::string::npos)
      << messages.shown[0];
}

// While a kept end waits, a clear or a deletion of the player's statistics
// acts on it as on a journal waiting on the disk.
TEST_F(KeptGameEndsTest, AClearOrADeletionWhileAnEndIsKeptLeavesNoneOfItsGameBehind) {
  const auto disk = freshDisk();
  if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
  kRefusals[0].begin(*disk);
  end(true, 2500, fnLocalMoment(2004, 3, 15, 10, 20, 30));
  ASSERT_EQ(fnKeptGameEnds().size(), 1u);
  fnDropGameEndJournalsOf("Bob");
  EXPECT_EQ(fnKeptGameEnds().size(), 1u) << "another player's deletion took it";
  fnDropGameEndJournalsOf("Player 1");
  EXPECT_TRUE(fnKeptGameEnds().empty());
  kRefusals[0].end(*disk);
  end(false, -50, fnLocalMoment(2004, 3, 16));
  // Of Player 1's games, the earlier one and the next count; the deleted one nowhere.
  EXPECT_EQ(fnSplitLines(read(kStatLogFile)).size(), 3u);
  const TStatRecord record = fnReadGameStats(nullptr, 18, "Player 1").record;
  EXPECT_EQ(record.won, 1);
  EXPECT_EQ(record.lost, 1);
}

// While an end is kept, the records and the log lines a window reads count
// its game, as the files will once the end is written; the files themselves
// do not count it yet, and count it once when it is written.
TEST_F(KeptGameEndsTest, ARecordReadWhileAnEndIsKeptCountsItsGameAsTheFileWillOnceWritten) {
  const struct {
    const char* name;
    std::function<void()> play;
  } games[] = {
      {"a win", [this] { end(true, 2500, fnLocalMoment(2004, 3, 15, 10)); }},
      // Player 1's win on the disk is followed by a losing streak.
      {"two losses",
       [this] {
         end(false, -50, fnLocalMoment(2004, 3, 15, 10));
         end(false, 120, fnLocalMoment(2004, 3, 15, 11));
       }},
      {"a loss, then a win",
       [this] {
         end(false, -50, fnLocalMoment(2004, 3, 15, 10));
         end(true, 2500, fnLocalMoment(2004, 3, 15, 11));
       }},
      // Counted for its own player and game only.
      {"Bob's win, then Player 1's win of another game",
       [this] {
         choose("Bob", 18, "Spider");
         end(true, 800, fnLocalMoment(2004, 3, 15, 10));
         choose("Player 1", 2, "FreeCell");
         end(true, 300, fnLocalMoment(2004, 3, 15, 11));
         choose("Player 1", 18, "Spider");
       }},
  };
  const auto records = [](const std::function<TStatRecord(int, const std::string&)>& read) {
    std::string text;
    for (const char* player : {"Player 1", "Bob"})
      for (const int code : {18, 2}) text += fnFormatStatRecord(read(code, player)) + "\n";
    return text;
  };
  const auto shown = [&records] {
    return records([](int code, const std::string& player) { return fnReadGameStats(nullptr, code, player).record; });
  };
  const auto stored = [&records] { return records(fnStoredStatRecord); };
  const auto logged = [] { return fnSelectLogLines("", "", false).lines; };
  for (const auto& game : games) {
    std::string atOnce;
    std::vector<std::string> loggedAtOnce;
    {
      const auto disk = freshDisk();
      if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
      game.play();
      atOnce = shown();
      loggedAtOnce = logged();
      ASSERT_EQ(stored(), atOnce);
    }
    for (const TRefusal& refusal : kRefusals) {
      SCOPED_TRACE(testing::Message() << game.name << "; " << refusal.name);
      const auto disk = freshDisk();
      refusal.begin(*disk);
      const std::string before = stored();
      game.play();
      ASSERT_FALSE(fnKeptGameEnds().empty());
      EXPECT_EQ(shown(), atOnce);
      EXPECT_EQ(logged(), loggedAtOnce);
      EXPECT_EQ(stored(), before) << "a file counts a game whose journal is not on the disk";
      refusal.end(*disk);
      fnWriteKeptGameEndsAtExit();
      ASSERT_TRUE(fnKeptGameEnds().empty());
      EXPECT_EQ(stored(), atOnce);
      EXPECT_EQ(shown(), atOnce) << "a game counted twice once written";
      EXPECT_EQ(logged(), loggedAtOnce);
    }
  }
}

// The first end in a data folder with no statistics file yet, which the
// folder refuses: the one box of the kept end, and nothing made in the folder,
// not by the end nor by a read of the records; the next end, with room,
// writes both games as two ends written at once would.
TEST_F(KeptGameEndsTest, AFirstEndTheFolderRefusesLeavesTheFolderAsItWas) {
  const auto play = [this] {
    end(true, 2500, fnLocalMoment(2004, 3, 15, 10, 20, 30));
    end(false, -50, fnLocalMoment(2004, 3, 16));
  };
  std::map<std::string, std::string> atOnce;
  {
    const auto disk = emptyDisk();
    if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
    play();
    atOnce = statistics();
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
  }
  for (const TRefusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.name);
    const auto disk = emptyDisk();
    refusal.begin(*disk);
    const auto before = snapshot();
    end(true, 2500, fnLocalMoment(2004, 3, 15, 10, 20, 30));
    EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.won, 1);
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages.shown.size(), 1u) << messages.shown.front();
    EXPECT_NE(messages.shown[0].find("as soon as the folder takes it"), std::string::npos) << messages.shown[0];
    refusal.end(*disk);
    messages.shown.clear();
    end(false, -50, fnLocalMoment(2004, 3, 16));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_TRUE(fnGameEndJournals().empty());
    EXPECT_EQ(statistics(), atOnce);
  }
}

}  // namespace
