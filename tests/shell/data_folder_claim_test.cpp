#include "shell/data_folder_claim.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QSysInfo>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "core/file_utils.h"
#include "shell/main_window/first_activation.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "support/small_disk.h"

namespace {

std::string programFolder() { return std::string(std::getenv("CORVANTA_PROGRAM_DIR")) + "/"; }

using TFolderState = std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>>;

// Every file of a folder with its bytes and its time of change.
TFolderState folderState(const TTempFolder& folder) {
  TFolderState files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.folder())) {
    const std::string name = entry.path().filename().string();
    files[name] = {folder.read(name), entry.last_write_time()};
  }
  return files;
}

class DataFolderClaimTest : public ShellFixture {
 protected:
  void TearDown() override {
    fnReleaseDataFolder();
    ShellFixture::TearDown();
  }

  // What the program does up to the first activation, once it holds the folder.
  void startAsTheProgramDoes() {
    fnLoadStartupSettingsFrom(programFolder());
    fnAppActivate();
  }
};

TEST_F(DataFolderClaimTest, ASecondCopyEndsUntouchedAndAFirstClearsWhatACrashLeft) {
  for (const bool held : {false, true})
    for (const bool series : {false, true})
      for (const bool otherCopy : {false, true}) {
        SCOPED_TRACE(testing::Message() << "held " << held << ", series " << series << ", other copy " << otherCopy);
        TTempFolder folder;
        DataFolder = folder.folder();
        folder.write("Cfg.dat", "[Preference]\r\nGame=2\r\nGame_Name=FreeCell\r\nUserDefault=Ann\r\n");
        if (held) folder.write("Stat_e01.dat", "held game");
        if (series) folder.write("Series_e01.dat", "running series");
        // Temporary files a crash left, or the other copy is writing now.
        const std::string leftovers[] = {
            *fnMakeTempFileNameExt(folder.folder(), ".new-", "tmp"),
            *fnMakeTempFileNameExt(folder.folder(), ".old-", "tmp"),
            folder.write(".Stat.dat.09AF3C2B.tmp", "half a rewrite"),
            folder.write("rplx7Qa2Z", "half a section rewrite"),
        };
        // The player's own files that only look alike.
        const char* keep[] = {"rpl.dat",      "rpl12.dat", ".hidden.tmp", "notes.tmp", "Stat_prg_rplayer.dat",
                              ".new-file.tmp"};
        for (const char* name : keep) folder.write(name, "mine");
        QLockFile first(QString::fromStdString(folder / kDataFolderLockFile));
        if (otherCopy) {
          ASSERT_TRUE(first.tryLock(0));
        }
        int loads = 0;
        LaterWindows.loadHeldGame = [&](const std::string&, std::string&) { return ++loads > 0; };
        LaterWindows.runGameChooser = [] { return TChosenGame{}; };
        messages.shown.clear();
        const TFolderState before = folderState(folder);

        const bool claimed = fnClaimDataFolder();
        EXPECT_EQ(claimed, !otherCopy);
        if (claimed) startAsTheProgramDoes();

        if (otherCopy) {
          ASSERT_EQ(messages.shown.size(), 1u);
          EXPECT_EQ(messages.shown[0].rfind(kAlreadyRunningMessage, 0), 0u) << messages.shown[0];
          EXPECT_NE(messages.shown[0].find(folder.folder()), std::string::npos) << messages.shown[0];
          EXPECT_EQ(folderState(folder), before);
          EXPECT_EQ(loads, 0);
          for (const std::string& leftover : leftovers) EXPECT_TRUE(std::filesystem::exists(leftover));
        } else {
          EXPECT_EQ(loads, held ? 1 : 0);
          // A series without its held game is one this copy left behind.
          EXPECT_EQ(std::filesystem::exists(folder / "Series_e01.dat"), held && series);
          EXPECT_TRUE(std::filesystem::exists(folder / kDataFolderLockFile));
          for (const std::string& leftover : leftovers) EXPECT_FALSE(std::filesystem::exists(leftover)) << leftover;
        }
        for (const char* name : keep) EXPECT_EQ(folder.read(name), "mine") << name;
        fnReleaseDataFolder();
        fnSetStateFlag(sfGameInProgress, false);
        StateFlags.fill(false);
      }
}

