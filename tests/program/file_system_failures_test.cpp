// The file system refuses a file of the player's while a game ends: the
// program goes on and says so once, the game's results wait in the
// end-of-game journal, through a start that still cannot write them, and are
// written at the first start that can.
#include <linux/capability.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/durable_files.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "noting_program_fixture.h"
#include "shell/main_window/current_game.h"
#include "shell/saved/saved_game_commands.h"
#include "stats/game_end_journal.h"
#include "stats/game_end_journal_file.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "support/change_kill.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgression = "Stat_prg_Player 1.dat";

// Root reads and enters every folder: while it lives, this thread (the
// program's) is held to the folders' permissions as any player is.
class TFolderPermissionsHeld {
 public:
  TFolderPermissionsHeld() {
    if (::geteuid() != 0 || !get(caps_)) return;
    __user_cap_data_struct held[2] = {caps_[0], caps_[1]};
    held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    changed_ = set(held);
  }
  ~TFolderPermissionsHeld() {
    if (changed_) set(caps_);
  }
  TFolderPermissionsHeld(const TFolderPermissionsHeld&) = delete;
  TFolderPermissionsHeld& operator=(const TFolderPermissionsHeld&) = delete;

 private:
  static bool get(__user_cap_data_struct* data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
  }
  static bool set(__user_cap_data_struct* data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
  }
  __user_cap_data_struct caps_[2]{};
  bool changed_ = false;
};

struct TFailure {
  const char* name;
  // The file damaged, and how (the data folder given with "/").
  const char* file;
  std::function<void(const std::string& folder)> damage;
  // The player's files as the file system lets the program see them.
  bool permissionsHeld = false;
  // How the player mends it; without one the damaged file is removed.
  std::function<void(const std::string& folder)> repair;
  // What else the files hold once the games are written.
  std::function<void(const std::string& folder)> check;
  // The file is written but its sync fails (the damage then does nothing):
  // a start that reads the file finishes the game.
  bool syncFails = false;
};

// A game of another player, older than the test's games.
TStatLogLine olderGame() {
  return {.date = "20040315",
          .timeOfDay = "10:20:30",
          .seconds = 95,
          .gameCode = 18,
          .gameName = "Spider",
          .player = "Player 2",
          .won = true,
          .score = "208",
          .dealNumber = "1234567"};
}

void lockFolder(const std::string& folder) {
  fs::create_directory(folder + "locked");
  fs::permissions(folder + "locked", fs::perms::none);
  fs::create_symlink("locked/progression.dat", folder + kProgression);
}

// The older game first in the log, and counted once in Stat.dat.
void olderGameFirst(const std::string& folder) {
  std::vector<std::string> lines;
  fnReadLineFile(folder + kStatLogFile, lines);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], fnFormatStatLogLine(olderGame()));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), lines[0]), 1);
}

// The name of the file a descriptor is open on.
std::string nameOf(int fd) {
  std::error_code error;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename().string();
}

const TFailure kFailures[] = {
    {"the progression file a link to itself", kProgression,
     [](const std::string& folder) { fs::create_symlink(kProgression, folder + kProgression); }},
    {"the progression file a link to a name too long", kProgression,
     [](const std::string& folder) { fs::create_symlink(std::string(300, 'n'), folder + kProgression); }},
    {"the progression file in a folder that cannot be read", kProgression, lockFolder, true},
    // The link stays: the start that writes the games finds the file there.
    {"the progression file a link into a missing folder", kProgression,
     [](const std::string& folder) { fs::create_symlink("sub/progression.dat", folder + kProgression); }, false,
     [](const std::string& folder) { fs::create_directory(folder + "sub"); }},
    {"the progression file a link into a folder that cannot be read, made readable", kProgression, lockFolder, true,
     [](const std::string& folder) { fs::permissions(folder + "locked", fs::perms::owner_all); }},
    // The game's journal cannot tell the log's size; the log comes back
    // with a line of its own.
    {"the log replaced by a folder", kStatLogFile,
     [](const std::string& folder) { fs::create_directory(folder + kStatLogFile); }, false,
     [](const std::string& folder) {
       fs::remove(folder + kStatLogFile);
       fnWriteLineFileAtomic(folder + kStatLogFile, {fnFormatStatLogLine(olderGame())});
     },
     olderGameFirst},
    // An older game waits under a high number: the test's games wait after it.
    {"a game waiting as the journal numbered 999", kStatFile,
     [](const std::string& folder) {
       for (const char* name : {kStatFile, kStatLogFile}) {
         fs::remove(folder + name);
         fs::create_directory(folder + name);
       }
       // Before the game, an empty hi-score table.
       fnWriteGameEndJournal(
           folder + kGameEndJournal + ".waiting-999",
           {"0", "?", "0", kZeroStatRecord, "0 0", "00000000", "-", fnFormatStatLogLine(olderGame())});
     },
     false,
     [](const std::string& folder) {
       for (const char* name : {kStatFile, kStatLogFile}) fs::remove(folder + name);
     },
     olderGameFirst},
    {"the game statistics file replaced by a folder", kStatFile,
     [](const std::string& folder) {
       fs::remove(folder + kStatFile);
       fs::create_directory(folder + kStatFile);
       fs::create_directory(folder + std::string(kStatFile) + "/inside");
     }},
    {"the sync of the log failing", kStatLogFile, [](const std::string&) {}, false, {}, {}, true},
};

class FileSystemFailures : public NotingProgramFixture {
 protected:
  void startAgain() {
    program_.reset();
    said.clear();
    ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
    fnSetDataFolder(dataFolder());
  }

