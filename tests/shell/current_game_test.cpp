#include "shell/main_window/current_game.h"

#include <QMainWindow>
#include <filesystem>
#include <regex>

#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/text_macros.h"
#include "engine/game/game_start.h"
#include "shell_fixture.h"

namespace {

class CurrentGameTest : public ShellFixture {
 protected:
  // Klondike dealt as if chosen by the player.
  void playKlondike() {
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Ann", false, kDrawNewNumber));
    ASSERT_TRUE(fnGetStateFlag(sfGameInProgress));
  }
};

// The caption begins with the title "[Program]" stands for and the version.
std::string captionHead() { return fnExpandTextMacros("[Program]") + " " + build::kVersion; }

TEST_F(CurrentGameTest, CaptionNamesGamePlayerAndNumber) {
  EXPECT_EQ(captionHead(), std::string("Corvanta ") + build::kYear + " " + build::kVersion);
  const struct {
    const char* game;
    const char* player;
    const char* number;
    const char* caption;
  } cases[] = {
      {"Spider", "Player 1", "0000012345678", "  [Spider]  [Player 1]  [0000012345678]"},
      {"Spider", "Player 1", "", "  [Spider]  [Player 1]"},
      {"", "", "", "  []"},
      {"", "Ann", "", "  [Ann]"},
      {"Klondike (Draw Three)", "Ann Lee", "1", "  [Klondike (Draw Three)]  [Ann Lee]  [1]"},
  };
  for (const auto& c : cases) {
    fnWriteCfgField(m_GameName, c.game);
    fnWriteCfgField(m_PlayerName, c.player);
    fnWriteCfgField(m_DealNumber, c.number);
    EXPECT_EQ(fnMainCaption(), captionHead() + c.caption);
  }
}

TEST_F(CurrentGameTest, CaptionCutsLongNamesToTheirFields) {
  fnWriteCfgField(m_GameName, std::string(60, 'g'));
  fnWriteCfgField(m_PlayerName, std::string(40, 'p'));
  fnWriteCfgField(m_DealNumber, "");
  EXPECT_EQ(fnMainCaption(), captionHead() + "  [" + std::string(50, 'g') + "]  [" + std::string(30, 'p') + "]");
}

TEST_F(CurrentGameTest, CaptionWindowFollowsTheGameNumber) {
  QMainWindow window;
  fnSetCaptionWindow(&window);
  playKlondike();
  EXPECT_EQ(window.windowTitle().toStdString(), fnMainCaption());
  fnNewGame();
  EXPECT_EQ(window.windowTitle().toStdString(), fnMainCaption());
  fnSetCaptionWindow(nullptr);
}

TEST_F(CurrentGameTest, NewGameTwiceGivesTwoThirteenDigitNumbers) {
  playKlondike();
  fnNewGame();
  const std::string first = field(m_DealNumber);
  fnNewGame();
  const std::string second = field(m_DealNumber);
  const std::regex thirteenDigits("[0-9]{13}");
  EXPECT_TRUE(std::regex_match(first, thirteenDigits)) << first;
  EXPECT_TRUE(std::regex_match(second, thirteenDigits)) << second;
  EXPECT_NE(first, second);
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
}

TEST_F(CurrentGameTest, NewGameRecordsTheAbandonedGameAsLost) {
  playKlondike();
  fnNewGame();
  ASSERT_EQ(ends.logged.size(), 1u);
  EXPECT_FALSE(ends.logged[0].won);
  EXPECT_EQ(ends.logged[0].gameCode, 0);
  EXPECT_EQ(ends.logged[0].player, "Ann");
}

TEST_F(CurrentGameTest, NewGameKeptWhenThePlayerRefusesToQuit) {
  struct TRefusingHooks : TRecordingEndHooks {
    bool confirmQuit(const std::string&) override { return false; }
  } refusing;
  playKlondike();
  const std::string number = field(m_DealNumber);
  fnSetEndGameHooks(&refusing);
  fnWriteCfgField(m_ConfirmQuitGame, "Y");
  fnNewGame();
  EXPECT_EQ(field(m_DealNumber), number);
  EXPECT_TRUE(refusing.logged.empty());
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
}

TEST_F(CurrentGameTest, SelectingTheRunningGameAndPlayerChangesNothing) {
  playKlondike();
  const std::string number = field(m_DealNumber);
  EXPECT_FALSE(fnSelectGame(0, "Klondike", "Ann", true, kDrawNewNumber));
  EXPECT_EQ(field(m_DealNumber), number);
  EXPECT_TRUE(ends.logged.empty());
  EXPECT_EQ(fnCfgReadString("Preference", "Game", "none"), "none");
}

TEST_F(CurrentGameTest, AnotherPlayerClearsTheRunCountersAndDealsAgain) {
  playKlondike();
  fnWriteCfgField(m_SessionWon, "0003");
  const std::string number = field(m_DealNumber);
  EXPECT_TRUE(fnSelectGame(0, "Klondike", "Bob", false, kDrawNewNumber));
  EXPECT_EQ(field(m_SessionWon), "0000");
  EXPECT_EQ(field(m_PlayerName), "Bob");
  EXPECT_EQ(fnCfgReadString("Preference", "UserDefault", ""), "Bob");
  EXPECT_NE(field(m_DealNumber), number);
}

TEST_F(CurrentGameTest, RememberedGameIsWrittenWithItsTreePlace) {
  EXPECT_TRUE(fnSelectGame(2, "FreeCell", "Ann", true, kDrawNewNumber));
  const TIniDocument prefs = fnCfgFile().document();
  EXPECT_EQ(prefs.readString("Preference", "Game", ""), "2");
  EXPECT_EQ(prefs.readString("Preference", "Game_Name", ""), "FreeCell");
  EXPECT_EQ(prefs.readString("Preference", "Game_TreeNum", ""), "-30");
  EXPECT_EQ(prefs.readString("Preference", "Game_TreePos", ""), "-1");
  EXPECT_EQ(prefs.readString("Preference", "Game_TreeType", ""), "-1");
  EXPECT_EQ(field(m_GameCode), "2");
}

TEST_F(CurrentGameTest, StoredNumberIsDealtAgain) {
  fnWriteCfgField(m_DealNumber, "0000000004242");
  ASSERT_TRUE(fnSelectGame(0, "Klondike", "Ann", true, kStoredNumber));
  EXPECT_EQ(field(m_DealNumber), "0000000004242");
}

TEST_F(CurrentGameTest, QuitGameRecordsTheLossAndOpensTheChooser) {
  int chooserRuns = 0;
  LaterWindows.runGameChooser = [&] {
    ++chooserRuns;
    return TChosenGame{true, 2, "FreeCell", "Ann"};
  };
  playKlondike();
  fnQuitGame();
  EXPECT_EQ(chooserRuns, 1);
  ASSERT_EQ(ends.logged.size(), 1u);
  EXPECT_FALSE(ends.logged[0].won);
  EXPECT_EQ(field(m_GameCode), "2");
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
}

TEST_F(CurrentGameTest, ChooserLeftWithoutAGameKeepsThePlayer) {
  fnWriteCfgField(m_PlayerName, "Ann");
  LaterWindows.runGameChooser = [] {
    fnWriteCfgField(m_PlayerName, "Someone else");
    return TChosenGame{};
  };
  fnOpenGame();
  EXPECT_EQ(field(m_PlayerName), "Ann");
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
}

TEST_F(CurrentGameTest, CloseGameLeavesNoGame) {
  bool commandsOn = true;
  WindowEffects.setGameOpen = [&](bool on) { commandsOn = on; };
  playKlondike();
  fnCloseGame();
  EXPECT_EQ(field(m_GameCode), "-001");
  EXPECT_EQ(field(m_GameName), "");
  EXPECT_FALSE(commandsOn);
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_EQ(ends.logged.size(), 1u);
}

TEST_F(CurrentGameTest, RestartOnlyWhileAGameRuns) {
  int restarts = 0;
  LaterWindows.restartGame = [&] { ++restarts; };
  fnRestartGame();
  EXPECT_EQ(restarts, 0);
  playKlondike();
  fnRestartGame();
  EXPECT_EQ(restarts, 1);
}

TEST_F(CurrentGameTest, HoldingSavesTheGameAndPostsNothing) {
  std::string savedTo;
  LaterWindows.saveHeldGame = [&](const std::string& path, std::string&) {
    savedTo = path;
    data.write("Stat_e01.dat", "held");
    return true;
  };
  playKlondike();
  EXPECT_TRUE(fnHoldAndExit());
  EXPECT_EQ(savedTo, data / "Stat_e01.dat");
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_TRUE(ends.logged.empty());
  EXPECT_TRUE(fnResumeHeldGame(false));
}

TEST_F(CurrentGameTest, AHoldThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
  playKlondike();
  EXPECT_FALSE(fnHoldAndExit());
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].find(data / "Stat_e01.dat"), std::string::npos);
}

