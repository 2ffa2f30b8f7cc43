#include "shell/startup_preferences.h"

#include <set>

#include "core/cfg_file.h"
#include "core/preferences.h"
#include "engine/board/card_metrics.h"
#include "engine/game/autoplay_toggle.h"
#include "render/display_info.h"
#include "shell_fixture.h"

namespace {

class StartupPreferencesTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    fnSetDisplayFacts(1280, 1024, true);
    AutoPlayToggle = {};
  }
  void TearDown() override {
    fnSetDisplayFacts(0, 0, true);
    AutoPlayToggle = {};
    ShellFixture::TearDown();
  }

  void load(const std::string& preferences) {
    data.write("Cfg.dat", "[Preference]\r\n" + preferences);
    fnReadStartupPreferences(1, kLastPreference);
  }
};

TEST_F(StartupPreferencesTest, EveryRowOnceInOrder) {
  int count = 0;
  const TStartupPreference* rows = fnStartupPreferences(count);
  int expected = 1;
  std::set<std::string> keys;
  for (int i = 0; i < count; ++i) {
    if (!rows[i].section) {
      EXPECT_EQ(rows[i].row, expected - 1) << "a step follows its row";
      continue;
    }
    EXPECT_EQ(rows[i].row, expected) << rows[i].key;
    EXPECT_TRUE(keys.insert(std::string(rows[i].section) + "/" + rows[i].key).second) << rows[i].key;
    ++expected;
  }
  EXPECT_EQ(expected - 1, kLastPreference);
}

TEST_F(StartupPreferencesTest, NoFileGivesTheDefaultsAndWritesThePlayers) {
  fnReadStartupPreferences(1, kLastPreference);
  const struct {
    CfgField field;
    const char* value;
  } expected[] = {
      {m_CfgFileName, "Cfg.dat"},
      {m_BackCard, "029"},
      {m_CardSet, "001"},
      {m_BackgroundDef, "N"},
      {m_BackgroundCol, "-2147483633"},
      {m_BackgroundBmp, "323"},
      {m_BackgroundFixedCol, "0"},
      {m_GameCode, "0018"},
      {m_ShowTime, "Y"},
      {m_CardsAnimate, "Y"},
      {m_Language, "20000"},
      {m_SpeedMoveCard, "10"},
      {m_PlayerName, "Player 1"},
      {m_SessionWon, "0000"},
      {m_SessionLost, "0000"},
      {m_ScoreKind, "01"},
      {m_Score, ""},
      {m_CardSize, "B"},
      {m_FadeBackground, "Y"},
      {m_ShowScore, "Y"},
      {m_UndoEnabled, "0"},
      {m_SoundsEnabled, "Y"},
      {m_SoundsNewGame, "N"},
      {m_SoundsUndo, "Y"},
      {m_RandomBackground, "N"},
      {m_DealNumber, ""},
      {m_Cursor, "10"},
      {m_CardsShadowed, "Y"},
      {m_PilesTT, "N"},
      {m_ConfirmQuitGame, "N"},
      {m_ConfirmEnterHiScores, "Y"},
      {m_RandomCard, "N"},
      {m_RandomDeck, "N"},
      {m_GameName, "Spider"},
      {m_AutomaticFaceUp, "Y"},
      {m_DealAnimation, "Y"},
      {m_RedealAnimation, "Y"},
      {m_VertScrollBar, "Y"},
      {m_ShowToolTips, "Y"},
      {m_ShowPilesSize, "N"},
      {m_CustomizedBackground, "N"},
      {m_RightClickToFoundations, "Y"},
      {m_RightClickToTableaus, "Y"},
      {m_DoubleClickToFoundations, "Y"},
      {m_DoubleClickToTableaus, "N"},
      {m_SoundsRedealNoAnim, "Y"},
      {m_ShowMainPopupMenu, "Y"},
      {m_ShowPartialHiddenCard, "Y"},
      {m_CustomizedDeck, "N"},
      {m_CustomizedCardSet, "N"},
      {m_AdditionalCardSet, "N"},
      {m_AdditionalDeck, "N"},
      {m_AdditionalBackground, "N"},
      {m_BookmarkFile, ""},
  };
  for (const auto& e : expected) EXPECT_EQ(fnReadCfgField(e.field), e.value) << "position " << e.field.pos;
  EXPECT_EQ(MainGame.m_AutoPlayMode, 1);
  EXPECT_EQ(MainGame.m_RandomGameType, 2);
  EXPECT_EQ(MainGame.m_MusicPlayNum, 1);
  EXPECT_EQ(MainGame.m_CardSizeChecked, 2);
  EXPECT_EQ(MainGame.m_bPointAndClick, 0);
  EXPECT_EQ(ShadowSize, 9);
  EXPECT_TRUE(AutoPlayToggle.checked);
  EXPECT_EQ(data.read("Cfg.dat"),
            "[Preference]\r\nUserDefault=Player 1\r\n"
            "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\nUser003=Player 3\r\n"
            "[Parameters]\r\nRun_Exe=1\r\n");
}

