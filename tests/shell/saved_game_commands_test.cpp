// Save, open, bookmarks and the held game as the main window runs them, the
// dialogs answered by the test.
#include "shell/saved/saved_game_commands.h"

#include <filesystem>

#include "core/cfg_file.h"
#include "core/text_utils.h"
#include "engine/board/board_snapshot.h"
#include "engine/game/game_start.h"
#include "shell/main_window/current_game.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "shell/program_close.h"
#include "shell_fixture.h"
#include "support/modal_answer.h"

namespace {

class SavedGameCommandsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    savedDialogs_ = SavedGameDialogs;
    SavedGameDialogs.chooseSaveFile = [this](const std::string& folder, const std::string& name) {
      asked.push_back("save " + folder + name);
      return answer(saveAnswers);
    };
    SavedGameDialogs.chooseOpenFile = [this](const std::string& folder) {
      asked.push_back("open " + folder);
      return answer(openAnswers);
    };
    SavedGameDialogs.askYesNoCancel = [this](const std::string& text) {
      asked.push_back(text);
      const int reply = replaceAnswers.empty() ? -1 : replaceAnswers.front();
      if (!replaceAnswers.empty()) replaceAnswers.erase(replaceAnswers.begin());
      return reply;
    };
    SavedGameDialogs.askOkCancel = [this](const std::string& text) {
      asked.push_back(text);
      return true;
    };
    LaterWindows.saveHeldGame = fnSaveHeldGame;
    LaterWindows.loadHeldGame = fnLoadHeldGame;
    LaterWindows.runGameChooser = [this] {
      ++chooserRuns;
      return TChosenGame{};
    };
    data.write("Cfg.dat", "[Preference]\r\nDir_Save=" + files.folder() + "\r\n");
  }
  void TearDown() override {
    fnDisconnectSavedGames();
    SavedGameDialogs = savedDialogs_;
    ShellFixture::TearDown();
  }

  static std::string answer(std::vector<std::string>& answers) {
    if (answers.empty()) return {};
    std::string first = answers.front();
    answers.erase(answers.begin());
    return first;
  }

  void playKlondike() {
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Ann", false, kDrawNewNumber));
    ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
  }

  static TBoardSnapshot board() {
    TBoardSnapshot lines;
    fnPilesToStrings(lines);
    return lines;
  }

  TTempFolder files;
  std::vector<std::string> asked;
  std::vector<std::string> saveAnswers;
  std::vector<std::string> openAnswers;
  std::vector<int> replaceAnswers;
  int chooserRuns = 0;

 private:
  TSavedGameDialogs savedDialogs_;
};

TEST_F(SavedGameCommandsTest, SaveProposesTheGameAndAsksBeforeReplacing) {
  playKlondike();
  const std::string file = files / "mine.gam";
  files.write("mine.gam", "old");
  // No shows the dialog again, Cancel writes nothing.
  saveAnswers = {file, file};
  replaceAnswers = {0, -1};
  mnuSaveClick();
  EXPECT_EQ(asked[0], "save " + files.folder() + "Klondike.gam");
  EXPECT_EQ(asked[1], file + "\rThis file already exists. Replace existing file?");
  EXPECT_EQ(asked[2], "save " + files.folder() + "mine.gam");
  EXPECT_EQ(asked.size(), 4u);
  EXPECT_EQ(files.read("mine.gam"), "old");

  asked.clear();
  saveAnswers = {file};
  replaceAnswers = {1};
  mnuSaveClick();
  EXPECT_EQ(asked[0], "save " + files.folder() + "mine.gam");
  EXPECT_EQ(files.read("mine.gam").substr(0, 12), "[S-1301]0000");
  EXPECT_EQ(fnCfgReadString("Preference", "Dir_Save", ""), files.folder());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SavedGameCommandsTest, OpenBringsTheSavedGameBackInPlaceOfTheRunningOne) {
  playKlondike();
  const TBoardSnapshot saved = board();
  const std::string deal = field(m_DealNumber);
  saveAnswers = {files / "a.gam"};
  mnuSaveClick();
  ASSERT_TRUE(fnSelectGame(2, "FreeCell", "Ann", false, kDrawNewNumber));
  const int ended = static_cast<int>(ends.logged.size());

  openAnswers = {files / "a.gam"};
  EXPECT_TRUE(fnOpenSavedGame());
  EXPECT_EQ(board(), saved);
  EXPECT_EQ(field(m_DealNumber), deal);
  EXPECT_EQ(fnStrToInt(field(m_GameCode)), 0);
  EXPECT_EQ(static_cast<int>(ends.logged.size()), ended + 1) << "the running game is recorded";
  EXPECT_EQ(fnSaveDialogFileName(), files / "a.gam");
  // Once it has ended, choosing the game again deals it anew.
  fnEndGame();
  ASSERT_TRUE(fnSelectGame(0, "Klondike", "Ann", false, kDrawNewNumber));
  EXPECT_NE(board(), saved);
}

