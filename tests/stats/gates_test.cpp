/*
 * Checks which game ends are allowed to reach the statistics files, by setting the flags on
 * MainGame before finish() and looking at the files afterwards. The play state and the statistics
 * switch hold back every record, while a deal that is not random or a custom game is kept only
 * from the web values.
 */
#include "stats/game_stats.h"
#include "stats/web_values.h"
#include "stats_fixture.h"

namespace {

using GatesTest = StatsTest;

TEST_F(GatesTest, AGameOnlyTheDemonstrationMovedLeavesEveryFileIdentical) {
  finish(true, 40);
  const auto before = snapshot();
  MainGame.m_StatsPlayState = 0;
  finish(true, 50);
  finish(false, 60);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(fnReadCfgField(m_SessionWon), "0001");
  // The one window comes from the first finish(), before the play state went to 0.
  EXPECT_TRUE(shownHiScores.size() == 1);
}

TEST_F(GatesTest, AGameGivenUpBeforeAnyMoveIsRecorded) {
  MainGame.m_StatsPlayState = -1;
  finish(false);
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.lost, 1);
}

TEST_F(GatesTest, StatisticsSwitchedOffWriteNothing) {
  MainGame.m_bDisableStatistics = 1;
  finish(true, 40);
  // Only the empty files with their headers.
  for (const auto& [name, bytes] : snapshot()) {
    EXPECT_TRUE(bytes.rfind("[Version]\r\n", 0) == 0 || bytes.empty()) << name;
    // The version header alone takes 25 bytes, which leaves no room for a section with a record.
    EXPECT_LT(bytes.size(), 30u) << name;
  }
  EXPECT_EQ(fnReadCfgField(m_SessionWon), "0000");
  EXPECT_TRUE(shownHiScores.empty());
}

TEST_F(GatesTest, WebValuesCountOnlyBuiltInGamesFromRandomNumbers) {
  MainGame.m_bRandomDeal = 0;
  finish(true);
  EXPECT_EQ(fnReadInternetGameValues(18, "Player 1").won, 0);
  // The same win that the web values passed over still counts in the player's own record.
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.won, 1);
  MainGame.m_bRandomDeal = 1;
  finish(true);
  finish(false);
  const TWebGameValues values = fnReadInternetGameValues(18, "Player 1");
  EXPECT_TRUE(values.valid);
  EXPECT_EQ(values.won, 1);
  EXPECT_EQ(values.lost, 1);
  choose("Player 1", 8001, "My game");
  finish(true);
  EXPECT_EQ(read("Stat_uni.dat").find("8001"), std::string::npos);
}

}  // namespace
