#include "stats/overall_score.h"

#include "core/util_ini.h"
#include "stats/protected_values.h"
#include "stats_fixture.h"

namespace {

class OverallScoreTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    fnWriteCfgField(m_ConfirmEnterHiScores, "N");
    choose("Player 1", 0, "Klondike");
  }
  TOverallPlayer only() {
    const TOverallScores overall = fnReadOverallScores();
    EXPECT_EQ(overall.players.size(), 1u);
    return overall.players.empty() ? TOverallPlayer{} : overall.players[0];
  }
  std::string stored(const std::string& section, const std::string& key) {
    std::string value;
    fnReadIniValue(nullptr, folder / "STAT_GLO.DAT", section, key, "", value);
    return value;
  }
};

TEST_F(OverallScoreTest, OnlyBetterResultsOfBuiltInGamesCount) {
  finish(true, 0, 10);
  EXPECT_TRUE(fnReadOverallScores().players.empty());
  EXPECT_EQ(stored("Player 1", "T01"), "");
  finish(true, 30, 100);
  finish(true, 20, 50);  // lower: no change
  EXPECT_EQ(only().score, 30);
  finish(true, 45, 300);  // better: the difference
  EXPECT_EQ(only().score, 45);
  EXPECT_EQ(only().time, 300);
  finish(true, 45, 200);  // equal score, fewer seconds: the time only
  EXPECT_EQ(only().score, 45);
  EXPECT_EQ(only().time, 200);
  choose("Player 1", 2, "FreeCell");
  finish(true, 10, 20);
  EXPECT_EQ(only().score, 55);
  EXPECT_EQ(only().time, 220);
  EXPECT_EQ(only().rawCode.size(), 68u);
  choose("Player 1", 8001, "Custom");
  finish(true, 900, 1);
  EXPECT_EQ(only().score, 55);
}

TEST_F(OverallScoreTest, PlayersAreRankedByScoreThenTime) {
  const struct {
    const char* player;
    int score;
    int seconds;
  } games[] = {{"Ann", 30, 100}, {"Bob", 40, 500}, {"Cid", 30, 90}, {"Dan", 30, 100}};
  for (const auto& g : games) {
    choose(g.player, 0, "Klondike");
    finish(true, g.score, g.seconds);
  }
  std::vector<std::string> names;
  for (const auto& p : fnReadOverallScores().players) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Bob", "Cid", "Ann", "Dan"}));
}

TEST_F(OverallScoreTest, ATamperedFileIsDetectedAndDeleted) {
  for (const char* key : {"T01", "T02", "T03"}) {
    finish(true, 30, 100);
    std::string value = stored("Player 1", key);
    ASSERT_FALSE(value.empty());
    value[1] = static_cast<char>(value[1] == 'A' ? 'B' : 'A');
    fnWriteIniValue(folder / "STAT_GLO.DAT", "Player 1", key, value);
    messages.shown.clear();
    EXPECT_TRUE(fnReadOverallScores().players.empty()) << key;
    ASSERT_EQ(messages.shown.size(), 1u) << key;
    EXPECT_EQ(messages.shown[0].rfind("It appears as if the Overall Score Values are incorrect", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder / "STAT_GLO.DAT"));
  }
}

TEST_F(OverallScoreTest, AnEditedBestScoreIsCaughtByTheNextUpdateOfItsGame) {
  finish(true, 30, 100);
  const std::string plain = fnUnscrambleStatValue(stored("Player 1", "GS-0000"));
  // The filler digits are random, and the weak checksum can match them by chance.
  std::string edited;
  do {
    edited = fnSpreadDigits(TValueKind::GameScore, 3) + plain.substr(10);
  } while (fnReadCheckedValue(TValueKind::GameScore, edited, "").valid);
  fnWriteIniValue(folder / "STAT_GLO.DAT", "Player 1", "GS-0000", fnScrambleStatValue(edited));
  finish(true, 40, 100);
  EXPECT_FALSE(std::filesystem::exists(folder / "STAT_GLO.DAT"));
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(OverallScoreTest, RemovingAllRowsOfAGameTakesItOutOfTheTotals) {
  finish(true, 30, 100);
  choose("Player 1", 2, "FreeCell");
  finish(true, 10, 20);
  fnRemovePlayerHiScores(0, "", "01", true);
  EXPECT_EQ(only().score, 10);
  EXPECT_EQ(only().time, 20);
}

}  // namespace
