/*
 * Checks how the rules of a game reach RuleParams. A built-in game is copied from its column in
 * GameRuleColumns; a custom game, such as code 8000, takes the column of the base game named in
 * its GAM_CUST.DAT record and then applies its own rule line. A successful load also fills
 * SavedPileRules, from which the pile rules can be restored later. A refused load shows one
 * message and leaves RuleParams as it was.
 */
#include "engine/rules/rule_loader.h"

#include "core/cfg_register.h"
#include "engine/rules/games_file.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "engine_test_support.h"

namespace {

// Game 0: 4 foundations Ace up in suit, 7 tableau piles (8 filled in the
// column) King on spaces, down in alternating colours; one card per turn.
TRuleParams fnBaseColumn() {
  TRuleParams p{};
  p[rpStockTurnCount] = 1;
  p[rpStockPasses] = -1;
  p[rpFoundationCount] = 4;
  p[rpTableauCount] = 7;
  // Eight piles are filled though only seven are in use, so the eighth shows whether a custom rule
  // line stops at the pile count.
  for (int i = 0; i < 8; ++i) {
    p[static_cast<size_t>(rpTableauEmptyRule(i))] = 13;
    p[static_cast<size_t>(rpTableauBuildRule(i))] = 3;
  }
  for (int i = 0; i < 5; ++i) {
    p[static_cast<size_t>(rpFoundationStartRule(i))] = 1;
    p[static_cast<size_t>(rpFoundationDirection(i))] = 1;
  }
  p[rpPublishedWins] = -7;
  p[rpPublishedPlays] = 1234;
  return p;
}

class RuleLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder = folder_.path();
    // The second argument is the game code: 0 and 1 exist, while code 5 is refused further down.
    MainGame.m_Catalogue = {fnTestCatalogueLine(5, 0, "Base"), fnTestCatalogueLine(8, 1, "Other")};
    TRuleParams other{};
    other[rpTableauCount] = 10;
    GameRuleColumns = {fnBaseColumn(), other};
  }

  TGameDataGuard guard_;
  TTempFolder folder_;
};

TEST_F(RuleLoaderTest, BuiltInGameFromTheSettingsRegister) {
  fnInitCfgRegister();
  fnWriteCfgField(m_GameCode, "0000");
  // The 99s make the full comparison below fail for any parameter the load does not write.
  RuleParams.fill(99);
  ASSERT_TRUE(fnLoadGameRules());
  EXPECT_EQ(RuleParams, fnBaseColumn());
  EXPECT_EQ(RuleParams[0], 0);
  EXPECT_EQ(SavedPileRules[0], 13);  // tableau empty rules first
  EXPECT_EQ(SavedPileRules[40], 1);  // then the foundation start rules
  // The backup has 40 tableau rules at 0 to 39, then the foundations. The base column sets five
  // start rules, at 40 to 44, so 45 is the first one still zero.
  EXPECT_EQ(SavedPileRules[45], 0);
}

TEST_F(RuleLoaderTest, BackupRestoresTheRulesTheDealRewrites) {
  ASSERT_TRUE(fnLoadRulesOfGame(0));
  RuleParams[rpTableauEmptyRule(0)] = 5;
  RuleParams[rpFoundationStartRule(3)] = 9;
  RuleParams[rpTableauBuildRule(0)] = 77;  // not part of the backup
  // With true the copy runs from the backup to RuleParams, so the values 5 and 9 written above are
  // replaced.
  fnBackupPileRules(true);
  EXPECT_EQ(RuleParams[rpTableauEmptyRule(0)], 13);
  EXPECT_EQ(RuleParams[rpFoundationStartRule(3)], 1);
  EXPECT_EQ(RuleParams[rpTableauBuildRule(0)], 77);
}

TEST_F(RuleLoaderTest, CustomRuleLineFields) {
  struct TCase {
    const char* ruleLine;
    std::vector<std::pair<int, int>> expected;  // parameter, value
  };
  // The first three characters are the cards per turn, the next three the passes. The seventh sets
  // the rule for empty piles: 1 gives 91, 2 gives -1, 3 gives 0 and 4 gives 13. Stars, and fields
  // a short line lacks, keep the base value.
  const std::vector<TCase> cases = {
      // 3 per turn, unlimited, Kings (91), directions and tableau relation kept, foundations any suit
      {"003-011*****"
       "**002",
       {{24, 3}, {16, -1}, {135, 91}, {141, 91}, {175, 0}, {215, 3}, {71, 1}, {87, 2}, {90, 2}}},
      {"001000200001"
       "01003",
       {{24, 1}, {16, 0}, {135, -1}, {175, 1}, {181, 1}, {215, 3}, {71, 0}, {74, 0}, {87, 1}}},
      {"002002301003"
       "00001",
       {{16, 2}, {135, 0}, {175, 0}, {215, 1}, {71, 1}, {87, 3}}},
      {"0010034050040"
       "2000",
       {{135, 13}, {175, 5}, {215, 21}, {221, 21}, {71, 2}, {87, 0}}},
      {"005", {{24, 5}, {16, -1}, {135, 13}, {175, 0}, {215, 3}, {71, 1}, {87, 0}}},  // short line
      {"", {{24, 1}, {16, -1}, {135, 13}}},
  };
  for (const auto& c : cases) {
    // A rule line changes only some parameters, so each case starts from a fresh base column;
    // otherwise a value left by the case before could pass for a kept one.
    RuleParams = fnBaseColumn();
    fnApplyCustomRuleLine(c.ruleLine);
    for (const auto& [param, value] : c.expected)
      EXPECT_EQ(RuleParams[static_cast<size_t>(param)], value) << "'" << c.ruleLine << "' parameter " << param;
    // Piles beyond the counts keep the base game's values.
    EXPECT_EQ(RuleParams[rpTableauEmptyRule(7)], 13) << c.ruleLine;
    EXPECT_EQ(RuleParams[rpTableauBuildRule(7)], 3) << c.ruleLine;
    EXPECT_EQ(RuleParams[rpFoundationDirection(4)], 1) << c.ruleLine;
    EXPECT_EQ(RuleParams[rpFoundationBuildRule(4)], 0) << c.ruleLine;
  }
}