  // How many times the log, Stat.dat and the progression file count the
  // games of Player 1.
  std::vector<long long> gamesCounted() const {
    std::vector<std::string> lines;
    fnReadLineFile(dataFolder() + kStatLogFile, lines);
    long long logged = 0;
    TStatLogLine game;
    for (const std::string& line : lines) {
      TStatLogLine read;
      if (!fnParseStatLogLine(line, read) || read.player != "Player 1") continue;
      game = read;
      ++logged;
    }
    std::error_code error;
    const auto progression = fs::file_size(dataFolder() + kProgression, error);
    const TGameStats stats = fnReadGameStats(nullptr, game.gameCode, "Player 1");
    return {logged, stats.record.won + stats.record.lost, error ? 0 : static_cast<long long>(progression / 4)};
  }
};

TEST_F(FileSystemFailures, TheProgramGoesOnSaysSoOnceAndWritesTheGameAtTheFirstStartThatCan) {
  for (const TFailure& failure : kFailures) {
    SCOPED_TRACE(failure.name);
    std::error_code error;
    fs::remove_all(home / "data", error);
    said.clear();
    ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
    ASSERT_TRUE(said.empty()) << said.front();
    const std::string folder = dataFolder();
    failure.damage(folder);
    const std::string failing = failure.file;
    fnWaitForSyncs();
    if (failure.syncFails) fnFailSyncs([failing](int fd) { return nameOf(fd) == failing; });
    // Two games end in the run: the second keeps the first one's results.
    {
      std::optional<TFolderPermissionsHeld> held;
      if (failure.permissionsHeld) held.emplace();
      endAGame();
      endAGame();
    }
    EXPECT_TRUE(fnGetStateFlag(sfGameInProgress)) << "no new deal";
    EXPECT_EQ(said.size(), 1u) << (said.empty() ? "nothing said" : said.back());
    EXPECT_TRUE(fs::exists(folder + kGameEndJournal));

    if (failure.syncFails) {
      program_.reset();
      fnFailSyncs(nullptr);
    } else {
      // Still damaged: the next start cannot write the game either, and it waits.
      {
        std::optional<TFolderPermissionsHeld> held;
        if (failure.permissionsHeld) held.emplace();
        ASSERT_NO_FATAL_FAILURE(startAgain());
      }
      EXPECT_TRUE(fs::exists(folder + kGameEndJournal));
      if (failure.repair) {
        failure.repair(folder);
      } else {
        fs::permissions(folder + "locked", fs::perms::owner_all, error);
        fs::remove_all(folder + failure.file, error);
      }
    }
    ASSERT_NO_FATAL_FAILURE(startAgain());
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_NE(entry.path().filename().string().rfind(kGameEndJournal, 0), 0u) << entry.path() << " is left";
    EXPECT_EQ(gamesCounted(), (std::vector<long long>{2, 2, 2})) << "log, Stat.dat, progression";
    if (failure.check) failure.check(folder);
    program_.reset();
    fs::permissions(folder + "locked", fs::perms::owner_all, error);
  }
}

// A held game of a scoring kind the program does not know (a damaged file,
// one from elsewhere) is refused as damaged: the game's hi-score rows stay,
// and the next game is recorded under the kind the program plays.
TEST_F(FileSystemFailures, AHeldGameOfAnUnknownScoringKindIsRefusedAndTheHiScoresStay) {
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  const std::string folder = dataFolder();
  endAGame();
  const int code = fnStrToIntDef(fnReadCfgField(m_GameCode), -1);
  const std::vector<std::string> rows = fnReadHiScoreRows(true, code, "01");
  ASSERT_FALSE(fnIsEmptyHiScoreRow(rows[0]));
  std::string held;
  fnHeldGameFileName(held);
  std::string reason;
  ASSERT_TRUE(fnSaveHeldGame(held, reason)) << reason;
  fnSetStateFlag(sfGameInProgress, false);
  program_.reset();
  std::vector<std::string> lines;
  ASSERT_TRUE(fnReadLineFile(held, lines));
  lines[0].replace(81, 2, "02");
  ASSERT_TRUE(fnWriteLineFileAtomic(held, lines));

  said.clear();
  ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
  fnSetDataFolder(folder);
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said.front().find("scoring kind \"02\" is not one"), std::string::npos) << said.front();
  endAGame();
  endAGame();
  const std::vector<std::string> after = fnReadHiScoreRows(true, code, "01");
  for (std::size_t row = 0; row + 2 < rows.size(); ++row)
    EXPECT_NE(std::find(after.begin(), after.end(), rows[row]), after.end()) << "row " << row + 1 << " is gone";
  std::string table;
  ASSERT_TRUE(fnReadFileBytes(folder + "Stat_scr.dat", table));
  EXPECT_EQ(table.find("\n02-"), std::string::npos);
  ASSERT_TRUE(fnReadLineFile(folder + kStatLogFile, lines));
  TStatLogLine last;
  ASSERT_TRUE(fnParseStatLogLine(lines.back(), last));
  EXPECT_EQ(last.scoreKind, "01");
  program_.reset();
}

// Started with no HOME, the program finds the player's home folder as a
// login does, and not at the root.
TEST_F(FileSystemFailures, WithoutHomeTheHomeFolderComesFromThePasswordDatabase) {
  const char* before = std::getenv("HOME");
  const std::string saved = before ? before : "";
  ::unsetenv("HOME");
  ASSERT_NO_FATAL_FAILURE(startProgram());
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(QDir::homePath().toStdString(), fs::path(user->pw_dir).lexically_normal().string());
  EXPECT_EQ(DataFolder, dataFolder());
  program_.reset();
  if (before) ::setenv("HOME", saved.c_str(), 1);
}

}  // namespace
