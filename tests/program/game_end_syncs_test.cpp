// A new deal that ends the game in progress syncs each file the end of the
// game changed once, and the data folder no more than its journal needs.
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <map>
#include <string>

#include "core/build_constants.h"
#include "program_fixture.h"
#include "support/change_kill.h"

namespace {

class GameEndSyncs : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    QApplication::setApplicationName(build::kProductName);
  }
  void TearDown() override {
    fnOnEachSync(nullptr);
    ProgramFixture::TearDown();
  }

  // A move, then New game.
  void endAGame() {
    const TFlightsNotWaited flights;
    QTest::keyClick(&window(), Qt::Key_Space);
    command("mnuNew").trigger();
    QTest::qWait(50);
  }
};

TEST_F(GameEndSyncs, EachFileIsSyncedOnceAndTheFolderForTheJournal) {
  ASSERT_NO_FATAL_FAILURE(startProgram());
  // The first end of a game makes the statistics files.
  endAGame();
  std::map<std::string, int> synced;
  fnOnEachSync([&synced](int fd) {
    char path[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    ++synced[length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "?"];
  });
  endAGame();
  fnOnEachSync(nullptr);
  const std::string folder = dataFolder().substr(0, dataFolder().size() - 1);
  ASSERT_GT(synced.size(), 3u) << "the log, the statistics, the hi-scores";
  int files = 0;
  for (const auto& [path, count] : synced) {
    if (path == folder) {
      // After the journal is written, before and after it goes.
      EXPECT_LE(count, 3) << path;
      continue;
    }
    ++files;
    EXPECT_EQ(count, 1) << path;
  }
  EXPECT_LE(files, 9);
}

}  // namespace
