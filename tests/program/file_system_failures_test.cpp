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
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data_folder.h"
#include "core/line_file.h"
#include "noting_program_fixture.h"
#include "stats/game_end_journal.h"
#include "stats/game_stats.h"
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
  // The file is written but its sync fails (the damage then does nothing):
  // a start that reads the file finishes the game.
  bool syncFails = false;
};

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
    {"the progression file in a folder that cannot be read", kProgression,
     [](const std::string& folder) {
       fs::create_directory(folder + "locked");
       fs::permissions(folder + "locked", fs::perms::none);
       fs::create_symlink("locked/progression.dat", folder + kProgression);
     },
     true},
    {"the game statistics file replaced by a folder", kStatFile,
     [](const std::string& folder) {
       fs::remove(folder + kStatFile);
       fs::create_directory(folder + kStatFile);
       fs::create_directory(folder + std::string(kStatFile) + "/inside");
     }},
    {"the sync of the log failing", kStatLogFile, [](const std::string&) {}, false, true},
};

class FileSystemFailures : public NotingProgramFixture {
 protected:
  void startAgain() {
    program_.reset();
    said.clear();
    ASSERT_NO_FATAL_FAILURE(startProgram(answerAll()));
    fnSetDataFolder(dataFolder());
  }

  // How many times the log, Stat.dat and the progression file count the game.
  std::vector<long long> gamesCounted() const {
    std::vector<std::string> lines;
    fnReadLineFile(dataFolder() + kStatLogFile, lines);
    long long logged = 0;
    TStatLogLine game;
    for (const std::string& line : lines) logged += fnParseStatLogLine(line, game);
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
      fs::permissions(folder + "locked", fs::perms::owner_all, error);
      fs::remove_all(folder + failure.file, error);
    }
    ASSERT_NO_FATAL_FAILURE(startAgain());
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_NE(entry.path().filename().string().rfind(kGameEndJournal, 0), 0u) << entry.path() << " is left";
    EXPECT_EQ(gamesCounted(), (std::vector<long long>{2, 2, 2})) << "log, Stat.dat, progression";
    program_.reset();
  }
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
