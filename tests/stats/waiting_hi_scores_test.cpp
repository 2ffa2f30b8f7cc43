// A game whose hi-score row or overall score waits, and the file changed
// before it is written: deleted, cut, edited, written by a later game,
// cleared. The game's row is in the table once at most, no other game's row
// is lost, and the overall score counts each game's best once.
#include <filesystem>
#include <functional>

#include "core/durable_files.h"
#include "core/file_handle.h"
#include "core/text_utils.h"
#include "stats/game_end_journal.h"
#include "stats/overall_score.h"
#include "waiting_fixture.h"

namespace fs = std::filesystem;

namespace {

// The waiting game's row: its score, seconds, date and time of day.
constexpr const char* kGameRow = "002500 000060 20040315 10:20:30";

class WaitingHiScoresTest : public WaitingTest {
 protected:
  void SetUp() override {
    WaitingTest::SetUp();
    OverallNotices.showChangeData = [this](const std::string& player, long long, long long) {
      notices.push_back(player);
    };
  }
  void TearDown() override {
    OverallNotices = {};
    WaitingTest::TearDown();
  }

  void clean() {
    clearFolder();
    notices.clear();
    choose("Bob", 18, "Spider");
    finish(true, 800, 60, fnLocalMoment(2004, 3, 14, 9));
    choose("Player 1", 18, "Spider");
    finish(true, 1500, 60, fnLocalMoment(2004, 3, 14, 9, 30));
  }

  // The rows of the Spider table a player put there: no default row.
  std::vector<std::string> playedRows() const {
    std::vector<std::string> rows;
    for (const std::string& row : fnReadHiScoreRows(true, 18, "01"))
      if (!fnIsEmptyHiScoreRow(row) && row.find(" * ") == std::string::npos) rows.push_back(row);
    return rows;
  }
  int gameRows() const {
    int n = 0;
    for (const std::string& row : fnReadHiScoreRows(true, 18, "01")) n += row.rfind(kGameRow, 0) == 0;
    return n;
  }
  long long spiderBest(const std::string& player) const {
    for (const TOverallGameLine& game : fnSumOverallGameValues(player).details)
      if (game.name == "Spider") return game.score;
    return -1;
  }

  std::vector<std::string> notices;
};

// Cuts the file in the middle of the waiting game's row, or in its middle
// when the row is not there.
void cutFile(const TTempFolder& t, const std::string& name) {
  const std::string bytes = t.read(name);
  const std::size_t row = bytes.find(kGameRow);
  const std::size_t at = row == std::string::npos ? bytes.size() / 2 : row + 20;
  TFileHandle::openForWrite(t / name).truncate(static_cast<std::int64_t>(at));
}

TEST_F(WaitingHiScoresTest, AChangedFileNeverCountsTheWaitingGameTwiceNorDropsAnotherGamesRow) {
  // What keeps the hi-score writer's work waiting. The folder's sync failing
  // leaves the row and the overall score written, a file away its own part
  // undone and the other written.
  const TWaitFault faults[] = {
      {"the folder's syncs failing once the row is written",
       [] {
         GameEndStep = [](int writer) {
           if (writer == gwWebValues)
             fnFailSyncs([](int fd) {
               std::error_code error;
               return fs::is_directory("/proc/self/fd/" + std::to_string(fd), error);
             });
         };
       },
       [] {
         GameEndStep = nullptr;
         fnFailSyncs(nullptr);
       }},
      {"the hi-scores behind a link into a folder moved away", [this] { linkAway(kHiScoreFile); },
       [this] { folderBack(); }},
      {"the overall score behind a link into a folder moved away", [this] { linkAway(kOverallFile); },
       [this] { folderBack(); }},
  };
  const struct {
    const char* name;
    // Runs while the game's results still cannot be written, or once they can.
    bool whileWaiting;
    std::function<void(const std::string& file)> change;
  } changes[] = {
      {"nothing", false, [](const std::string&) {}},
      {"the file deleted", false, [this](const std::string& file) { fs::remove(folder / file); }},
      {"the file cut", false, [this](const std::string& file) { cutFile(folder, file); }},
      {"the file edited", false,
       [this](const std::string& file) {
         const bool table = file == kHiScoreFile;
         std::string bytes = read(file);
         const std::string from = table ? "Player 1 " : "[Player 1]";
         for (std::size_t at; (at = bytes.find(from)) != std::string::npos;)
           bytes.replace(at, from.size(), table ? "Player 9 " : "[Player 9]");
         folder.write(file, bytes);
       }},
      {"a later game written", true,
       [this](const std::string&) {
         choose("Bob", 18, "Spider");
         const TSyncBatch syncs;
         finish(true, 3000, 50, fnLocalMoment(2004, 3, 16));
         choose("Player 1", 18, "Spider");
       }},
      {"another player's rows cleared", false,
       [](const std::string&) { fnClearScores(18, "Bob", false, false, "01"); }},
      {"the game's table cleared", false, [](const std::string&) { fnClearScores(18, "", true, false, "01"); }},
  };
  for (const auto& fault : faults)
    for (const char* file : {kHiScoreFile, kOverallFile})
      for (const auto& change : changes) {
        SCOPED_TRACE(testing::Message() << fault.name << "; " << file << ": " << change.name);
        clean();
        fault.begin();
        {
          const TSyncBatch syncs;
          finish(true, 2500);
        }
        ASSERT_EQ(fnGameEndJournals().size(), 1u);
        if (change.whileWaiting) change.change(file);
        fault.end();
        if (!change.whileWaiting) change.change(file);
        const std::vector<std::string> before = playedRows();

        fnFinishGameEnd();
        EXPECT_EQ(fnGameEndJournals().size(), 0u);
        EXPECT_LE(gameRows(), 1);
        const std::vector<std::string> after = playedRows();
        for (const std::string& row : before) EXPECT_NE(std::ranges::find(after, row), after.end()) << "lost: " << row;
        const long long best = spiderBest("Player 1");
        EXPECT_TRUE(best == 0 || best == 1500 || best == 2500) << best;
        EXPECT_EQ(notices, std::vector<std::string>());
      }
}

}  // namespace
