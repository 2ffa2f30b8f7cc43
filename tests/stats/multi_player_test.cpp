#include "core/cfg_file.h"
#include "stats/multi_player.h"
#include "stats/player_names.h"
#include "stats/players.h"
#include "stats_fixture.h"

namespace {

class MultiPlayerTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    folder.write("Cfg.dat", "[Multi_Player_Mode]\r\nPlayer_1=Ann\r\nPlayer_2=Bob\r\nPlayer_3=\r\nNum_Players=2\r\n");
  }
};

TEST_F(MultiPlayerTest, AGameAddsToTheTotalsOfThePlayerWhoPlayedIt) {
  fnUpdatePlayerTotals("Bob", true, 40, 95);
  fnUpdatePlayerTotals("Bob", false, -5, 10);
  const TPlayerTotals bob = fnReadPlayerTotals(2);
  EXPECT_EQ(bob.played, 2);
  EXPECT_EQ(bob.won, 1);
  EXPECT_EQ(bob.score, 35);
  EXPECT_EQ(bob.seconds, 105);
  EXPECT_EQ(fnReadPlayerTotals(1).played, 0);
  fnResetPlayerTotals();
  EXPECT_EQ(fnReadPlayerTotals(2).played, 0);
}

TEST_F(MultiPlayerTest, AGameOfSomeoneElseIsExplainedAndLeavesTheTotals) {
  const std::string before = read("Cfg.dat");
  fnUpdatePlayerTotals("Carl", true, 40, 95);
  EXPECT_EQ(read("Cfg.dat"), before);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].find("Carl"), std::string::npos);
  EXPECT_EQ(messages.shown[0].find("RMPS"), std::string::npos);
}

TEST_F(MultiPlayerTest, TheChoiceOfPlayersIsChecked) {
  const struct {
    TMultiPlayerSetup setup;
    const char* problem;
  } cases[] = {
      {{{"Ann", "", "Bob"}, false, 2}, "Select two Players."},
      {{{"Ann", "Bob", ""}, false, 3}, "Select three Players."},
      {{{"Ann", "Ann ", ""}, false, 2}, "All the selected Players must be different."},
      {{{"Ann", "Bob", "Ann"}, false, 2}, ""},
      {{{"Ann", "Bob", "Ann"}, false, 3}, "All the selected Players must be different."},
  };
  for (const auto& c : cases) EXPECT_EQ(fnMultiPlayerChoiceProblem(c.setup), c.problem);
}

TEST_F(MultiPlayerTest, ARenameReachesTheModesPlayers) {
  ASSERT_TRUE(fnRenameStatFiles("Bob", "Robert").ok);
  EXPECT_EQ(fnReadMultiPlayerSetup().players[1], "Robert");
  EXPECT_EQ(fnMultiPlayerNumber("Robert"), 2);
}

TEST(PlayerNames, NamesThatCannotBecomePartOfAPathAreRefused) {
  const struct {
    const char* name;
    bool usable;
  } cases[] = {{"Ann", true},
               {"Ann Lee", true},
               {"", false},
               {"a/b", false},
               {"a=b", false},
               {"a;b", false},
               {" Ann", false},
               {"Ann ", false},
               {"[Ann", false},
               {"Version", false},
               {"..", false},
               {"Versions", true},
               {"abcdefghijabcdefghijabcdefghij", true},
               {"abcdefghijabcdefghijabcdefghijk", false}};
  for (const auto& c : cases) EXPECT_EQ(fnIsUsablePlayerName(c.name), c.usable) << c.name;
  EXPECT_EQ(fnPlayerNameProblem(""), "Please enter at least 1 character.");
}

TEST_F(MultiPlayerTest, ThePlayerListKeepsTwentyNamesInOrder) {
  std::vector<std::string> players;
  for (int i = 1; i <= 20; ++i) players.push_back("P" + std::to_string(i));
  ASSERT_TRUE(fnSavePlayerList(players, "P3"));
  EXPECT_EQ(fnCfgPlayerNames(), players);
  EXPECT_EQ(fnCfgReadString("Preference", "UserDefault", ""), "P3");
  players.resize(2);
  ASSERT_TRUE(fnSavePlayerList(players, "P1"));
  EXPECT_EQ(fnCfgPlayerNames(), players);
}

TEST_F(MultiPlayerTest, AProgressionFileIsNeverMadeForANameThatCannotBeAPath) {
  choose("[Version", 18, "Spider");
  finish(true);
  EXPECT_FALSE(std::filesystem::exists(folder / "Stat_prg_[Version.dat"));
  choose("Version", 18, "Spider");
  finish(true);
  EXPECT_FALSE(std::filesystem::exists(folder / "Stat_prg_Version.dat"));
}

}  // namespace
