/*
 * Checks the figures worked out from win, loss and score totals: ranking values, the best-players
 * list, percentage groups, the wording of published chances and the maximum-score test. Each test
 * passes literal values to free functions and compares what they return. The tests share only the
 * record builder, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "stats/stat_summaries.h"

namespace {

TStatRecord record(long long won, long long lost, long long score = 0) {
  TStatRecord r;
  r.won = won;
  r.lost = lost;
  r.totalScore = score;
  return r;
}

// Percentages round to the nearest whole number with halves going up: 2 of 3 gives 67, and 1 of 8,
// 12.5, gives 13. The average divides the total score by won plus lost, 100 / 3 giving 33, and no
// games played gives 0 even with a score of 5.
TEST(PlayerRanking, ValuesOfEachKind) {
  const struct {
    TRankingKind kind;
    TStatRecord record;
    long long value;
  } cases[] = {
      {TRankingKind::PercentWon, record(2, 1), 67},        {TRankingKind::PercentWon, record(1, 7), 13},
      {TRankingKind::PercentWon, record(0, 0), 0},         {TRankingKind::GamesWon, record(4, 9), 4},
      {TRankingKind::AverageScore, record(2, 1, 100), 33}, {TRankingKind::AverageScore, record(0, 0, 5), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(fnRankingValue(c.kind, c.record), c.value);
}

TEST(PlayerRanking, TheBestFiveWithTheLaterOfEqualPlayersFirst) {
  const std::vector<TRankedPlayer> players = {{"A", 10}, {"B", 50}, {"C", 30}, {"D", 50},
                                              {"E", 5},  {"F", 40}, {"G", 30}};
  std::vector<std::string> names;
  for (const auto& p : fnRankPlayers(players)) names.push_back(p.name);
  // A (10) and E (5) fall outside the five; D precedes B at 50, and G precedes C at 30, because
  // they come later in the input.
  EXPECT_EQ(names, (std::vector<std::string>{"D", "B", "F", "G", "C"}));
}

TEST(CatalogueGroups, WonNotWonAndNotPlayedWithTheirPercentages) {
  // One win puts a game in the first group whatever its losses, so 3 won and 3 lost counts there.
  // The percentages are shares of all four games, the unplayed one included.
  const TGameGroups groups = fnCountWonGames({record(1, 0), record(0, 2), record(0, 0), record(3, 3)});
  EXPECT_EQ(groups.first, 2);
  EXPECT_EQ(groups.second, 1);
  EXPECT_EQ(groups.notPlayed, 1);
  EXPECT_DOUBLE_EQ(groups.firstPercent, 50);
  EXPECT_DOUBLE_EQ(groups.secondPercent, 25);
  EXPECT_DOUBLE_EQ(groups.notPlayedPercent, 25);
  const TGameGroups nothing = fnCountWonGames({record(0, 0), record(0, 0)});
  EXPECT_DOUBLE_EQ(nothing.firstPercent, 0);
  EXPECT_DOUBLE_EQ(nothing.notPlayedPercent, 100);
}

TEST(CatalogueGroups, AGamePlayedAtExactlyItsPublishedChanceCountsAsOver) {
  // Both played records stand at 1 of 4, 25%: that meets 25.0 but falls short of 25.1.
  const TGameGroups groups = fnCountOverAverage({record(1, 3), record(1, 3), record(0, 0)}, {25.0, 25.1, 10.0});
  EXPECT_EQ(groups.first, 1);
  EXPECT_EQ(groups.second, 1);
  EXPECT_EQ(groups.notPlayed, 1);
  // One game of three would round to 33.3; 33.4 is what two shares of 33.3 leave of 100.
  EXPECT_DOUBLE_EQ(groups.notPlayedPercent, 33.4);
}

TEST(PublishedChance, WordingOfEachKindOfGame) {
  const struct {
    int code, wins, plays;
    const char* caption;
    const char* chance;
  } cases[] = {
      {18, 1, 3, "Won:", "At least 1 in 3"},
      {18, 0, 0, "", ""},
      {8003, 0, 0, "", "Customized game"},
  };
  for (const auto& c : cases) {
    const TChanceText text = fnChanceOfWinningText(c.code, c.wins, c.plays);
    EXPECT_EQ(text.wonCaption, c.caption);
    EXPECT_EQ(text.chance, c.chance);
  }
  // Two ten-digit numbers, wins then plays. The tolerance is tight enough to reject an unrounded
  // 33.3333, so the result must be rounded to one decimal.
  EXPECT_NEAR(fnPublishedAverage("0000000001"
                                 "0000000003"),
              33.3, 1e-4);
  EXPECT_EQ(fnPublishedAverage(""), 0);
}

TEST(OverallDetails, MaximumFromTheMaximumScoreOrFourTimesTheCards) {
  EXPECT_TRUE(fnReachesMaximum(60, 60, 52));
  EXPECT_FALSE(fnReachesMaximum(59, 60, 52));
  // With a maximum of -1 or 0 the limit becomes 4 * 52 = 208.
  EXPECT_TRUE(fnReachesMaximum(208, -1, 52));
  EXPECT_FALSE(fnReachesMaximum(207, -1, 52));
  EXPECT_TRUE(fnReachesMaximum(208, 0, 52));
  // With no maximum and no cards the limit would be 0, which a score of 0 must not count as
  // reaching.
  EXPECT_FALSE(fnReachesMaximum(0, 0, 0));
}

}  // namespace
