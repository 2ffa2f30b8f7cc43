// A new deal that ends the game in progress syncs each file the end of the
// game changed once, and the data folder no more than its journal needs.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "core/build_constants.h"
#include "core/durable_files.h"
#include "program_fixture.h"
#include "render/table_widget.h"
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

  // The syncs of one end of a game (the first made the statistics files):
  // how often each path was synced, and which were synced on the window's
  // thread before the new deal was there.
  void syncOneGameEnd() {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    endAGame();
    fnWaitForSyncs();
    const auto windowThread = std::this_thread::get_id();
    fnOnEachSync([this, windowThread](int fd) {
      char path[4096];
      const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
      const std::string name = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "?";
      const std::lock_guard lock(mutex_);
      ++synced[name];
      if (std::this_thread::get_id() == windowThread && !dealt) ++syncedByWindow[name];
      if (std::this_thread::get_id() == windowThread && counting) ++syncedByWindowInAll[name];
    });
    const TFlightsNotWaited flights;
    QTest::keyClick(&window(), Qt::Key_Space);
    QApplication::processEvents();
    // The first paint of the table after the command shows the new deal.
    TPaintWatch watch(*this);
    window().table()->installEventFilter(&watch);
    command("mnuNew").trigger();
    QTest::qWait(50);
    window().table()->removeEventFilter(&watch);
    {
      const std::lock_guard lock(mutex_);
      counting = false;
    }
    fnWaitForSyncs();
    fnOnEachSync(nullptr);
    EXPECT_TRUE(dealt);
  }

  class TPaintWatch : public QObject {
   public:
    explicit TPaintWatch(GameEndSyncs& test) : test_(test) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        const std::lock_guard lock(test_.mutex_);
        test_.dealt = true;
      }
      return QObject::eventFilter(watched, event);
    }

   private:
    GameEndSyncs& test_;
  };

  std::string folder() const { return dataFolder().substr(0, dataFolder().size() - 1); }

  std::mutex mutex_;
  std::map<std::string, int> synced;
  std::map<std::string, int> syncedByWindow;
  // From the command until the deal is on the table and the window waits.
  std::map<std::string, int> syncedByWindowInAll;
  bool counting = true;
  bool dealt = false;
};

TEST_F(GameEndSyncs, EachFileIsSyncedOnceAndTheFolderForTheJournal) {
  ASSERT_NO_FATAL_FAILURE(syncOneGameEnd());
  ASSERT_GT(synced.size(), 3u) << "the log, the statistics, the hi-scores";
  int files = 0;
  for (const auto& [path, count] : synced) {
    if (path == folder()) {
      // After the journal is written, before and after it goes.
      EXPECT_LE(count, 3) << path;
      continue;
    }
    ++files;
    EXPECT_EQ(count, 1) << path;
  }
  EXPECT_LE(files, 9);
}

// The journal is on the disk before the first file of the game changes; the
// files it can redo are synced while the new deal is already on the table.
TEST_F(GameEndSyncs, TheNewDealWaitsForNoSyncTheJournalCovers) {
  ASSERT_NO_FATAL_FAILURE(syncOneGameEnd());
  for (const char* covered : {"Stat_log.dat", "Stat_prg_Player 1.dat", "Stat.dat"}) {
    const std::string path = dataFolder() + covered;
    EXPECT_EQ(synced[path], 1) << path;
    EXPECT_EQ(syncedByWindow[path], 0) << path;
  }
  int byWindow = 0;
  for (const auto& [path, count] : syncedByWindow) byWindow += count;
  EXPECT_LE(byWindow, 2) << "the journal's new file and its folder entry";
  EXPECT_EQ(syncedByWindow[folder()], 1);
}

// The settings the new deal changes (its number, the game among the last
// played) are synced while the player already plays: the window's thread
// makes the journal's syncs alone, before the deal, and none after it.
TEST_F(GameEndSyncs, TheWindowsThreadSyncsNothingButTheJournal) {
  ASSERT_NO_FATAL_FAILURE(syncOneGameEnd());
  int byWindow = 0;
  for (const auto& [path, count] : syncedByWindowInAll) {
    byWindow += count;
    EXPECT_TRUE(path == folder() || path.find(".Stat_end.jnl.") != std::string::npos) << path;
  }
  EXPECT_LE(byWindow, 2);
  int settings = 0;
  for (const auto& [path, count] : synced) settings += path.find("/.Cfg.dat.") != std::string::npos ? count : 0;
  EXPECT_GT(settings, 0) << "the deal's settings are on the disk";
}

}  // namespace
