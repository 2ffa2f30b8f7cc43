// A clear while a game's results wait: once they are written, every
// statistics file holds what the same clear leaves after an end that wrote
// them at once. And a writer counts as failed only when its own file did.
#include <filesystem>
#include <functional>

#include "core/durable_files.h"
#include "core/line_file.h"
#include "stats/game_end_journal.h"
#include "stats/game_end_journal_check.h"
#include "stats/game_end_journal_file.h"
#include "stats/log_shortening.h"
#include "stats/overall_score.h"
#include "stats/players.h"
#include "stats/web_values.h"
#include "stats_fixture.h"
#include "support/change_kill.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgression = "Stat_prg_Player 1.dat";

// Every sync of the named file fails from now on.
void failSyncsOf(const std::string& name) {
  fnFailSyncs([name](int fd) {
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename() == name;
  });
}

class ClearWhileWaitingTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    folder.write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Bob\r\n[Preference]\r\nUserDefault=Player 1\r\n");
    // Games before: some the clears take out, some they keep. The player's
    // Spider record is the zero record a clear leaves.
    choose("Bob", 18, "Spider");
    finish(true, 800);
    choose("Player 1", 2, "FreeCell");
    finish(true, 300);
    choose("Player 1", 18, "Spider");
    base = files();
  }
  void TearDown() override {
    fnFailSyncs(nullptr);
    StatsTest::TearDown();
  }

  // Every entry of the data folder, a link as a link, folders with what they hold.
  std::map<std::string, std::pair<std::string, std::string>> files() const {
    std::map<std::string, std::pair<std::string, std::string>> all;
    for (const auto& entry : fs::recursive_directory_iterator(folder.folder())) {
      const std::string name = fs::relative(entry.path(), folder.folder()).string();
      if (entry.is_symlink()) all[name] = {"link", fs::read_symlink(entry.path()).string()};
      else if (entry.is_directory()) all[name] = {"folder", ""};
      else all[name] = {"file", folder.read(name)};
    }
    return all;
  }
  void restore(const std::map<std::string, std::pair<std::string, std::string>>& all) {
    for (const auto& entry : fs::directory_iterator(folder.folder())) fs::remove_all(entry.path());
    for (const auto& [name, what] : all) {
      if (what.first == "link") fs::create_symlink(what.second, folder / name);
      else if (what.first == "folder") fs::create_directories(folder / name);
      else folder.write(name, what.second);
    }
  }

  // What the statistics files tell, by name: the bytes, or for the files
  // whose values are stored with random filler, the values.
  std::map<std::string, std::string> statistics() const {
    std::map<std::string, std::string> told;
    for (const auto& entry : fs::directory_iterator(folder.folder())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(kGameEndJournal, 0) == 0 || entry.is_directory()) continue;
      told[name] = folder.read(name);
    }
    if (told.contains(kOverallFile)) {
      std::string values;
      for (const TOverallPlayer& player : fnReadOverallScores().players) {
        values += player.name + " " + std::to_string(player.score) + " " + std::to_string(player.time) + ":";
        for (const TOverallGameLine& game : fnSumOverallGameValues(player.name).details)
          if (game.score != 0 || game.time != 0)
            values += " " + game.name + " " + std::to_string(game.score) + " " + std::to_string(game.time);
        values += "\n";
      }
      told[kOverallFile] = values;
    }
    if (told.contains(kWebValuesFile)) {
      std::string values;
      for (const char* player : {"Player 1", "Bob"})
        for (int code : {2, 18}) {
          const TWebGameValues web = fnReadInternetGameValues(code, player);
          values += std::string(player) + " " + std::to_string(code) + ": " + std::to_string(web.won) + " " +
                    std::to_string(web.lost) + "\n";
        }
      told[kWebValuesFile] = values;
    }
    return told;
  }

  std::vector<std::string> journalLines() const {
    std::vector<std::string> lines;
    EXPECT_EQ(fnReadGameEndJournal(folder.folder() + kGameEndJournal, lines), TJournalState::Whole);
    return lines;
  }

  std::map<std::string, std::pair<std::string, std::string>> base;
};

// What keeps the game's results waiting through the clear, and what ends it.
struct TFault {
  const char* name;
  std::function<void(const TTempFolder&)> begin;
  std::function<void(const TTempFolder&)> end;
};

