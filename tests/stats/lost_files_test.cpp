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

}  // namespace
