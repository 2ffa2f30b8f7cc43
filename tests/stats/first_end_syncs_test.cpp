// The first game's end in a data folder with no statistics files makes them,
// and they reach the disk as every later end's writes do: after the journal,
// each synced once with the game's changes.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>
#include <vector>

#include "core/durable_files.h"
#include "stats/game_end_journal.h"
#include "stats/game_stats.h"
#include "stats/web_values.h"
#include "stats_fixture.h"
#include "support/change_kill.h"

namespace fs = std::filesystem;

namespace {

// The name of the file a descriptor is open on.
std::string nameOf(int fd) {
  std::error_code error;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename().string();
}

class FirstEndSyncsTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    folder.write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\n[Preference]\r\nUserDefault=Player 1\r\n");
    fnOnEachSync([this](int fd) { synced.push_back(nameOf(fd)); });
    // What was synced when the journal was on the disk, before the first
    // writer ran.
    GameEndStep = [this](int writer) {
      if (writer == gwNone) atTheJournal = synced;
    };
  }
  void TearDown() override {
    fnOnEachSync(nullptr);
    GameEndStep = nullptr;
    StatsTest::TearDown();
  }

  // The file itself, not a new version of it that waits to be moved there.
  std::string onTheDisk(const std::string& name) const {
    std::ifstream file(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  int count(const std::string& name, const std::vector<std::string>& in) const {
    return static_cast<int>(std::ranges::count(in, name));
  }

  std::vector<std::string> synced;
  std::vector<std::string> atTheJournal;
};

TEST_F(FirstEndSyncsTest, TheFilesItMakesAreSyncedOnceAfterTheJournal) {
  const std::vector<std::string> made = {"Stat.dat", "Stat_scr.dat", "Series_scr.dat", "STAT_GLO.DAT",
                                         "Stat_prg_Player 1.dat"};
  for (const std::string& name : made) ASSERT_FALSE(fs::exists(folder / name)) << name;
  {
    const TSyncBatch syncs;
    finish(false);
  }
  fnWaitForSyncs();

  ASSERT_FALSE(atTheJournal.empty());
  EXPECT_TRUE(std::ranges::any_of(atTheJournal, [](const std::string& name) {
    return name.starts_with(std::string(".") + kGameEndJournal + ".");
  })) << "the journal's contents";
  for (const std::string& name : made) {
    EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_EQ(count(name, atTheJournal), 0) << name << " before the journal";
    EXPECT_EQ(count(name, synced), 1) << name;
  }
  // The game's own changes, the first values of the player among them,
  // are written in place: nothing is replaced, nothing synced twice.
  for (const char* name : {"Stat_log.dat", "Stat_uni.dat"}) {
    EXPECT_EQ(count(name, atTheJournal), 0) << name;
    EXPECT_EQ(count(name, synced), 1) << name;
  }
  for (const std::string& name : synced) EXPECT_FALSE(name.starts_with("rpl")) << name;
  EXPECT_FALSE(fs::exists(folder / kGameEndJournal));
  EXPECT_EQ(fnReadGameStats(nullptr, fnStrToIntDef(fnReadCfgField(m_GameCode), 0), "Player 1").record.lost, 1);
}

}  // namespace

// A player's first end of a game puts the game's values into the player's
// section of the web values by a new version of the file, which the game's
// batch moves into place with its other files: read back before, and, lost
// before it is moved, written by the next start from the journal kept.
TEST_F(FirstEndSyncsTest, ANewVersionLostBeforeItsMoveLeavesTheGameToTheNextStart) {
  {
    const TSyncBatch syncs;
    finish(false);
  }
  fnWaitForSyncs();
  constexpr int kFreeCell = 2;
  choose("Player 1", kFreeCell, "FreeCell");
  const std::string before = onTheDisk("Stat_uni.dat");
  bool readBeforeMoved = false;
  GameEndStep = [&](int writer) {
    if (writer != gwWebValues) return;
    readBeforeMoved = fnReadInternetGameValues(kFreeCell, "Player 1").lost == 1 && onTheDisk("Stat_uni.dat") == before;
    for (const auto& entry : fs::directory_iterator(folder.folder()))
      if (entry.path().filename().string().starts_with("rpl")) fs::remove(entry.path());
  };
  {
    const TSyncBatch syncs;
    finish(false);
  }
  fnWaitForSyncs();
  GameEndStep = nullptr;
  EXPECT_TRUE(readBeforeMoved);
  EXPECT_EQ(onTheDisk("Stat_uni.dat"), before);
  ASSERT_TRUE(fs::exists(folder / kGameEndJournal));
  fnFinishGameEnd();
  EXPECT_EQ(fnReadInternetGameValues(kFreeCell, "Player 1").lost, 1);
  EXPECT_EQ(fnReadInternetGameValues(18, "Player 1").lost, 1);
  EXPECT_FALSE(fs::exists(folder / kGameEndJournal));
}