TEST_F(StartupPreferencesTest, ValuesOfTheFileWin) {
  load(
      "back_card=7\r\nGame=120\r\nGAME_NAME=  Klondike\r\nSounds_Undo=N\r\nSpeed_Move_Card=3\r\n"
      "Language=\r\nUserDefault=Ann\r\nBackground_Col=255\r\n");
  EXPECT_EQ(fnReadCfgField(m_BackCard), "007");
  EXPECT_EQ(fnReadCfgField(m_GameCode), "0120");
  EXPECT_EQ(fnReadCfgField(m_GameName), "Klondike");
  EXPECT_EQ(fnReadCfgField(m_SoundsUndo), "N");
  EXPECT_EQ(fnReadCfgField(m_SpeedMoveCard), "3");
  EXPECT_EQ(fnReadCfgField(m_Language), "20000");  // not a number: the default
  EXPECT_EQ(fnReadCfgField(m_BackgroundCol), "255");
  EXPECT_EQ(fnReadCfgField(m_PlayerName), "Ann");
  EXPECT_FALSE(fnCfgFile().document().sectionExists("Users"));  // a current player: no default players
}

TEST_F(StartupPreferencesTest, Corrections) {
  load(
      "Back_Card=0\r\nBackground_Col=0\r\nBackground_bmp=\r\nCards_Animate=N\r\nCustomized_Background=N\r\n"
      "Additional_Deck=Fancy\r\nCustomized_Cards_Set=\r\n");
  EXPECT_EQ(fnReadCfgField(m_BackCard), "001");
  EXPECT_EQ(fnReadCfgField(m_BackgroundCol), std::to_string(kButtonFaceColour));
  EXPECT_EQ(fnReadCfgField(m_BackgroundBmp), "0");
  EXPECT_EQ(fnReadCfgField(m_CardsShadowed), "N");  // follows Cards_Animate when missing
  EXPECT_EQ(ShadowSize, 0);
  EXPECT_EQ(fnReadCfgField(m_CustomizedBackground), "Y");  // any name counts, even "N"
  EXPECT_EQ(fnReadCfgField(m_AdditionalDeck), "Y");
  EXPECT_EQ(fnReadCfgField(m_CustomizedCardSet), "N");
}

TEST_F(StartupPreferencesTest, CardShadowOfItsOwn) {
  load("Cards_Animate=N\r\nCards_Shadowed=Y\r\n");
  EXPECT_EQ(fnReadCfgField(m_CardsShadowed), "Y");
  EXPECT_EQ(ShadowSize, 9);
}

TEST_F(StartupPreferencesTest, CardSets) {
  const struct {
    std::string line;
    bool manyColours;
    const char* expected;
    const char* inFile;  // the file is not changed
  } cases[] = {
      {"", false, "003", "none"},  // palette display
      {"Card=2\r\n", false, "002", "2"},
      {"Card=4\r\n", true, "001", "4"},  // set 004 not in the (closed) library
      {"Card=4\r\n", false, "003", "4"},
  };
  for (const auto& c : cases) {
    fnInitCfgRegister();
    fnSetDisplayFacts(1280, 1024, c.manyColours);
    load(c.line);
    EXPECT_EQ(fnReadCfgField(m_CardSet), c.expected) << c.line;
    EXPECT_EQ(fnCfgReadString("Preference", "Card", "none"), c.inFile) << c.line;
  }
}

TEST_F(StartupPreferencesTest, CardSetFiveBecomesOneInTheFileToo) {
  data.write("Cfg.dat", "[Preference]\r\nGame=18\r\ncard=5\r\nUserDefault=Ann\r\n[Parameters]\r\nRun_Exe=60\r\n");
  fnReadStartupPreferences(1, kLastPreference);
  EXPECT_EQ(fnReadCfgField(m_CardSet), "001");
  EXPECT_EQ(data.read("Cfg.dat"),
            "[Preference]\r\nGame=18\r\ncard=1\r\nUserDefault=Ann\r\n[Parameters]\r\nRun_Exe=60\r\n");
}

