#include "shell/startup.h"

#include <sys/stat.h>

#include <filesystem>
#include <regex>

#include "core/cfg_file.h"
#include "core/cfg_write_failure.h"
#include "core/file_utils.h"
#include "core/platform/resources.h"
#include "core/program_end.h"
#include "shell/main_window/current_game.h"
#include "shell/main_window/first_activation.h"
#include "shell_fixture.h"
#include "support/small_disk.h"
#include "support/unprivileged.h"

namespace {

std::string programFolder() { return std::string(std::getenv("CORVANTA_PROGRAM_DIR")) + "/"; }

class StartupTest : public ShellFixture {
 protected:
  // A program folder holding only the named files of the built one.
  std::string programFolderWith(std::initializer_list<const char*> names) {
    for (const char* name : names) std::filesystem::create_symlink(programFolder() + name, program / name);
    return program.folder();
  }

  TTempFolder program;
};

using StartupDeathTest = StartupTest;

TEST_F(StartupDeathTest, AMissingResourceLibraryEndsTheProgram) {
  const std::string folder = programFolderWith({"GAMES.DAT"});
  messages.echoToStderr = true;
  EXPECT_EXIT(fnLoadStartupSettingsFrom(folder), ::testing::ExitedWithCode(0),
              "Can't find/load " + folder + "cor\\.rgf");
}

TEST_F(StartupDeathTest, ADamagedResourceLibraryEndsTheProgram) {
  const std::string folder = programFolderWith({"GAMES.DAT"});
  // Cut in its last 5 KB, as an interrupted copy leaves it.
  std::string bytes;
  ASSERT_TRUE(fnReadFileBytes(programFolder() + "COR.RGF", bytes));
  program.write("COR.RGF", bytes.substr(0, bytes.size() - 5000));
  messages.echoToStderr = true;
  EXPECT_EXIT(fnLoadStartupSettingsFrom(folder), ::testing::ExitedWithCode(0),
              "Can't find/load " + folder + "cor\\.rgf");
}

TEST_F(StartupDeathTest, AnEmptyCatalogueEndsTheProgram) {
  const std::string folder = programFolderWith({"COR.RGF"});
  program.write("GAMES.DAT", "");
  messages.echoToStderr = true;
  EXPECT_EXIT(fnLoadStartupSettingsFrom(folder), ::testing::ExitedWithCode(EXIT_FAILURE),
              "GAMES\\.DAT is damaged and cannot be used");
}

TEST_F(StartupDeathTest, AMissingCatalogueEndsTheProgram) {
  const std::string folder = programFolderWith({"COR.RGF"});
  messages.echoToStderr = true;
  EXPECT_EXIT(fnLoadStartupSettingsFrom(folder), ::testing::ExitedWithCode(EXIT_FAILURE),
              "Cannot find file:\n" + folder + "GAMES\\.DAT");
}

TEST_F(StartupTest, NoPreferencesFileLeavesTheDefaultsInIt) {
  fnLoadStartupSettingsFrom(programFolder());
  EXPECT_EQ(field(m_GameCode), "0018");
  EXPECT_EQ(field(m_GameName), "Spider");
  EXPECT_EQ(field(m_PlayerName), "Player 1");
  const TIniDocument prefs = fnCfgFile().document();
  EXPECT_EQ(prefs.readString("Preference", "UserDefault", ""), "Player 1");
  EXPECT_EQ(prefs.readString("Users", "User001", ""), "Player 1");
  EXPECT_EQ(prefs.readString("Users", "User002", ""), "Player 2");
  EXPECT_EQ(prefs.readString("Users", "User003", ""), "Player 3");
  EXPECT_EQ(prefs.readString("Parameters", "Run_Exe", ""), "1");
  EXPECT_TRUE(fnGetStateFlag(sfFirstActivation));
  EXPECT_EQ(MainGame.m_JokerLabel, -1);
  EXPECT_EQ(MainGame.m_LoadedSuitRule, 4);
}

TEST_F(StartupTest, VersionMarkerWrittenOnceIntoTheDataFolder) {
  fnLoadStartupSettingsFrom(programFolder());
  EXPECT_EQ(data.read("CORV2000.DAT"), "Corvanta version: 01.00\r\n");
  data.write("CORV2000.DAT", "whatever");
  fnWriteVersionMarker();
  EXPECT_EQ(data.read("CORV2000.DAT"), "whatever");
}

TEST_F(StartupTest, UnknownStoredGameGivesNoGameAndTheChooser) {
  data.write("Cfg.dat", "[Preference]\r\nGame=7999\r\nGame_Name=Gone\r\nUserDefault=Ann\r\n");
  fnLoadStartupSettingsFrom(programFolder());
  EXPECT_EQ(field(m_GameCode), "-001");
  EXPECT_EQ(field(m_GameName), "");
  EXPECT_TRUE(messages.shown.empty());

  int chooserRuns = 0;
  LaterWindows.runGameChooser = [&] {
    ++chooserRuns;
    return fnChooseStoredGame();
  };
  fnAppActivate();
  EXPECT_EQ(chooserRuns, 1);
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_FALSE(fnGetStateFlag(sfFirstActivation));
}

TEST_F(StartupTest, KnownStoredGameIsDealtAtTheFirstActivation) {
  data.write("Cfg.dat", "[Preference]\r\nGame=2\r\nGame_Name=FreeCell\r\nUserDefault=Ann\r\n");
  fnLoadStartupSettingsFrom(programFolder());
  fnAppActivate();
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
  EXPECT_TRUE(
      std::regex_match(fnMainCaption(), std::regex(R"(Corvanta 2026 0\.1\.0  \[FreeCell\]  \[Ann\]  \[\d{13}\])")))
      << fnMainCaption();
  const std::string number = field(m_DealNumber);
  fnAppActivate();  // later activations deal nothing
  EXPECT_EQ(field(m_DealNumber), number);
}

TEST_F(StartupTest, AHeldGameIsResumedInsteadOfTheChooser) {
  int chooserRuns = 0;
  int loads = 0;
  LaterWindows.runGameChooser = [&] {
    ++chooserRuns;
    return TChosenGame{};
  };
  LaterWindows.loadHeldGame = [&](const std::string&, std::string&) { return ++loads > 0; };
  data.write("Stat_e01.dat", "held");
  fnLoadStartupSettingsFrom(programFolder());
  fnAppActivate();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(chooserRuns, 0);
}

TEST_F(StartupTest, DataFolderThatCannotBeMadeIsReportedWithItsPath) {
  data.write("blocker", "a file where a folder should be");
  fnPrepareDataFolder(data / "blocker/inner");
  EXPECT_EQ(DataFolder, data / "blocker/inner/");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].find(data / "blocker/inner/"), std::string::npos) << messages.shown[0];

  messages.shown.clear();
  fnPrepareDataFolder(data / "new/folder");
  EXPECT_TRUE(std::filesystem::is_directory(data / "new/folder"));
  EXPECT_TRUE(messages.shown.empty());
}

