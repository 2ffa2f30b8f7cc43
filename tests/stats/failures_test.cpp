#include <filesystem>

#include "stats/game_stats.h"
#include "stats/web_values.h"
#include "stats_fixture.h"

namespace {

using FailuresTest = StatsTest;

TEST_F(FailuresTest, AFileThatCannotBeWrittenIsReportedOnceAndTheOthersAreWritten) {
  // A folder where the table file should be: no write can replace it.
  std::filesystem::create_directory(folder / "Stat_scr.dat");
  finish(true, 30);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], "Write error on file: " + (folder / "Stat_scr.dat"));
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.won, 1);
  EXPECT_EQ(read("Stat_log.dat").size(), 156u);
  EXPECT_EQ(read("Stat_prg_Player 1.dat").size(), 4u);
  EXPECT_EQ(fnReadInternetGameValues(18, "Player 1").won, 1);
  // The run has said it: the next game, and another file failing, say nothing more.
  std::filesystem::remove(folder / "Stat_uni.dat");
  std::filesystem::create_directory(folder / "Stat_uni.dat");
  finish(false, 1);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.lost, 1);
}

TEST_F(FailuresTest, FilesAreFoundWhateverTheLetterCase) {
  folder.write("STAT.DAT", "[Version]\r\nVersion=0300\r\n");
  folder.write("stat_glo.dat", "[Version]\r\nVOvS=0300\r\n");
  finish(true, 30);
  EXPECT_FALSE(std::filesystem::exists(folder / "Stat.dat"));
  EXPECT_FALSE(std::filesystem::exists(folder / "STAT_GLO.DAT"));
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.won, 1);
  EXPECT_NE(read("stat_glo.dat").find("[Player 1]"), std::string::npos);
}

TEST_F(FailuresTest, ADamagedWebValueDeletesTheFileWithItsMessage) {
  finish(true);
  std::string file = read("Stat_uni.dat");
  const auto at = file.find("GW-0018=") + 9;
  file[at] = static_cast<char>(file[at] + 1);
  folder.write("Stat_uni.dat", file);
  EXPECT_FALSE(fnReadInternetGameValues(18, "Player 1").valid);
  EXPECT_FALSE(std::filesystem::exists(folder / "Stat_uni.dat"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].rfind("It appears as if the Internet Single Game Values", 0), 0u);
}

TEST_F(FailuresTest, WebCodesAreTwoAndBase64Characters) {
  finish(true);
  const TWebGameValues values = fnReadInternetGameValues(18, "Player 1");
  const std::string single = fnBuildSingleGameCode(18, "Player 1", values);
  EXPECT_EQ(single.size(), 105u);
  EXPECT_EQ(single[0], '2');
  EXPECT_NE(single, fnBuildSingleGameCode(18, "Player 1", values));
  const std::string overall = fnBuildOverallCode("Player 1", std::string(68, 'k'));
  EXPECT_EQ(overall[0], '2');
  for (char c : single.substr(1) + overall.substr(1))
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '=') << c;
}

}  // namespace