TEST_F(StartupPreferencesTest, RunCountStopsAtFiftyOne) {
  const struct {
    const char* stored;
    const char* after;
  } cases[] = {{"0", "1"}, {"4", "5"}, {"50", "51"}, {"51", "51"}, {"300", "300"}, {"many", "1"}};
  for (const auto& c : cases) {
    data.write("Cfg.dat", std::string("[Parameters]\r\nRun_Exe=") + c.stored + "\r\n");
    fnReadStartupPreferences(1, kLastEarlyPreference);
    EXPECT_EQ(fnCfgReadString("Parameters", "Run_Exe", ""), c.after) << c.stored;
  }
}

TEST_F(StartupPreferencesTest, MovingAndAutoplayChoices) {
  const struct {
    std::string lines;
    int pointAndClick;
    bool autoplayOn;
  } cases[] = {
      {"Move_Cards_DragAndDrop=N\r\n", 1, true},
      {"AutoPlay=N\r\n", 0, false},
      {"AutoPlay_All_Games=2\r\nAutoPlay=Y\r\n", 0, false},  // per game: the key is not read here
      {"AutoPlay_All_Games=3\r\n", 0, false},
  };
  for (const auto& c : cases) {
    AutoPlayToggle = {};
    load(c.lines);
    EXPECT_EQ(MainGame.m_bPointAndClick, c.pointAndClick) << c.lines;
    EXPECT_EQ(MainGame.m_bPointAndClickPref, c.pointAndClick) << c.lines;
    EXPECT_EQ(AutoPlayToggle.checked, c.autoplayOn) << c.lines;
  }
}

TEST_F(StartupPreferencesTest, TheWindowFollowsItsRows) {
  std::vector<std::string> calls;
  auto record = [&](const std::string& what, bool on) { calls.push_back(what + (on ? " on" : " off")); };
  WindowEffects.setLargeToolbar = [&](bool on, bool store) { record(store ? "large stored" : "large", on); };
  WindowEffects.setFlatButtons = [&](bool on, bool store) { record(store ? "flat stored" : "flat", on); };
  WindowEffects.showTimePanel = [&](bool on) { record("time", on); };
  WindowEffects.showScorePanel = [&](bool on) { record("score", on); };
  WindowEffects.showMovesPanel = [&](bool on) { record("moves", on); };
  WindowEffects.setTableCursor = [&](int number) { calls.push_back("cursor " + std::to_string(number)); };
  fnSetDisplayFacts(800, 480, true);
  load("ToolBar_Flat=N\r\nShow_Score=N\r\nShow_Total_Moves=Y\r\nCursor=22\r\n");
  EXPECT_EQ(calls,
            (std::vector<std::string>{"large off", "flat off", "cursor 22", "time on", "score off", "moves on"}));
  EXPECT_EQ(fnReadCfgField(m_Cursor), "22");
}

TEST_F(StartupPreferencesTest, SkinsAndFavouritesReachTheirOwners) {
  std::string skin;
  bool skinOn = false;
  int migrations = 0;
  LaterWindows.applySkin = [&](bool on, bool recreate, const std::string& name) {
    skinOn = on;
    skin = name;
  };
  LaterWindows.migrateFavorites = [&](TIniFile&) { ++migrations; };
  data.write("Cfg.dat", "[Preference]\r\nUse_Skins=Y\r\nSkin_name=Autumn\r\n[Favourite Games]\r\nGame000=Spider\r\n");
  fnReadStartupPreferences(1, kLastEarlyPreference);
  EXPECT_TRUE(skinOn);
  EXPECT_EQ(skin, "Autumn");
  EXPECT_EQ(MainGame.m_bSkinsOn, 1);
  EXPECT_EQ(migrations, 0);  // read after the catalogue
  fnReadStartupPreferences(kLastEarlyPreference + 1, kLastPreference);
  EXPECT_EQ(migrations, 1);
}

TEST_F(StartupPreferencesTest, FewColoursAreAdvisedUnlessSwitchedOff) {
  fnSetDisplayFacts(1280, 1024, false);
  load("");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].find("256 colors or less"), std::string::npos);
  messages.shown.clear();
  fnSetDisplayFacts(1280, 1024, true);
  load("");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
