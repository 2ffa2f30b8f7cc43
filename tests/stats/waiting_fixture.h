#pragma once
// Two listed players, and what keeps a game's results waiting: a file behind
// a link into a folder moved away, its syncs failing.
#include <filesystem>
#include <functional>
#include <string>

#include "stats/game_end_journal.h"
#include "stats_fixture.h"
#include "support/change_kill.h"

// What keeps the results waiting from `begin` on, and what ends it.
struct TWaitFault {
  const char* name;
  std::function<void()> begin;
  std::function<void()> end;
};

class WaitingTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    folder.write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Bob\r\n[Preference]\r\nUserDefault=Player 1\r\n");
  }
  void TearDown() override {
    GameEndStep = nullptr;
    fnFailSyncs(nullptr);
    StatsTest::TearDown();
  }

  // Every file but the list of players gone.
  void clearFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(folder.folder()))
      if (entry.path().filename() != "Cfg.dat") std::filesystem::remove_all(entry.path());
    fnSetStatFailureSaid(false);
  }

  // The file kept in a folder of its own behind a link, the folder then away;
  // folderBack() brings it back.
  void linkAway(const std::string& name) {
    std::filesystem::create_directory(folder / "away");
    std::filesystem::rename(folder / name, folder / ("away/" + name));
    std::filesystem::create_symlink("away/" + name, folder / name);
    std::filesystem::rename(folder / "away", folder / "gone");
  }
  void folderBack() { std::filesystem::rename(folder / "gone", folder / "away"); }

  // Every sync of the named file fails from now on.
  static void failSyncsOf(const std::string& name) {
    fnFailSyncs([name](int fd) {
      std::error_code error;
      return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename() == name;
    });
  }
};
