/*
 * Checks how the card size is fitted to the screen and the game, and which fan steps and gaps
 * follow from it. A test writes the player's size to the register, picks a size class with
 * chooseGame and calls fnChooseCardSize with a screen width; the size in use is then read back
 * from the register. When a smaller size is forced, the player's own choice moves to the m_Saved
 * fields until a game that fits brings it back. fnComputeCardOffsets works from the size in use
 * and the rules and leaves its results in MainGame.
 */
#include "engine/game/card_size.h"

#include <map>
#include <vector>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "engine/board/main_game.h"
#include "engine/ports/shell_services.h"
#include "engine/rules/rule_params.h"
#include "engine_test_support.h"

namespace {

// Trailing blanks are cut so that a value can be compared with its bare text.
std::string field(CfgField f) { return fnRTrimStr(fnReadCfgField(f)); }

// Size, card set and customized-set switch in use, then the same kept.
using TChoice = std::vector<std::string>;
TChoice playersChoice() {
  return {field(m_CardSize),      field(m_CardSet),      field(m_CustomizedCardSet),
          field(m_SavedCardSize), field(m_SavedCardSet), field(m_SavedCustomizedCardSet)};
}

class CardSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder = folder_.path();
    fnInitCfgRegister();
    RuleParams.fill(0);
    // MainGame is global, so marks set by an earlier test would carry over into this one.
    MainGame.m_CardSizeChecked = 0;
    MainGame.m_bCardSizeAdviceShown = 0;
  }
  void TearDown() override { RuleParams.fill(0); }

  // The shell resets the check whenever another game is chosen.
  static void chooseGame(int sizeClass) {
    RuleParams[rpCardSizeClass] = static_cast<int16_t>(sizeClass);
    MainGame.m_CardSizeChecked = 0;
  }

  TGameDataGuard guard_;
  TTempFolder folder_;
  TMessageCapture capture_;
};

