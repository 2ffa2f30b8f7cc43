#include "shell/program_close.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "core/cfg_file.h"
#include "engine/game/game_start.h"
#include "shell/main_window/current_game.h"
#include "shell/saved/hold_and_exit_dialog.h"
#include "render/display_info.h"
#include "shell/main_window/window_state.h"
#include "shell_fixture.h"
#include "support/modal_answer.h"

namespace {

constexpr const char* kStoredWindow =
    "[Preference]\r\nMainWindowState_Maximized=N\r\nMainWindowState_Left=10\r\nMainWindowState_Top=20\r\n"
    "MainWindowState_Width=800\r\nMainWindowState_Height=600\r\nMainWindowState_ClientWidth=790\r\n"
    "MainWindowState_ClientHeight=560\r\nFull_Screen=N\r\nAutoPlay_All_Games=3\r\n"
    "[Settings]\r\nRandom_Game_Type=2\r\n";

class ProgramCloseTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    fnSetDisplayFacts(1280, 1024, true);
    MainGame.m_TutorState = 0;
    MainGame.m_bCloseRequested = 0;
    MainGame.m_AutoPlayMode = 3;
    MainGame.m_RandomGameType = 2;
    WindowEffects.placement = [this] { return placement; };
    LaterWindows.saveHeldGame = [this](const std::string&, std::string&) {
      data.write("Stat_e01.dat", "held");
      return true;
    };
  }
  void TearDown() override {
    fnSetDisplayFacts(0, 0, true);
    MainGame.m_TutorState = 0;
    MainGame.m_bCloseRequested = 0;
    ShellFixture::TearDown();
  }

  void playKlondike(const std::string& preferences = "") {
    data.write("Cfg.dat", "[Preference]\r\n" + preferences);
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Ann", false, kDrawNewNumber));
  }

  // The close as the main window runs it: the query, then the close itself.
  bool closeWindow() {
    if (!fnMainWindowCloseQuery()) return false;
    fnMainWindowClose();
    return true;
  }

  TWindowPlacement placement{30, 40, 1000, 700, 990, 660, false, false};
};

TEST_F(ProgramCloseTest, ClosingMaximizedChangesOnlyTheMaximizedKey) {
  data.write("Cfg.dat", kStoredWindow);
  placement.maximized = true;
  EXPECT_TRUE(fnMainWindowCloseQuery());
  std::string expected = kStoredWindow;
  expected.replace(expected.find("Maximized=N"), 11, "Maximized=Y");
  EXPECT_EQ(data.read("Cfg.dat"), expected);
}