TEST_F(CurrentGameTest, ResumeLoadsTheHeldGameAndItsSeries) {
  std::string loaded;
  bool seriesShown = false;
  bool seriesCommands = false;
  LaterWindows.loadHeldGame = [&](const std::string& path, std::string&) {
    loaded = path;
    return true;
  };
  LaterWindows.currentSeriesId = [] { return 7; };
  LaterWindows.showSeriesDisplay = [&] { seriesShown = true; };
  LaterWindows.enableSeriesCommands = [&](bool on) { seriesCommands = on; };
  data.write("Stat_e01.dat", "held");
  data.write("Series_e01.dat", "Number=7");
  EXPECT_TRUE(fnResumeHeldGame(true));
  EXPECT_EQ(loaded, data / "Stat_e01.dat");
  EXPECT_EQ(MainGame.m_SeriesGameNum, 7);
  EXPECT_TRUE(seriesShown);
  EXPECT_TRUE(seriesCommands);
}

TEST_F(CurrentGameTest, ALoneSeriesFileIsDeletedWhenNothingIsHeld) {
  data.write("Series_e01.dat", "Number=7");
  EXPECT_FALSE(fnResumeHeldGame(true));
  EXPECT_FALSE(std::filesystem::exists(data / "Series_e01.dat"));
  EXPECT_EQ(MainGame.m_SeriesGameNum, 0);
}

TEST_F(CurrentGameTest, AnUnusableHeldGameIsReportedAndTheChooserOpens) {
  int chooserRuns = 0;
  LaterWindows.runGameChooser = [&] {
    ++chooserRuns;
    return TChosenGame{};
  };
  data.write("Stat_e01.dat", "not a saved game");
  EXPECT_TRUE(fnResumeHeldGame(true));
  EXPECT_EQ(chooserRuns, 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].find(data / "Stat_e01.dat"), std::string::npos);
}

}  // namespace
