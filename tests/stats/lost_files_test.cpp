// A game's results wait, and the player deletes a statistics file before
// they are written: each file comes out holding the game once at most, and
// the files the player kept hold it once.
#include <filesystem>
#include <functional>
#include <vector>

#include "core/durable_files.h"
#include "core/line_file.h"
#include "stats/game_stats.h"
#include "stats/progression.h"
#include "stats/stat_log.h"
#include "waiting_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgression = "Stat_prg_Player 1.dat";

class LostFilesTest : public WaitingTest {
 protected:
  void clean() {
    clearFolder();
    choose("Bob", 18, "Spider");
    finish(true, 800, 60, fnLocalMoment(2004, 3, 14, 9));
    choose("Player 1", 18, "Spider");
    finish(true, 300, 60, fnLocalMoment(2004, 3, 14, 9, 30));
    held = {inRecord(), inLog(), inProgression()};
  }

  // How often each file holds the player's Spider game.
  long long inRecord() const {
    const TStatRecord record = fnReadGameStats(nullptr, 18, "Player 1").record;
    return record.won + record.lost;
  }
  int inLog() const {
    int n = 0;
    for (const std::string& text : fnSplitLines(read(kStatLogFile))) {
      TStatLogLine line;
      n += fnParseStatLogLine(text, line) && line.gameCode == 18 && line.player == "Player 1";
    }
    return n;
  }
  int inProgression() const {
    int n = 0;
    for (const TProgressRecord& record : fnUnpackProgressRecords(read(kProgression))) n += record.gameCode == 18;
    return n;
  }

  // What the files held before the game: the player's game before it.
  std::vector<long long> held;
};

TEST_F(LostFilesTest, AFileDeletedWhileAResultWaitsHoldsTheGameOnceAtMost) {
  const TWaitFault faults[] = {
      {"the log behind a link into a folder moved away", [this] { linkAway(kStatLogFile); }, [this] { folderBack(); }},
      {"every sync of the log failing", [] { failSyncsOf(kStatLogFile); }, [] { fnFailSyncs(nullptr); }},
      {"the progression behind a link into a folder moved away", [this] { linkAway(kProgression); },
       [this] { folderBack(); }},
      {"every sync of the progression failing", [] { failSyncsOf(kProgression); }, [] { fnFailSyncs(nullptr); }},
      {"the game statistics behind a link into a folder moved away", [this] { linkAway(kStatFile); },
       [this] { folderBack(); }},
  };
  const struct {
    const char* file;
    std::size_t index;
    // How often the file holds the player's Spider games.
    std::function<long long()> count;
  } files[] = {
      {kStatFile, 0, [this] { return inRecord(); }},
      {kStatLogFile, 1, [this] { return inLog(); }},
      {kProgression, 2, [this] { return inProgression(); }},
  };
  for (const auto& fault : faults)
    for (const auto& lost : files)
      for (const bool won : {false, true}) {
        SCOPED_TRACE(testing::Message() << fault.name << "; " << lost.file << " deleted; " << (won ? "won" : "lost"));
        clean();
        fault.begin();
        {
          const TSyncBatch syncs;
          finish(won, won ? 2500 : -104);
        }
        ASSERT_EQ(fnGameEndJournals().size(), 1u);
        fault.end();
        ASSERT_TRUE(fs::remove(folder / lost.file));

        fnFinishGameEnd();
        EXPECT_EQ(fnGameEndJournals().size(), 0u);
        // A file kept holds the game once more; the one deleted, drawn again from
        // the log or not, each game once at most.
        std::vector<long long> after;
        for (const auto& file : files) {
          after.push_back(file.count());
          if (file.file == lost.file) EXPECT_LE(after.back(), held[file.index] + 1) << file.file;
          else EXPECT_EQ(after.back(), held[file.index] + 1) << file.file;
        }
        // The next game counts once more in every file kept; the one deleted
        // may be drawn again from the log, which holds each game once.
        finish(false, -50, 60, fnLocalMoment(2004, 3, 16));
        EXPECT_EQ(fnGameEndJournals().size(), 0u);
        for (const auto& file : files)
          if (file.file == lost.file) EXPECT_LE(file.count(), held[file.index] + 2) << file.file;
          else EXPECT_EQ(file.count(), after[file.index] + 1) << file.file;
      }
}

// A statistics file there but not readable as a game ends: nothing is
// counted from what it would read as, and once it is back the next start or
// end leaves every file as an end written at once does.
TEST_F(LostFilesTest, AFileThatCannotBeReadAsAGameEndsIsWrittenOnceBackAsAtOnce) {
  // Each fault's results are written by the next start or by the next end.
  const auto nextStart = [] { fnFinishGameEnd(); };
  const auto nextEnd = [this] { finish(false, -50, 60, fnLocalMoment(2004, 3, 16)); };
  const struct {
    const char* name;
    std::function<void(const char* file)> begin;
    std::function<void(const char* file)> end;
    std::function<void()> replay;
  } faults[] = {
      {"behind a link into a folder moved away, written by the next start",
       [this](const char* file) { linkAway(file); }, [this](const char*) { folderBack(); }, nextStart},
      {"a folder in its place, written by the next end",
       [this](const char* file) {
         fs::rename(folder / file, folder / "kept");
         fs::create_directory(folder / file);
       },
       [this](const char* file) {
         fs::remove(folder / file);
         fs::rename(folder / "kept", folder / file);
       },
       nextEnd},
  };
  // Multi-player totals are kept in the preferences.
  const char* files[] = {kHiScoreFile, kWebValuesFile, kOverallFile, "Cfg.dat", kStatFile, kProgression, kStatLogFile};
  const std::string prefs =
      "[Users]\r\nUser001=Player 1\r\nUser002=Bob\r\n[Preference]\r\nUserDefault=Player 1\r\n"
      "[Multi_Player_Mode]\r\nPlayer_1=Player 1\r\nPlayer_2=Bob\r\nNum_Players=2\r\n";
  // The preferences as a file of their own, never the link a fault left.
  const auto writePrefs = [this, &prefs] {
    fs::remove(folder / "Cfg.dat");
    folder.write("Cfg.dat", prefs);
  };
  const struct {
    const char* name;
    std::function<void()> make;
  } tables[] = {
      {"no game played yet",
       [this, &writePrefs] {
         clearFolder();
         writePrefs();
         fnEnsureStatFiles();
         folder.write(kStatLogFile, "");
         folder.write(kWebValuesFile, "");
       }},
      {"games played",
       [this, &writePrefs] {
         writePrefs();
         clean();
       }},
  };
  MainGame.m_MultiPlayerTurn = 1;
  const auto play = [this] {
    const TSyncBatch syncs;
    finish(true, 2500);
  };
  for (const auto& table : tables)
    for (const auto& fault : faults) {
      table.make();
      play();
      fault.replay();
      ASSERT_EQ(fnGameEndJournals().size(), 0u);
      const auto atOnce = statistics();
      for (const char* file : files) {
        SCOPED_TRACE(testing::Message() << table.name << "; " << file << " " << fault.name);
        table.make();
        fault.begin(file);
        shownHiScores.clear();
        play();
        ASSERT_EQ(fnGameEndJournals().size(), 1u);
        if (file == std::string(kHiScoreFile)) EXPECT_TRUE(shownHiScores.empty()) << "congratulated on no row";
        fault.end(file);
        fault.replay();
        EXPECT_EQ(fnGameEndJournals().size(), 0u);
        EXPECT_EQ(statistics(), atOnce);
      }
    }
}

}  // namespace