TEST_F(ProgramCloseTest, ClosingInNormalStateStoresThePlace) {
  data.write("Cfg.dat", kStoredWindow);
  EXPECT_TRUE(fnMainWindowCloseQuery());
  const TIniDocument prefs = fnCfgFile().document();
  const std::pair<const char*, const char*> expected[] = {
      {"MainWindowState_Maximized", "N"},      {"MainWindowState_Left", "30"},
      {"MainWindowState_Top", "40"},           {"MainWindowState_Width", "1000"},
      {"MainWindowState_Height", "700"},       {"MainWindowState_ClientWidth", "990"},
      {"MainWindowState_ClientHeight", "660"}, {"Full_Screen", "N"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(prefs.readString("Preference", key, ""), value) << key;
}

TEST_F(ProgramCloseTest, RestoreUsesClientSizesOnlyWhenStored) {
  const struct {
    std::string preferences;
    TWindowPlacement expected;
    bool useClientSize;
    bool fullScreen;
  } cases[] = {
      {"", {50, 50, 1130, 874, -1, -1, true, false}, false, false},
      {"MainWindowState_ClientWidth=-1\r\nMainWindowState_ClientHeight=500\r\nMainWindowState_Maximized=N\r\n",
       {50, 50, 1130, 874, -1, 500, false, false},
       false,
       false},
      {"MainWindowState_Left=5\r\nMainWindowState_ClientWidth=600\r\nMainWindowState_ClientHeight=400\r\n"
       "Full_Screen=Y\r\n",
       {5, 50, 1130, 874, 600, 400, true, false},
       true,
       true},
  };
  for (const auto& c : cases) {
    data.write("Cfg.dat", "[Preference]\r\n" + c.preferences);
    TWindowPlacement placed;
    bool usedClientSize = false;
    bool fullScreen = false;
    int relayouts = 0;
    WindowEffects.place = [&](const TWindowPlacement& p, bool useClient) {
      placed = p;
      usedClientSize = useClient;
    };
    WindowEffects.switchFullScreenOn = [&] { fullScreen = true; };
    WindowEffects.relayout = [&] { ++relayouts; };
    fnRestoreMainWindowState();
    EXPECT_EQ(placed.left, c.expected.left) << c.preferences;
    EXPECT_EQ(placed.top, c.expected.top) << c.preferences;
    EXPECT_EQ(placed.width, c.expected.width) << c.preferences;
    EXPECT_EQ(placed.height, c.expected.height) << c.preferences;
    EXPECT_EQ(placed.clientWidth, c.expected.clientWidth) << c.preferences;
    EXPECT_EQ(placed.clientHeight, c.expected.clientHeight) << c.preferences;
    EXPECT_EQ(placed.maximized, c.expected.maximized) << c.preferences;
    EXPECT_EQ(usedClientSize, c.useClientSize) << c.preferences;
    EXPECT_EQ(fullScreen, c.fullScreen) << c.preferences;
    EXPECT_EQ(relayouts, 1);
  }
}

TEST_F(ProgramCloseTest, ClosingMidGameRecordsTheGameAsLost) {
  playKlondike();
  EXPECT_TRUE(closeWindow());
  ASSERT_EQ(ends.logged.size(), 1u);
  EXPECT_FALSE(ends.logged[0].won);
  EXPECT_EQ(ends.logged[0].gameCode, 0);
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
}

TEST_F(ProgramCloseTest, TheCloseStoresAutoplayAndTheRandomGameType) {
  data.write("Cfg.dat", "");
  MainGame.m_AutoPlayMode = 1;
  MainGame.m_RandomGameType = -5;
  WindowEffects.autoplayChecked = [] { return true; };
  EXPECT_TRUE(closeWindow());
  fnInitCfgRegister();  // the close has freed the register
  const TIniDocument prefs = fnCfgFile().document();
  EXPECT_EQ(prefs.readString("Preference", "AutoPlay", ""), "Y");
  EXPECT_EQ(prefs.readString("Settings", "Random_Game_Type", ""), "-5");
}

TEST_F(ProgramCloseTest, AHintOnlyStopsAndNothingIsStored) {
  int stops = 0;
  LaterWindows.stopDemo = [&] { ++stops; };
  MainGame.m_TutorState = 1;
  EXPECT_FALSE(fnMainWindowCloseQuery());
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(data.entryCount(), 0u);
}

TEST_F(ProgramCloseTest, AnAnimationIsStoppedAndTheCloseRemembered) {
  int stops = 0;
  WindowEffects.stopAnimation = [&] { ++stops; };
  fnSetStateFlag(sfAnimating, true);
  fnSetStateFlag(sfHoldAndExit, true);
  EXPECT_FALSE(fnMainWindowCloseQuery());
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(MainGame.m_bCloseRequested, 1);
  EXPECT_FALSE(fnGetStateFlag(sfHoldAndExit));
}

TEST_F(ProgramCloseTest, ThePlayerMayRefuseTheExit) {
  playKlondike("ConfirmQuit=Y\r\n");
  MainGame.m_bCloseRequested = 1;
  QString asked, caption;
  TModalAnswerer answers({[&](QWidget* box) {
    auto* question = qobject_cast<QMessageBox*>(box);
    asked = question->text();
    caption = question->windowTitle();
    question->button(QMessageBox::Cancel)->click();
  }});
  EXPECT_FALSE(fnMainWindowCloseQuery());
  // The name the window's caption and menus show.
  EXPECT_EQ(asked, "Exit Corvanta 2026?");
  EXPECT_EQ(caption, "Corvanta 2026");
  EXPECT_EQ(MainGame.m_bCloseRequested, 0);
  EXPECT_TRUE(fnGetStateFlag(sfGameInProgress));
}

// The hold-and-exit dialog's answers, after the Hold and exit command.
TEST_F(ProgramCloseTest, HoldAndExitDialogOutcomes) {
  const struct {
    const char* answer;
    bool closes;
    bool held;
    size_t lossesPosted;
  } cases[] = {
      {"hold", true, true, 0},     {"enter", true, true, 0},      {"post a loss", true, false, 1},
      {"cancel", false, false, 0}, {"close box", true, false, 1}, {"escape", false, false, 0},
  };
  for (const auto& c : cases) {
    ends.logged.clear();
    std::filesystem::remove(data / "Stat_e01.dat");
    playKlondike();
    fnSetStateFlag(sfHoldAndExit, true);
    TModalAnswerer answers({[&](QWidget* box) {
      auto* dialog = qobject_cast<TfrmHoldAndExit*>(box);
      ASSERT_NE(dialog, nullptr);
      const std::string answer = c.answer;
      if (answer == "hold") dialog->btnSave->click();
      if (answer == "enter") {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog, &enter);
      }
      if (answer == "post a loss") dialog->btnOK->click();
      if (answer == "cancel") dialog->btnCancel->click();
      if (answer == "close box") dialog->close();
      if (answer == "escape") {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &escape);
      }
    }});
    EXPECT_EQ(closeWindow(), c.closes) << c.answer;
    EXPECT_EQ(answers.shown(), 1) << c.answer;
    EXPECT_EQ(std::filesystem::exists(data / "Stat_e01.dat"), c.held) << c.answer;
    EXPECT_EQ(ends.logged.size(), c.lossesPosted) << c.answer;
    EXPECT_EQ(fnGetStateFlag(sfGameInProgress), !c.closes) << c.answer;
    EXPECT_EQ(fnGetStateFlag(sfHoldAndExit), c.closes) << c.answer;  // a refused close forgets the command
    fnSetStateFlag(sfGameInProgress, false);
    startAgain();
  }
}

