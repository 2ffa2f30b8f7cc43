// A clear while a game's results wait: once they are written, every
// statistics file holds what the same clear leaves after an end that wrote
// them at once. And a writer counts as failed only when its own file did.
#include <filesystem>
#include <functional>

#include "core/durable_files.h"
#include "core/line_file.h"
#include "stats/custom_game_statistics.h"
#include "stats/game_end_journal.h"
#include "stats/game_end_journal_check.h"
#include "stats/game_end_journal_file.h"
#include "stats/log_shortening.h"
#include "stats/overall_score.h"
#include "stats/players.h"
#include "stats/progression.h"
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

// What keeps the game's results waiting through the clear, and what ends it.
struct TFault {
  const char* name;
  std::function<void(const TTempFolder&)> begin;
  std::function<void(const TTempFolder&)> end;
};

class ClearWhileWaitingTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    writeThreePlayers();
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

  std::vector<std::string> journalLines() const {
    std::vector<std::string> lines;
    EXPECT_EQ(fnReadGameEndJournal(folder.folder() + kGameEndJournal, lines), TJournalState::Whole);
    return lines;
  }

  // The game ends and the clear follows, once with the results written at
  // once, once with them waiting through the clear behind the fault: the
  // files tell the same after the waiting results are written (and `back`
  // has run, once the files are back).
  template <class End, class Fault>
  void expectSameAsAtOnce(
      const End& game, const Fault& fault, const std::function<void()>& clear, int games = 1,
      const std::function<void()>& back = [] {}) {
    const auto play = [&] {
      for (int n = 0; n < games; ++n) {
        const TSyncBatch syncs;
        finish(game.won, game.score, 60, fnLocalMoment(2004, 3, 15, 10, 20 + n, 30));
      }
    };
    restore(base);
    fnSetStatFailureSaid(false);
    play();
    if (game.won) ASSERT_NE(read(kHiScoreFile).find("2500"), std::string::npos);
    clear();
    ASSERT_EQ(fnGameEndJournals().size(), 0u);
    back();
    const auto atOnce = statistics();

    restore(base);
    fnSetStatFailureSaid(false);
    fault.begin(folder);
    play();
    ASSERT_EQ(fnGameEndJournals().size(), static_cast<std::size_t>(games));
    clear();
    fault.end(folder);
    fnFinishGameEnd();
    EXPECT_EQ(fnGameEndJournals().size(), 0u);
    back();
    EXPECT_EQ(statistics(), atOnce);
  }

  std::map<std::string, std::pair<std::string, std::string>> base;
};

// How the games end in the tables below.
struct TEnd {
  const char* name;
  bool won;
  int score;
};
const TEnd kEnds[] = {{"a lost game", false, -104}, {"a won game that enters the hi-score table", true, 2500}};

void linkProgression(const TTempFolder& t) {
  fs::create_directory(t / "away");
  fs::rename(t / kProgression, t / (std::string("away/") + kProgression));
  fs::create_symlink(std::string("away/") + kProgression, t / kProgression);
  fs::rename(t / "away", t / "gone");
}

const TFault kFaults[] = {
    {"the progression file behind a link into a folder moved away", linkProgression,
     [](const TTempFolder& t) { fs::rename(t / "gone", t / "away"); }},
    {"every sync of the log failing", [](const TTempFolder&) { failSyncsOf(kStatLogFile); },
     [](const TTempFolder&) { fnFailSyncs(nullptr); }},
    {"every sync of the progression file failing", [](const TTempFolder&) { failSyncsOf(kProgression); },
     [](const TTempFolder&) { fnFailSyncs(nullptr); }},
};

