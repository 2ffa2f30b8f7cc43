// A new deal that ends the game in progress syncs each file the end of the
// game changed once, and the data folder no more than its journal needs; the
// window's thread syncs the journal alone, whatever leads to the deal.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/durable_files.h"
#include "end_game_steps.h"
#include "engine/board/main_game.h"
#include "shell/players/multi_player_windows.h"
#include "stats/hi_scores.h"
#include "stats/multi_player.h"
#include "stats/overall_score.h"
#include "stats/stat_files.h"
#include "stats/web_values.h"
#include "player_steps.h"
#include "program_fixture.h"
#include "render/table_widget.h"
#include "support/change_kill.h"

namespace {

std::string pathOf(int fd) {
  char path[4096];
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "?";
}

using TFileIdentity = std::pair<dev_t, ino_t>;

TFileIdentity identityOf(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? TFileIdentity{st.st_dev, st.st_ino} : TFileIdentity{};
}

TFileIdentity identityOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? TFileIdentity{st.st_dev, st.st_ino} : TFileIdentity{};
}

class GameEndSyncs : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    QApplication::setApplicationName(build::kProductName);
  }
  void TearDown() override {
    fnWaitForSyncs();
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
      const std::string name = pathOf(fd);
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

// What the player does, and the syncs of it counted on the window's thread
// from the player's click or key until the window waits for the next one.
class WindowThreadSyncs;

struct TWindowSyncsRow {
  const char* name;
  std::function<void(WindowThreadSyncs&)> play;
  // Files the action writes, each synced by the worker.
  std::vector<const char*> written;
  // Files the action replaces whole, each once however many of their values
  // it changes.
  std::vector<const char*> replacedOnce = {"Cfg.dat"};
};

void PrintTo(const TWindowSyncsRow& row, std::ostream* out) { *out << row.name; }

class WindowThreadSyncs : public GameEndSyncs, public ::testing::WithParamInterface<TWindowSyncsRow> {
 public:
  using GameEndSyncs::endAGame;
  void countFromNow() {
    fnWaitForSyncs();
    const auto windowThread = std::this_thread::get_id();
    fnOnEachSync([this, windowThread](int fd) {
      const std::string name = pathOf(fd);
      const TFileIdentity file = identityOf(fd);
      const std::lock_guard lock(mutex_);
      ++synced[name];
      syncedFiles.insert(file);
      if (std::this_thread::get_id() == windowThread && counting) ++syncedByWindowInAll[name];
    });
  }
  // The files synced, as they are now where they were moved into place.
  std::set<TFileIdentity> syncedFiles;
  void stopCounting() {
    QTest::qWait(50);
    {
      const std::lock_guard lock(mutex_);
      counting = false;
    }
    fnWaitForSyncs();
    fnOnEachSync(nullptr);
  }
  // A move, and the game ends with New game.
  void endWithANewDeal() {
    const TFlightsNotWaited flights;
    QTest::keyClick(&window(), Qt::Key_Space);
    QApplication::processEvents();
    countFromNow();
    command("mnuNew").trigger();
  }
};

const TWindowSyncsRow kWindowSyncsRows[] = {
    {"TheChoosersOkAtTheFirstStart",
     [](WindowThreadSyncs& t) {
       t.startProgram({[&t](QWidget* box) {
         t.countFromNow();
         ProgramFixture::pressOk(box);
       }});
     },
     {"Cfg.dat"}},
    {"TheChoosersOkForAnotherGameAfterAQuit",
     [](WindowThreadSyncs& t) {
       ASSERT_NO_FATAL_FAILURE(t.startProgram());
       t.answerNext({ProgramFixture::later([&t](QWidget* box) {
         auto* chooser = expectBox<TfrmOpenGame>(box);
         if (!chooser) return;
         t.countFromNow();
         chooseGame(*chooser, "Klondike");
       })});
       {
         const TFlightsNotWaited flights;
         t.command("mnuQuitGame").trigger();
         EXPECT_TRUE(
             QTest::qWaitFor([] { return storedGame() == kKlondike && fnGetStateFlag(sfGameInProgress); }, 5000));
       }
     },
     {"Cfg.dat"}},
    {"TheFirstEndInANewDataFolder",
     [](WindowThreadSyncs& t) {
       ASSERT_NO_FATAL_FAILURE(t.startProgram());
       t.endWithANewDeal();
     },
     {"Stat.dat", "Stat_scr.dat", "Series_scr.dat", "STAT_GLO.DAT", "Stat_log.dat", "Stat_uni.dat",
      "Stat_prg_Player 1.dat", "Cfg.dat"}},
    {"ALaterEnd",
     [](WindowThreadSyncs& t) {
       ASSERT_NO_FATAL_FAILURE(t.startProgram());
       t.endAGame();
       fnWaitForSyncs();
       t.endWithANewDeal();
     },
     {"Stat.dat", "Stat_log.dat", "Stat_uni.dat", "Stat_prg_Player 1.dat", "Cfg.dat"}},
    // The new player's progression is drawn from the log the first player's
    // game left.
    {"ANewPlayersFirstEndWithALog",
     [](WindowThreadSyncs& t) {
       ASSERT_NO_FATAL_FAILURE(t.startProgram());
       t.endAGame();
       fnWaitForSyncs();
       ASSERT_TRUE(fnCfgWriteString("Users", "User002", "Ann"));
       t.answerNext({ProgramFixture::later([](QWidget* box) {
         auto* chooser = expectBox<TfrmOpenGame>(box);
         if (!chooser) return;
         chooser->cboPlayers->setCurrentIndex(chooser->cboPlayers->findText("Ann"));
         chooseGame(*chooser, "Klondike");
       })});
       {
         const TFlightsNotWaited flights;
         t.command("mnuQuitGame").trigger();
         ASSERT_TRUE(
             QTest::qWaitFor([] { return fnCurrentPlayer() == "Ann" && fnGetStateFlag(sfGameInProgress); }, 5000));
       }
       fnWaitForSyncs();
       ASSERT_FALSE(std::filesystem::exists(t.dataFolder() + "Stat_prg_Ann.dat"));
       t.endWithANewDeal();
     },
     {"Stat.dat", "Stat_log.dat", "Stat_uni.dat", "Stat_prg_Ann.dat", "Cfg.dat"}},
    // The player's section of the web values is there, without the game's
    // values: the end adds them to it.
    {"APlayersFirstEndOfAGame",
     [](WindowThreadSyncs& t) {
       ASSERT_NO_FATAL_FAILURE(t.startProgram());
       t.endAGame();
       fnWaitForSyncs();
       t.answerNext({ProgramFixture::later([](QWidget* box) {
         if (auto* chooser = expectBox<TfrmOpenGame>(box)) chooseGame(*chooser, "Klondike");
       })});
       {
         const TFlightsNotWaited flights;
         t.command("mnuQuitGame").trigger();
         ASSERT_TRUE(
             QTest::qWaitFor([] { return storedGame() == kKlondike && fnGetStateFlag(sfGameInProgress); }, 5000));
       }
       fnWaitForSyncs();
       const long long before = fnReadInternetGameValues(kSpider, "Player 1").lost;
       ASSERT_GT(before, 0);
       ASSERT_EQ(fnReadInternetGameValues(kKlondike, "Player 1").lost, 0);
       t.endWithANewDeal();
       EXPECT_EQ(fnReadInternetGameValues(kKlondike, "Player 1").lost, 1);
       EXPECT_EQ(fnReadInternetGameValues(kSpider, "Player 1").lost, before);
     },
     {"Stat.dat", "Stat_log.dat", "Stat_uni.dat", "Stat_scr.dat", "Stat_prg_Player 1.dat", "Cfg.dat"}},
    // The game's table and the player's overall values are there from a
    // first win; a faster one takes the place of its result in both.
    {"AWinThatEntersTheHiScoresAndTheOverallScore",
     [](WindowThreadSyncs& t) {
       ASSERT_NO_FATAL_FAILURE(t.startProgram());
       static std::chrono::steady_clock::time_point now;
       now = std::chrono::steady_clock::now();
       t.window().gameClock().setNow([] { return now; });
       fnCfgWriteInteger("Preference", "Winning_Animations_Time", 1);
       t.answerNext(std::deque<ProgramFixture::TAnswer>(24, ProgramFixture::later(ProgramFixture::cancel)));
       const std::string winningMove = fnPlayScriptLines("ninety-one-win.play").back();
       ASSERT_NO_FATAL_FAILURE(deal(kNinetyOne, "0000000000004"));
       playScript(t, "ninety-one-win.play", 1);
       now += std::chrono::seconds(100);
       t.window().Timer1Timer();
       playLine(t, winningMove);
       ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
       fnWaitForSyncs();
       const TOverallScores before = fnReadOverallScores();
       ASSERT_NO_FATAL_FAILURE(deal(kNinetyOne, "0000000000004"));
       playScript(t, "ninety-one-win.play", 1);
       t.countFromNow();
       playLine(t, winningMove);
       ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 20000));
       const std::string kind = fnReadCfgField(m_ScoreKind);
       const auto rows = fnReadHiScoreRows(true, kNinetyOne, kind.empty() ? "01" : kind);
       EXPECT_EQ(std::ranges::count_if(
                     rows, [](const std::string& row) { return row.find("Player 1") != std::string::npos; }),
                 2);
       ASSERT_EQ(before.players.size(), 1u);
       const TOverallScores after = fnReadOverallScores();
       ASSERT_EQ(after.players.size(), 1u);
       EXPECT_LT(after.players[0].time, before.players[0].time);
     },
     {"Stat.dat", "Stat_log.dat", "Stat_scr.dat", "STAT_GLO.DAT", "Stat_prg_Player 1.dat"},
     {}},
    // The player's totals of the mode change in the settings file, replaced
    // with the game's files, before the next player's deal replaces it again.
    {"AMultiPlayerEnd",
     [](WindowThreadSyncs& t) {
       ASSERT_NO_FATAL_FAILURE(t.startProgram());
       ASSERT_TRUE(fnCfgWriteString("Users", "User002", "Ann"));
       t.answerNext({ProgramFixture::later([](QWidget* box) {
         auto* mode = expectBox<TfrmMultiPlayersMode>(box);
         if (!mode) return;
         mode->cboPlayer[0]->setCurrentText("Player 1");
         mode->cboPlayer[1]->setCurrentText("Ann");
         mode->findChild<QPushButton*>("btnOK")->click();
       })});
       t.command("mnuMultiPlayersStart").trigger();
       ASSERT_GT(MainGame.m_MultiPlayerTurn, 0);
       fnWaitForSyncs();
       const long long played = fnReadPlayerTotals(1).played;
       t.answerNext(std::deque<ProgramFixture::TAnswer>(6, ProgramFixture::later(answerOther)));
       t.endWithANewDeal();
       EXPECT_EQ(fnReadPlayerTotals(1).played, played + 1);
     },
     {"Stat.dat", "Stat_log.dat", "Cfg.dat"},
     {}},
    {"TheStatisticsWindowInAFreshDataFolder",
     [](WindowThreadSyncs& t) {
       ASSERT_NO_FATAL_FAILURE(t.startProgram());
       fnWaitForSyncs();
       t.answerNext({ProgramFixture::later(ProgramFixture::cancel)});
       t.countFromNow();
       t.command("mnuGameStatistics").trigger();
     },
     {"Cfg.dat"}},
};