TEST_F(DataFolderClaimTest, ALockLeftByACrashedCopyIsTakenOver) {
  // A copy that ended without letting go: its lock names a process that is gone.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  data.write(kDataFolderLockFile,
             std::to_string(gone) + "\ncorvanta\n" + QSysInfo::machineHostName().toStdString() + "\n");
  EXPECT_TRUE(fnClaimDataFolder());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(data.read(kDataFolderLockFile).rfind(std::to_string(::getpid()) + "\n", 0), 0u);

  // Held for the whole run, however long it lasts.
  std::filesystem::last_write_time(data / kDataFolderLockFile,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(30));
  EXPECT_FALSE(fnClaimDataFolder());
}

// What a lock file can hold when no copy runs: each is taken over, a link
// as a link (what it leads to stays as it was).
TEST_F(DataFolderClaimTest, ALockThatNoRunningCopyHoldsIsTakenOver) {
  TTempFolder elsewhere;
  const std::string outside = elsewhere.write("outside.txt", "not ours");
  const std::string host = QSysInfo::machineHostName().toStdString();
  struct TRow {
    const char* what;
    std::function<void(const std::string& lock)> make;
  };
  const auto lines = [](std::string bytes) {
    return [bytes](const std::string& lock) { std::ofstream(lock, std::ios::binary) << bytes; };
  };
  const TRow rows[] = {
      {"empty, as a power cut leaves it", lines("")},
      {"garbage", lines("no lock at all\n")},
      {"zero bytes", lines(std::string(64, '\0'))},
      {"a live process of another program", lines(std::to_string(::getppid()) + "\ncorvanta\n" + host + "\n")},
      {"this process, which holds no lock", lines(std::to_string(::getpid()) + "\ncorvanta\n" + host + "\n")},
      {"a dangling link", [&](const std::string& lock) { ::symlink((elsewhere / "gone").c_str(), lock.c_str()); }},
      {"a link to a file elsewhere", [&](const std::string& lock) { ::symlink(outside.c_str(), lock.c_str()); }},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.what);
    TTempFolder folder;
    DataFolder = folder.folder();
    row.make(folder / kDataFolderLockFile);
    messages.shown.clear();
    EXPECT_TRUE(fnClaimDataFolder());
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / kDataFolderLockFile)));
    EXPECT_EQ(folder.read(kDataFolderLockFile).rfind(std::to_string(::getpid()) + "\n", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "gone"));
    EXPECT_EQ(elsewhere.read("outside.txt"), "not ours");
    // Held now: a second claim is refused.
    EXPECT_FALSE(fnClaimDataFolder());
    fnReleaseDataFolder();
  }
}

// A lock a power cut left in a folder that has since become read-only: no
// copy holds it, and the folder is used without one, as such a folder is.
TEST_F(DataFolderClaimTest, ALockLeftInAFolderThatCannotBeWrittenDoesNotStopTheStart) {
  TTempFolder place;
  const std::string folder = place / "data";
  const TSmallDisk disk(folder, TSmallDisk::Writable);
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  std::ofstream(folder + "/" + kDataFolderLockFile).flush();
  ASSERT_TRUE(disk.makeReadOnly());
  DataFolder = folder + "/";
  EXPECT_TRUE(fnClaimDataFolder());
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(DataFolderClaimTest, TheEndOfTheRunLetsTheFolderGo) {
  ASSERT_TRUE(fnClaimDataFolder());
  fnReleaseDataFolder();
  EXPECT_FALSE(std::filesystem::exists(data / kDataFolderLockFile));
  EXPECT_TRUE(fnClaimDataFolder());
}

}  // namespace