struct TClear {
  const char* name;
  std::function<void()> clear;
};
const TClear kClears[] = {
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

TEST_F(ClearWhileWaitingTest, AClearWhileAResultWaitsLeavesWhatItLeavesAfterAnEndWrittenAtOnce) {
  for (const TClear& clear : kClears)
    for (const TEnd& game : kEnds)
      for (const TFault& fault : kFaults) {
        SCOPED_TRACE(testing::Message() << clear.name << "; " << game.name << "; " << fault.name);
        expectSameAsAtOnce(game, fault, clear.clear);
      }
}

// A player's first game whose progression file could not be made, and a
// clear that takes its log line out while its record waits: the file drawn
// from the log later holds the game, as the file the clear kept would.
TEST_F(ClearWhileWaitingTest, AFirstGameWhoseProgressionCouldNotBeMadeKeepsItsRecordThroughAClear) {
  constexpr const char* kFirst = "Stat_prg_Carol.dat";
  choose("Carol", 18, "Spider");
  base = files();
  ASSERT_FALSE(base.contains(kFirst));
  const TFault unmade = {"the progression file behind a link into a folder not there",
                         [](const TTempFolder& t) { fs::create_symlink(std::string("away/") + kFirst, t / kFirst); },
                         [](const TTempFolder& t) {
                           std::error_code error;
                           fs::remove(t / kFirst, error);
                         }};
  for (const TClear& clear : kClears)
    for (const TEnd& game : kEnds) {
      SCOPED_TRACE(testing::Message() << clear.name << "; " << game.name);
      expectSameAsAtOnce(game, unmade, clear.clear);
    }
  // Carol's games taken out of the log, the record waiting: it is in the file.
  expectSameAsAtOnce(kEnds[0], unmade, [] { fnResetStatistics({-1, "Carol", false, true}); });
  EXPECT_EQ(read(kFirst), fnPackProgressRecord(18, "20040315", false));
}

// Two and three games of one player waiting for the progression file
// through a clear: the file drawn for the first holds the later ones, so
// that none of the records the clear keeps is lost.
TEST_F(ClearWhileWaitingTest, GamesWaitingForOnePlayersProgressionKeepEveryRecordAClearKeeps) {
  constexpr const char* kFirst = "Stat_prg_Carol.dat";
  const TFault unmade = {"Carol's first progression file behind a link into a folder not there",
                         [](const TTempFolder& t) { fs::create_symlink(std::string("away/") + kFirst, t / kFirst); },
                         [](const TTempFolder& t) {
                           std::error_code error;
                           fs::remove(t / kFirst, error);
                         }};
  const struct {
    const char* player;
    const TFault& fault;
  } waits[] = {{"Player 1", kFaults[0]}, {"Carol", unmade}};
  for (const auto& wait : waits) {
    choose(wait.player, 18, "Spider");
    for (const int games : {2, 3})
      for (const TClear& clear : kClears) {
        SCOPED_TRACE(testing::Message() << games << " games; " << wait.fault.name << "; " << clear.name);
        expectSameAsAtOnce(kEnds[0], wait.fault, clear.clear, games);
      }
  }
  // Carol's games taken out of the log, every record waiting: all are in the file.
  expectSameAsAtOnce(
      kEnds[0], unmade,
      [] {
        fnResetStatistics({-1, "Carol", false, true});
      },
      3);
  EXPECT_EQ(read(kFirst), fnPackProgressRecord(18, "20040315", false) + fnPackProgressRecord(18, "20040315", false) +
                              fnPackProgressRecord(18, "20040315", false));
}

// The statistics of a custom game deleted while its result waits: they stay
// deleted once the result is written, and its web values count the game.
TEST_F(ClearWhileWaitingTest, DeletingACustomGameWhileItsResultWaitsLeavesWhatItLeavesAfterAnEndWrittenAtOnce) {
  std::string store = "[R-0301]\r\n8000" + fnPadRightStr("My Spider", 50) + "0018\r\n";
  for (int line = 0; line < 29; ++line) store += "\r\n";
  folder.write("GAM_CUST.DAT", store);
  // Another player's game of it before: the player's own file may be away
  // through the deletion.
  choose("Bob", 8000, "My Spider");
  finish(true, 900);
  choose("Player 1", 8000, "My Spider");
  base = files();
  const struct {
    const char* name;
    int code;
  } deletions[] = {{"the game played", 8000}, {"another custom game", 8001}};
  for (const auto& deletion : deletions)
    for (const TEnd& game : kEnds)
      for (const TFault& fault : kFaults) {
        SCOPED_TRACE(testing::Message() << deletion.name << "; " << game.name << "; " << fault.name);
        // What a file away kept is erased before a new custom game is made.
        expectSameAsAtOnce(
            game, fault, [&deletion] { fnClearCustomGameStatistics(deletion.code); }, 1,
            [] { EXPECT_EQ(fnEraseKeptCustomGameStatistics(), std::vector<int>{}); });
        if (deletion.code == 8000) EXPECT_EQ(read(kHiScoreFile).find(game.won ? "2500" : "-104"), std::string::npos);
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