INSTANTIATE_TEST_SUITE_P(Actions, WindowThreadSyncs, ::testing::ValuesIn(kWindowSyncsRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings and statistics an action writes reach the disk through the
// worker; the window's thread syncs at most a game's journal and its entry,
// before the deal.
TEST_P(WindowThreadSyncs, SyncNothingButAJournalOnTheWindowsThread) {
  ASSERT_NO_FATAL_FAILURE(GetParam().play(*this));
  stopCounting();
  int byWindow = 0;
  for (const auto& [path, count] : syncedByWindowInAll) {
    byWindow += count;
    EXPECT_TRUE(path == folder() || path.find(".Stat_end.jnl.") != std::string::npos) << path;
  }
  EXPECT_LE(byWindow, 2);
  for (const char* name : GetParam().written) {
    // A replaced file is synced under the name of its new contents, or of
    // the temporary file moved into its place.
    int count = synced[dataFolder() + name] + static_cast<int>(syncedFiles.contains(identityOf(dataFolder() + name)));
    for (const auto& [path, times] : synced)
      if (path.starts_with(dataFolder() + "." + name + ".")) count += times;
    EXPECT_GT(count, 0) << name;
  }
}

// Each replace syncs the new content under a name of its own before it is
// moved into place: one such name per replace.
TEST_P(WindowThreadSyncs, ReplaceEachSettingsFileOncePerAction) {
  ASSERT_NO_FATAL_FAILURE(GetParam().play(*this));
  stopCounting();
  for (const char* name : GetParam().replacedOnce) {
    int replaces = 0;
    for (const auto& [path, times] : synced)
      if (path.starts_with(dataFolder() + "." + name + ".")) replaces += times;
    EXPECT_EQ(replaces, 1) << name;
  }
}

}  // namespace