TEST_F(ProgramCloseTest, ClosingHoldsOrAsksAsThePreferencesSay) {
  const struct {
    const char* preferences;
    bool asked;
    bool held;
  } cases[] = {
      {"", false, false},
      {"ConfirmSaveAndExit=Y\r\n", true, true},
      {"ConfirmSaveAndExitType=1\r\n", false, true},
      {"ConfirmSaveAndExit=Y\r\nConfirmSaveAndExitType=1\r\n", true, true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(data / "Stat_e01.dat");
    playKlondike(c.preferences);
    TModalAnswerer answers({[](QWidget* box) { qobject_cast<TfrmHoldAndExit*>(box)->btnSave->click(); }});
    EXPECT_TRUE(closeWindow()) << c.preferences;
    EXPECT_EQ(answers.shown(), c.asked ? 1 : 0) << c.preferences;
    EXPECT_EQ(std::filesystem::exists(data / "Stat_e01.dat"), c.held) << c.preferences;
    startAgain();
  }
}

TEST_F(ProgramCloseTest, HoldAndExitWithoutAGameClosesLikeExit) {
  data.write("Cfg.dat", "");
  int closes = 0;
  WindowEffects.close = [&] {
    ++closes;
    closeWindow();
  };
  TModalAnswerer answers;
  fnHoldAndExitCommand();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(answers.shown(), 0);
}

}  // namespace