TEST_F(SavedGameCommandsTest, ADamagedOrMissingFileIsReportedAndTheGameGoesOn) {
  playKlondike();
  const TBoardSnapshot running = board();
  files.write("bad.gam", "[S-1301]0000\r\nnot a game\r\n");
  openAnswers = {files / "bad.gam", files / "none.gam"};
  EXPECT_TRUE(fnOpenSavedGame());
  EXPECT_TRUE(fnOpenSavedGame());
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(
      messages.shown[0].rfind("Error in reading the file: " + (files / "bad.gam") + "\r\rThe file holds 2 lines", 0),
      0u)
      << messages.shown[0];
  EXPECT_EQ(messages.shown[1], "File not found: " + (files / "none.gam"));
  EXPECT_EQ(board(), running);
  EXPECT_TRUE(ends.logged.empty());
}

TEST_F(SavedGameCommandsTest, AHeldGameIsDeletedOnlyOnceItIsLoaded) {
  playKlondike();
  const TBoardSnapshot held = board();
  ASSERT_TRUE(fnHoldAndExit());
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_TRUE(ends.logged.empty()) << "a held game is not recorded";
  ASSERT_TRUE(std::filesystem::exists(data / "Stat_e01.dat"));

  EXPECT_TRUE(fnResumeHeldGame(true));
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
  EXPECT_EQ(board(), held);
  EXPECT_FALSE(std::filesystem::exists(data / "Stat_e01.dat"));
  EXPECT_EQ(chooserRuns, 0);
}

TEST_F(SavedGameCommandsTest, AnUnusableHeldGameIsKeptAsideReportedAndTheChooserOpens) {
  data.write("Stat_e01.dat", "[S-1301]0000\r\n");
  EXPECT_TRUE(fnResumeHeldGame(true));
  EXPECT_EQ(chooserRuns, 1);
  EXPECT_FALSE(std::filesystem::exists(data / "Stat_e01.dat"));
  std::string aside;
  for (const auto& entry : std::filesystem::directory_iterator(data.folder()))
    if (entry.path().filename().string().rfind("Stat_e01-unusable-", 0) == 0) aside = entry.path().string();
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(data.read(std::filesystem::path(aside).filename().string()), "[S-1301]0000\r\n");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].find("The held game in " + (data / "Stat_e01.dat") + " could not be resumed."),
            std::string::npos);
  EXPECT_NE(messages.shown[0].find("It is kept as " + aside + "."), std::string::npos) << messages.shown[0];
}

TEST_F(SavedGameCommandsTest, AHoldThatCannotBeWrittenKeepsTheWindowOpenWithTheGame) {
  // Held without asking, and held from the dialog.
  for (const char* preferences : {"ConfirmSaveAndExitType=1\r\n", "ConfirmSaveAndExit=Y\r\n"}) {
    SCOPED_TRACE(preferences);
    fnEndGame();
    ends.logged.clear();
    messages.shown.clear();
    playKlondike();
    std::filesystem::create_directory(data / "Stat_e01.dat");  // nothing can replace it
    data.write("Cfg.dat", std::string("[Preference]\r\n") + preferences);
    TModalAnswerer answers({[](QWidget* box) { qobject_cast<TfrmHoldAndExit*>(box)->btnSave->click(); }});
    EXPECT_FALSE(fnMainWindowCloseQuery());
    EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
    EXPECT_TRUE(ends.logged.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("could not be held"), std::string::npos) << messages.shown[0];
    EXPECT_NE(messages.shown[0].find("The game goes on."), std::string::npos) << messages.shown[0];
  }
}

TEST_F(SavedGameCommandsTest, BookmarksAskFirstAndRestartGoesBackToTheDeal) {
  playKlondike();
  const TBoardSnapshot dealt = board();
  mnuSnapshotPositionClick();
  const std::string bookmark = fnTrimStr(field(m_BookmarkFile));
  EXPECT_TRUE(std::filesystem::exists(bookmark));
  mnuUndoToSnapshotClick();
  EXPECT_EQ(board(), dealt);
  fnRestartSavedDeal();
  EXPECT_EQ(asked, (std::vector<std::string>{"Insert bookmark?", "Go to bookmark?",
                                             "Restart this game?\rGame number: " + field(m_DealNumber)}));
  EXPECT_EQ(board(), dealt);
  EXPECT_FALSE(std::filesystem::exists(bookmark)) << "the end of the game deletes the bookmark";
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
}

}  // namespace