TEST_F(ClearWhileWaitingTest, AClearWhileAResultWaitsLeavesWhatItLeavesAfterAnEndWrittenAtOnce) {
  const struct {
    const char* name;
    std::function<void()> clear;
  } clears[] = {
      {"Statistics values only, all players and games",
       [] {
         fnResetStatistics({-1, "", true, true});
       }},
      {"Statistics values only, the player's Spider",
       [] {
         fnResetStatistics({18, "Player 1", false, false});
       }},
      {"Statistics values only, another player's",
       [] {
         fnResetStatistics({-1, "Bob", false, true});
       }},
      {"Hi-Scores values only, all players and games", [] { fnClearScores(-1, "", true, true, "01"); }},
      {"Hi-Scores values only, the player's Spider", [] { fnClearScores(18, "Player 1", false, false, "01"); }},
      {"All values", [] { fnClearAllValues(); }},
      {"Log values only", [] { fnClearStatLog(); }},
  };
  const struct {
    const char* name;
    bool won;
    int score;
  } games[] = {{"a lost game", false, -104}, {"a won game that enters the hi-score table", true, 2500}};
  const auto linkProgression = [](const TTempFolder& t) {
    fs::create_directory(t / "away");
    fs::rename(t / kProgression, t / (std::string("away/") + kProgression));
    fs::create_symlink(std::string("away/") + kProgression, t / kProgression);
    fs::rename(t / "away", t / "gone");
  };
  const TFault faults[] = {
      {"the progression file behind a link into a folder moved away", linkProgression,
       [](const TTempFolder& t) { fs::rename(t / "gone", t / "away"); }},
      {"every sync of the log failing", [](const TTempFolder&) { failSyncsOf(kStatLogFile); },
       [](const TTempFolder&) { fnFailSyncs(nullptr); }},
      {"every sync of the progression file failing", [](const TTempFolder&) { failSyncsOf(kProgression); },
       [](const TTempFolder&) { fnFailSyncs(nullptr); }},
  };
  for (const auto& clear : clears)
    for (const auto& game : games)
      for (const auto& fault : faults) {
        SCOPED_TRACE(testing::Message() << clear.name << "; " << game.name << "; " << fault.name);
        const auto play = [&] {
          const TSyncBatch syncs;
          finish(game.won, game.score);
        };
        // At once: the end, then the clear.
        restore(base);
        fnSetStatFailureSaid(false);
        play();
        if (game.won) ASSERT_NE(read(kHiScoreFile).find("2500"), std::string::npos);
        clear.clear();
        ASSERT_EQ(fnGameEndJournals().size(), 0u);
        const auto atOnce = statistics();

        // The results wait through the clear; then they are written.
        restore(base);
        fnSetStatFailureSaid(false);
        fault.begin(folder);
        play();
        ASSERT_EQ(fnGameEndJournals().size(), 1u);
        clear.clear();
        fault.end(folder);
        fnFinishGameEnd();
        EXPECT_EQ(fnGameEndJournals().size(), 0u);
        EXPECT_EQ(statistics(), atOnce);
      }
}

// The progression file away fails its writer alone: the log, the record, the
// web values and the hi-scores are written and marked so, and only the
// progression record is added when the file is back.
TEST_F(ClearWhileWaitingTest, AProgressionThatCannotBeWrittenFailsItsOwnWriterOnly) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    restore(base);
    fnSetStatFailureSaid(false);
    messages.shown.clear();
    fs::create_directory(folder / "away");
    fs::rename(folder / kProgression, folder / (std::string("away/") + kProgression));
    fs::create_symlink(std::string("away/") + kProgression, folder / kProgression);
    const std::string progression = read(kProgression);
    fs::rename(folder / "away", folder / "gone");
    finish(won, won ? 2500 : -104);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find(kProgression), std::string::npos) << messages.shown[0];
    const std::vector<std::string> lines = journalLines();
    ASSERT_GE(lines.size(), static_cast<std::size_t>(jlFirstWriter));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + jlFirstWriter, lines.end()),
              (std::vector<std::string>{std::to_string(gwLog), std::to_string(gwGameStats), std::to_string(gwWebValues),
                                        std::to_string(gwHiScores)}));
    const auto written = statistics();

    fs::rename(folder / "gone", folder / "away");
    fnFinishGameEnd();
    EXPECT_EQ(fnGameEndJournals().size(), 0u);
    auto after = statistics();
    EXPECT_EQ(after[kProgression].size(), progression.size() + 4);
    after[kProgression] = written.at(kProgression);
    EXPECT_EQ(after, written);
  }
}

}  // namespace
