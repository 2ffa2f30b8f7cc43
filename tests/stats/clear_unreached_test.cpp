// A clear or a deletion that cannot reach one of its files: the values that
// file holds stay and are told, nothing else is told, and every other file
// is cleared as when all are there.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "stats/clear_report.h"
#include "stats/custom_game_statistics.h"
#include "stats/log_shortening.h"
#include "stats/players.h"
#include "stats_fixture.h"
#include "support/param_names.h"

namespace fs = std::filesystem;

namespace {

// Runs each kind of clear with one statistics file made unreadable, for every file that clear
// would change and for each way of damaging it. An undamaged run comes first and records the files
// before and after; the damaged runs are judged against these two states. The file must either
// keep its bytes and be named in the report, or be changed and not named. Each run starts from the
// same saved folder, and the damage is undone before the files are compared.
constexpr const char* kPlayerProgression = "Stat_prg_Player 1.dat";
constexpr const char* kBobProgression = "Stat_prg_Bob.dat";
const char* const kFiles[] = {kStatFile,    kWebValuesFile,   kStatLogFile,       kHiScoreFile,
                              kOverallFile, kSeriesScoreFile, kPlayerProgression, kBobProgression};

// How a file of the data folder is there but cannot be read, and how it comes back.
struct TDamage {
  const char* name;
  std::function<void(const TTempFolder&, const std::string& file)> begin;
  std::function<void(const TTempFolder&, const std::string& file)> end;
};

const TDamage kDamages[] = {
    {"a link into a folder moved away",
     [](const TTempFolder& t, const std::string& file) {
       fs::create_directory(t / "away");
       fs::rename(t / file, t / ("away/" + file));
       // The link's target is relative to the data folder. Once away is renamed to gone, the name
       // is still listed but leads nowhere, and renaming the folder back is enough to bring the
       // file back.
       fs::create_symlink("away/" + file, t / file);
       fs::rename(t / "away", t / "gone");
     },
     [](const TTempFolder& t, const std::string&) { fs::rename(t / "gone", t / "away"); }},
    {"a folder in its place",
     [](const TTempFolder& t, const std::string& file) {
       fs::create_directory(t / "held");
       fs::rename(t / file, t / ("held/" + file));
       // The folder is given something inside, so a plain remove or a rename over it fails as well
       // as a read.
       fs::create_directories(t / (file + "/inside"));
     },
     [](const TTempFolder& t, const std::string& file) {
       fs::remove_all(t / file);
       fs::rename(t / ("held/" + file), t / file);
       fs::remove(t / "held");
     }},
};

struct TClear {
  const char* name;
  std::function<TClearReport()> run;
};

// The custom game's deletion must stay last, because the test recognises it by its position. In
// the braces the first flag takes in every player and the second every game: {18, "Player 1",
// false, false} is one player's Spider alone.
const TClear kClears[] = {
    {"All values", [] { return fnClearAllValues(); }},
    {"Statistics values only, all players and games",
     [] {
       return fnResetStatistics({-1, "", true, true});
     }},
    {"Statistics values only, Player 1's Spider",
     [] {
       return fnResetStatistics({18, "Player 1", false, false});
     }},
    {"Statistics values only, Player 1's games",
     [] {
       return fnResetStatistics({-1, "Player 1", false, true});
     }},
    {"Statistics values only, every player's Spider",
     [] {
       return fnResetStatistics({18, "", true, false});
     }},
    {"Hi-Scores values only, all players and games", [] { return fnClearScores(-1, "", true, true, "01"); }},
    {"Hi-Scores values only, Player 1's Spider", [] { return fnClearScores(18, "Player 1", false, false, "01"); }},
    {"Hi-Scores values only, Player 1's games", [] { return fnClearScores(-1, "Player 1", false, true, "01"); }},
    {"Log values only, all of it", [] { return fnClearStatLog(); }},
    {"Log values only, the last record kept", [] { return fnShortenStatLog(1); }},
    {"Series values only", [] { return fnClearSeriesScores(); }},
    {"Deleting the player Bob", [] { return fnDeletePlayerStatistics("Bob"); }},
    {"Deleting the custom game", [] { return fnClearCustomGameStatistics(8000); }},
};

// Whether clearing `other` reads `file`: with `file` unknown, `other` is not cleared either.
bool readAlongWith(const std::string& file, const std::string& other) {
  // The pairs work one way only: an unreadable kStatFile excuses kWebValuesFile from being
  // cleared, but not the reverse.
  if (file == kStatFile) return other == kWebValuesFile;
  if (file == kHiScoreFile) return other == kOverallFile;
  return file == kStatLogFile && other.starts_with("Stat_prg_");
}

void PrintTo(const TClear& clear, std::ostream* out) { *out << clear.name; }

class ClearUnreachedTest : public StatsTest, public testing::WithParamInterface<TClear> {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    // Carol has not played: she has no files to clear.
    writeThreePlayers();
    std::string store = "[R-0301]\r\n8000" + fnPadRightStr("My Spider", 50) + "0018\r\n";
    for (int line = 0; line < 29; ++line) store += "\r\n";
    folder.write("GAM_CUST.DAT", store);
    // Both players have Spider and custom games, and Player 1 has FreeCell too, so a clear limited
    // to one player or one game finds values to take out and others to leave.
    choose("Bob", 18, "Spider");
    finish(true, 800);
    choose("Bob", 8000, "My Spider");
    finish(false, -50);
    choose("Player 1", 8000, "My Spider");
    finish(true, 700);
    choose("Player 1", 2, "FreeCell");
    finish(true, 300);
    choose("Player 1", 18, "Spider");
    finish(true, 600);
    for (const auto& entry : fs::directory_iterator(folder.folder()))
      base[entry.path().filename().string()] = folder.read(entry.path().filename().string());
  }