// What the player is told at start-up about a data folder that cannot take
// the files, and that the failing writes of the run then say nothing more.
TEST_F(StartupTest, ADataFolderThatCannotBeWrittenIsSaidOnceWithItsReason) {
  const auto startIn = [this](const std::string& folder) {
    messages.shown.clear();
    fnSetCfgWriteFailureSaid(false);
    fnPrepareDataFolder(folder);
    fnLoadStartupSettingsFrom(programFolder());
    fnCfgWriteString("Preference", "Sounds_Enabled", "N");
    return messages.shown;
  };
  const auto saidOnce = [](const std::vector<std::string>& shown, const std::string& folder,
                           const std::string& reason) {
    return shown.size() == 1 && shown[0].find(folder) != std::string::npos &&
           shown[0].find(reason) != std::string::npos;
  };

  EXPECT_TRUE(startIn(data / "fine").empty());

  std::filesystem::create_directories(data / "read-only");
  ::chmod((data / "read-only").c_str(), 0555);
  const auto readOnly =
      fnRunUnprivileged([&] { return saidOnce(startIn(data / "read-only"), data / "read-only", "not writable"); });
  ASSERT_TRUE(readOnly.has_value());
  EXPECT_TRUE(*readOnly);

  const std::string full = data / "full";
  TSmallDisk disk(full, TSmallDisk::Full);
  if (!disk.mounted()) GTEST_SKIP() << "no disk of its own can be mounted here";
  const std::vector<std::string> shown = startIn(full);
  EXPECT_TRUE(saidOnce(shown, full, "No space left on device")) << (shown.empty() ? "nothing said" : shown.back());
}

// Without the start-up's word, the first failing write of the preferences
// says so, once in the run.
TEST_F(StartupTest, TheFirstFailingWriteOfThePreferencesIsSaidOnce) {
  data.write("Cfg.dat", "[Preference]\r\nUserDefault=Ann\r\n");
  fnSetCfgWriteFailureSaid(false);
  ::chmod(data.folder().c_str(), 0555);
  const auto said = fnRunUnprivileged([&] {
    const bool failed = !fnCfgWriteString("Preference", "Sounds_Enabled", "N") &&
                        !fnCfgWriteInteger("Preference", "Card_Size", 2) && !fnCfgEraseKey("Preference", "UserDefault");
    return failed && messages.shown.size() == 1 && messages.shown[0].find(data / "Cfg.dat") != std::string::npos &&
           messages.shown[0].find("Permission denied") != std::string::npos;
  });
  ::chmod(data.folder().c_str(), 0755);
  ASSERT_TRUE(said.has_value());
  EXPECT_TRUE(*said);
  EXPECT_EQ(data.read("Cfg.dat"), "[Preference]\r\nUserDefault=Ann\r\n");
}

}  // namespace