TEST_F(RuleLoaderTest, CustomGameLoadsItsBaseAndOverrides) {
  folder_.write("GAM_CUST.DAT", fnTestCustomFile({{"8000", "Easy base", "0000",
                                                   "003-01200000"
                                                   "00000"}}));
  ASSERT_TRUE(fnLoadRulesOfGame(8000));
  EXPECT_EQ(RuleParams[rpStockTurnCount], 3);
  // The seventh character of the rule line is 2, which turns the base game's 13 into -1 up to the
  // last pile in use, index 6.
  EXPECT_EQ(RuleParams[rpTableauEmptyRule(6)], -1);
  EXPECT_EQ(RuleParams[rpTableauBuildRule(6)], 0);
  EXPECT_EQ(RuleParams[rpFoundationDirection(0)], 1);
  EXPECT_EQ(SavedPileRules[6], -1);  // the backup holds the overridden rules
}

TEST_F(RuleLoaderTest, GamesWithoutAColumnAreRefused) {
  struct TCase {
    const char* what;
    std::vector<TTestCustomGame> customFile;  // empty: no file
    int code;
    const char* message;
  };
  const std::vector<TCase> cases = {
      {"built-in code not in the catalogue", {}, 5, "Game 5 is not in the game catalogue."},
      {"no custom-games file", {}, 8000, "cannot be found"},
      {"no such record", {{"8001", "A", "0000", "001"}}, 8000, "cannot be found"},
      {"base game missing", {{"8000", "A", "0009", "001"}}, 8000, "based on game 9"},
      {"base code not a number", {{"8000", "A", "00x0", "001"}}, 8000, "based on game -1"},
  };
  for (const auto& c : cases) {
    // The file of the case before must not be found by this one. Removing a file that is not there
    // is no error.
    std::filesystem::remove(folder_.path() + "GAM_CUST.DAT");
    if (!c.customFile.empty()) folder_.write("GAM_CUST.DAT", fnTestCustomFile(c.customFile));
    TMessageCapture capture;
    // The value 42 must survive, which shows that a refused load has not begun to overwrite the
    // rules.
    RuleParams.fill(42);
    EXPECT_FALSE(fnLoadRulesOfGame(c.code)) << c.what;
    EXPECT_EQ(RuleParams[rpTableauCount], 42) << c.what;
    ASSERT_EQ(capture.messages.shown.size(), 1u) << c.what;
    EXPECT_NE(capture.messages.shown[0].find(c.message), std::string::npos)
        << c.what << ": " << capture.messages.shown[0];
  }
}

TEST_F(RuleLoaderTest, QueriesReadAnyGameWithoutLoadingIt) {
  RuleParams.fill(5);
  // Answers come in the order asked. The number -1 gives -99 in its place, while a parameter the
  // game leaves unset gives 0.
  EXPECT_EQ(fnReadGameParams(1, {rpTableauCount, -1, rpStockTurnCount}), (std::vector<int>{10, -99, 0}));
  EXPECT_EQ(fnReadGameParams(0, std::vector<int>(9, -1)), std::vector<int>(9, -99));
  // A game that cannot be read also answers -99 for the parameter asked.
  EXPECT_EQ(fnReadGameParams(7, {rpTableauCount}), std::vector<int>{-99});
  EXPECT_EQ(fnReadGameParams(8000, {rpTableauCount}), std::vector<int>{-99});
  EXPECT_EQ(RuleParams[rpTableauCount], 5);

  // Each game gives one text of two ten-character numbers, and a minus sign takes one of the ten:
  // -7 and 1234 become -000000007 and 0000001234.
  EXPECT_EQ(fnReadGameParamsAllGames(rpPublishedWins, rpPublishedPlays),
            (std::vector<std::string>{"-0000000070000001234", "00000000000000000000"}));
}

}  // namespace