  void restore() {
    // Everything goes, since a damaged run can leave links and extra folders that rewriting the
    // saved files would not remove. The failure flag is not stored in the folder and is reset
    // separately.
    for (const auto& entry : fs::directory_iterator(folder.folder())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : base) folder.write(name, bytes);
    fnSetStatFailureSaid(false);
  }

  std::map<std::string, std::string> base;
};

TEST_P(ClearUnreachedTest, WhatAFileThatCannotBeReadHoldsStaysAndIsToldAndTheRestIsCleared) {
  const TClear& clear = GetParam();
  restore();
  const auto before = statistics();
  ASSERT_TRUE(clear.run().complete()) << clear.name;
  const auto cleared = statistics();
  // Taken from the undamaged run: a file that is absent, or that the clear leaves byte for byte
  // the same, is skipped.
  for (const char* file : kFiles) {
    // A file the clear leaves as it is has nothing to tell.
    if (!before.contains(file) || (cleared.contains(file) && cleared.at(file) == before.at(file))) continue;
    for (const TDamage& damage : kDamages) {
      SCOPED_TRACE(testing::Message() << clear.name << "; " << file << " " << damage.name);
      restore();
      damage.begin(folder, file);
      const TClearReport report = clear.run();
      // Asked while the file is still out of reach, so a deletion that could not finish has to
      // hand back its code here. The files are read only after the damage has ended, when their
      // real bytes can be seen again.
      const std::vector<int> keptCodes = fnEraseKeptCustomGameStatistics();
      damage.end(folder, file);
      const auto after = statistics();

      const bool kept = after.contains(file) && after.at(file) == before.at(file);
      const bool told = report.files() == std::vector<std::string>{folder / file};
      // Checked in both directions: a file that kept its values must be told, and one that was
      // changed must not be.
      EXPECT_EQ(told, kept) << (kept ? "kept and not told" : "told and cleared");
      EXPECT_TRUE(told || report.complete()) << "another file told: " << report.files().front();
      const std::string message = fnClearFailureMessage(report);
      if (told) {
        EXPECT_NE(message.find("could not be cleared: the file " + folder / file), std::string::npos);
      }
      // "Everything else has been cleared" when something else was.
      const auto held = [](const std::map<std::string, std::string>& files, const std::string& name) {
        return files.contains(name) ? files.at(name) : "(gone)";
      };
      // Needs another file that the clear changes and that did reach its cleared state in this
      // run. A missing file counts as "(gone)", so a deletion is a change too. When the clear
      // touches only the damaged file, the sentence must not appear.
      const bool others = std::ranges::any_of(kFiles, [&](const std::string& name) {
        return name != file && held(cleared, name) != held(before, name) && held(after, name) == held(cleared, name);
      });
      EXPECT_EQ(message.find("Everything else has been cleared.") != std::string::npos, told && others) << message;
      for (const auto& [name, bytes] : cleared) {
        if (name == file || name == "Cfg.dat" || readAlongWith(file, name)) continue;
        EXPECT_EQ(held(after, name), bytes) << name << " is not cleared";
      }

      // A deleted game's values that stay keep its code from new games
      // until the file is back and they are erased.
      const bool deletesGame = clear.name == kClears[std::size(kClears) - 1].name;
      EXPECT_EQ(keptCodes, told && deletesGame ? std::vector<int>{8000} : std::vector<int>{});
      if (!keptCodes.empty()) {
        // This call does the erasing that was held up, now that the file is back; the comparison
        // after it depends on that and expects the same files as the undamaged run left.
        EXPECT_EQ(fnEraseKeptCustomGameStatistics(), std::vector<int>{});
        EXPECT_EQ(statistics(), cleared) << "the values are erased now";
      }
    }
  }
}

// The clears' names hold spaces, commas and apostrophes, which GoogleTest does not accept in a
// test name, so they are converted first.
INSTANTIATE_TEST_SUITE_P(Clears, ClearUnreachedTest, testing::ValuesIn(kClears),
                         [](const testing::TestParamInfo<TClear>& info) { return fnTestNameOf(info.param.name); });

}  // namespace