TEST_F(CardSizeTest, ForcedSizeByScreenWidthAndClass) {
  struct TCase {
    int width;
    int sizeClass;
    const char* cur;
    const char* saved;
    const char* expected;
  };
  // The letters grow in the order L, N, M, B, S, X, so S is larger than B. Each higher class costs
  // one size: at 800 pixels classes 0 to 3 end at S, B, M and N. With a kept size that one
  // decides, so M in use with X kept becomes B at 600 pixels.
  const TCase cases[] = {
      {600, 1, "B", "", "M"},   // a
      {600, 2, "B", "", "N"},   // b
      {800, 2, "B", "", "M"},   // c
      {800, 3, "S", "", "N"},   // d
      {1024, 2, "S", "", "B"},  // e
      {1024, 2, "X", "", "B"},  // e
      {1024, 2, "B", "", "B"},  // e only shrinks S and X
      {1024, 3, "B", "", "M"},  // f
      {600, 0, "S", "", "B"},   // g
      {600, 0, "M", "X", "B"},  // g, by the kept size
      {800, 0, "X", "", "S"},   // h
      {800, 1, "X", "", "B"},   // h
      {800, 1, "S", "", "B"},   // i
      {800, 0, "S", "", "S"},   // a class-0 game fits an S at 800
      {1280, 3, "X", "", "X"},  // wide screens keep any size
      {600, 0, "B", "", "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " class " + std::to_string(c.sizeClass) + " " + c.cur + "/" + c.saved);
    // A forcing fills the kept fields, and rows without a kept size do not rewrite the kept card
    // set, so each row starts from a new register.
    fnInitCfgRegister();
    fnWriteCfgField(m_CardSize, c.cur);
    fnWriteCfgField(m_SavedCardSize, c.saved);
    if (*c.saved) fnWriteCfgField(m_SavedCardSet, "001");
    chooseGame(c.sizeClass);
    fnChooseCardSize(c.width);
    EXPECT_EQ(field(m_CardSize), c.expected);
  }
}

// The player's S and card sets are kept while a class-2 game forces B on a
// 1024-pixel screen, the advice comes once per run, and a game that fits
// gives the player's choice back.
TEST_F(CardSizeTest, PlayersSizeIsKeptAndGivenBack) {
  fnWriteCfgField(m_CardSize, "S");
  fnWriteCfgField(m_CardSet, "004");
  fnWriteCfgField(m_CustomizedCardSet, "Y");
  fnWriteCfgField(m_AdditionalCardSet, "N");
  ASSERT_TRUE(fnCfgWriteString("Preference", "Customized_Cards_Set", "My deck"));

  chooseGame(2);
  fnChooseCardSize(1024);
  // The forced B comes with card set 001 and the customized switch off, while S, 004 and Y move to
  // the kept fields. The name of the customized deck is kept in the configuration file, under a
  // key of its own.
  EXPECT_EQ(playersChoice(), (TChoice{"B", "001", "N", "S", "004", "Y"}));
  EXPECT_EQ(fnCfgReadString("Preference", "Customized_Cards_Set_Old_Big", ""), "My deck");
  EXPECT_EQ(MainGame.m_CardSizeChecked, 1);
  ASSERT_EQ(capture_.messages.shown.size(), 1u);
  EXPECT_NE(capture_.messages.shown[0].find("A smaller Card Size is required"), std::string::npos);

  // At 1024 pixels a class-1 game has room for S, so the kept choice returns to use.
  chooseGame(1);
  fnChooseCardSize(1024);
  EXPECT_EQ(playersChoice(), (TChoice{"S", "004", "Y", "", "", ""}));
  EXPECT_EQ(fnCfgReadString("Preference", "Customized_Cards_Set", ""), "My deck");
  EXPECT_EQ(fnCfgReadString("Preference", "Customized_Cards_Set_Old_Big", "gone"), "");

  chooseGame(2);
  fnChooseCardSize(1024);
  EXPECT_EQ(field(m_CardSize), "B");
  EXPECT_EQ(capture_.messages.shown.size(), 1u);  // once per run
}

// Without a screen of its own a headless table sizes its cards for the
// window it lays out.
TEST_F(CardSizeTest, TheHeadlessScreenIsAsWideAsItsWindow) {
  THeadlessShell shell;
  for (const auto& [width, expected] : {std::pair{640, "N"}, {780, "M"}, {1024, "B"}}) {
    // The pass before left a smaller size in use, so B is put back first.
    fnWriteCfgField(m_CardSize, "B");
    shell.windowWidth = width;
    chooseGame(2);
    fnChooseCardSize(shell.screenWidth());
    EXPECT_EQ(field(m_CardSize), expected) << width;
  }
  // A screen width set on the shell takes precedence over its window width, still 1024 here.
  shell.screen = 1280;
  EXPECT_EQ(shell.screenWidth(), 1280);
}

// A second forcing while the player's size is already kept must not
// overwrite it with the forced one.
TEST_F(CardSizeTest, KeptSizeSurvivesASecondForcing) {
  fnWriteCfgField(m_CardSize, "X");
  fnWriteCfgField(m_CardSet, "004");
  chooseGame(2);
  fnChooseCardSize(1024);
  chooseGame(3);
  fnChooseCardSize(1024);
  EXPECT_EQ(field(m_CardSize), "M");
  EXPECT_EQ(field(m_SavedCardSize), "X");
  EXPECT_EQ(field(m_SavedCardSet), "004");
}

TEST_F(CardSizeTest, SetCardSizePicksTheCardSet) {
  // Setting a size also picks its card set, so the 003 chosen for M gives way to 001 for S.
  fnSetCardSize('M');
  EXPECT_EQ(field(m_CardSet), "003");
  fnSetCardSize('S');
  EXPECT_EQ(field(m_CardSet), "001");
  EXPECT_EQ(field(m_CardSize), "S");
  EXPECT_EQ(field(m_AdditionalCardSet), "N");
}

TEST_F(CardSizeTest, FanStepsBySizeAndRules) {
  struct TSteps {
    // Steps of zero mean no fan in that direction.
    int vertUp, vertDown, horzUp, horzDown, gridX, gridY;
  };
  struct TCase {
    const char* what;
    const char* size;
    std::map<int, int> rules;
    TSteps expected;
  };
  // Fan type 12 on B gives steps of 45 and 10, but with game code 114 they stay at the 18 and 4 of
  // type 1. Code 32 narrows the grid gaps on N from 5 and 4 to 3 and 3.
  const TCase cases[] = {
      {"down fans", "B", {{rpTableauFanType, 1}}, {18, 4, 0, 0, 12, 8}},
      {"long fans", "B", {{rpTableauFanType, 12}}, {45, 10, 0, 0, 12, 8}},
      {"code 114 keeps them", "B", {{rpTableauFanType, 12}, {rpSpecialGameCode, 114}}, {18, 4, 0, 0, 12, 8}},
      {"doubled", "S", {{rpTableauFanType, 13}}, {42, 10, 0, 0, 12, 8}},
      {"reserves doubled", "N", {{rpReserveFanType, 13}}, {22, 8, 0, 0, 5, 4}},
      {"sideways", "M", {{rpTableauFanType, 2}}, {0, 0, 10, 4, 8, 6}},
      {"foundations sideways", "X", {{rpFoundationFanType, 2}}, {0, 0, 16, 4, 12, 8}},
      {"mixed fans", "X", {{rpMixedFanScheme, 1}}, {24, 6, 16, 4, 12, 8}},
      {"code 32 on N", "N", {{rpSpecialGameCode, 32}}, {0, 0, 0, 0, 3, 3}},
      {"previews", "L", {{rpTableauFanType, 7}, {rpReserveFanType, 2}}, {3, 3, 3, 3, 4, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RuleParams.fill(0);
    for (const auto& [n, v] : c.rules) RuleParams[static_cast<size_t>(n)] = static_cast<int16_t>(v);
    fnWriteCfgField(m_CardSize, c.size);
    // The 77 shows that a step is really written, even where the expected value is 0.
    MainGame.m_VertStepFaceUp = MainGame.m_HorzStepFaceUp = 77;
    fnComputeCardOffsets();
    const TMainGame& g = MainGame;
    EXPECT_EQ(g.m_VertStepFaceUp, c.expected.vertUp);
    EXPECT_EQ(g.m_VertStepFaceDown, c.expected.vertDown);
    EXPECT_EQ(g.m_HorzStepFaceUp, c.expected.horzUp);
    EXPECT_EQ(g.m_HorzStepFaceDown, c.expected.horzDown);
    EXPECT_EQ(g.m_GridGapX, c.expected.gridX);
    EXPECT_EQ(g.m_GridGapY, c.expected.gridY);
    EXPECT_EQ(g.m_VertStepFixed, 3);
    EXPECT_EQ(g.m_SpreadGap, 6);
  }
}

TEST_F(CardSizeTest, RowGapsOnlyForRowFansAndUnknownSizesLeaveTheTable) {
  MainGame.m_RowGapX = MainGame.m_RowGapY = 0;
  fnWriteCfgField(m_CardSize, "M");
  RuleParams[rpTableauFanType] = 6;
  fnComputeCardOffsets();
  EXPECT_EQ(MainGame.m_RowGapX, 5);
  EXPECT_EQ(MainGame.m_RowGapY, 5);

  // With an unknown letter the fixed step is still 3 and the vertical step is 0 although type 1
  // asks for down fans, but the grid gap keeps the 99 set here.
  fnWriteCfgField(m_CardSize, "Q");
  RuleParams[rpTableauFanType] = 1;
  MainGame.m_GridGapX = 99;
  fnComputeCardOffsets();
  EXPECT_EQ(MainGame.m_VertStepFaceUp, 0);
  EXPECT_EQ(MainGame.m_GridGapX, 99);
  EXPECT_EQ(MainGame.m_HorzStepFixed, 3);
}

}  // namespace
