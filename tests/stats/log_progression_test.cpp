#include "stats/progression.h"
#include "stats/stat_log.h"
#include "stats_fixture.h"

namespace {

using LogTest = StatsTest;

TEST_F(LogTest, TheLogLineHoldsEveryFieldInItsColumns) {
  fnWriteCfgField(m_DealNumber, "1234567890123");
  StateInts[siMoveCount] = 120;
  StateInts[siUndoCount] = 3;
  finish(true, 42, 3725);
  const std::string file = read("Stat_log.dat");
  ASSERT_EQ(file.size(), 156u);
  EXPECT_EQ(file.substr(154), "\r\n");
  const std::string expected = "20040315 10:20:30 003725 0018 " + fnPadRightStr("Spider", 50) + " " +
                               fnPadRightStr("Player 1", 30) + " Won  01 42     1234567890123   2000 000123";
  EXPECT_EQ(file.substr(0, 154), expected);
  finish(false, -7, 5);
  const std::string second = read("Stat_log.dat").substr(156, 154);
  EXPECT_EQ(second.substr(112, 14), "Lost 01 -7    ");
}

TEST_F(LogTest, RecordCountIsEstimatedFromTheFirstLine) {
  EXPECT_EQ(fnCountLogRecords(), 0);
  const std::string line = std::string(154, 'a') + "\r\n";
  std::string log;
  for (int i = 0; i < 1000; ++i) log += line;
  folder.write("stat_log.dat", log);
  EXPECT_EQ(fnCountLogRecords(), 1000);
  folder.write("stat_log.dat", std::string(76, 'b') + "\r\n" + log);
  EXPECT_EQ(fnCountLogRecords(), static_cast<int>((log.size() + 78) / 78));
}

TEST_F(LogTest, Game412WonInMarch2004AppendsItsFourBytes) {
  choose("Player 1", 412, "Four hundred twelve");
  finish(true, 0, 10, fnLocalMoment(2004, 3, 9));
  EXPECT_EQ(read("Stat_prg_Player 1.dat"), std::string({char(37), char(45), char(37), char(103)}));
  finish(false, 0, 10, fnLocalMoment(2011, 12, 31));
  const std::string bytes = read("Stat_prg_Player 1.dat");
  ASSERT_EQ(bytes.size(), 8u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 44);
  EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 62);
  const auto records = fnUnpackProgressRecords(bytes);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].gameCode, 412);
  EXPECT_FALSE(records[1].won);
  // Codes up to 9999 stay single bytes, past the ASCII range.
  EXPECT_EQ(fnPackProgressRecord(9999, "20991201", true), std::string({char(132), char(132), char(132), char(112)}));
}

TEST_F(LogTest, ARebuiltProgressionFileEqualsTheOneWrittenGameByGame) {
  const struct {
    const char* player;
    int code;
    bool won;
    int month;
  } games[] = {{"Player 1", 18, true, 1},   {"Player 12", 18, true, 2},  {"player 1", 5, false, 3},
               {"Player 1", 412, false, 4}, {"Player 1", 8001, true, 5}, {"Player 2", 0, false, 6},
               {"Player 1", 0, false, 7}};
  for (const auto& g : games) {
    choose(g.player, g.code, "Game");
    finish(g.won, 1, 10, fnLocalMoment(2019, g.month, 2));
  }
  choose("Player 1", 18, "Spider");
  const std::string written = read("Stat_prg_Player 1.dat");
  EXPECT_EQ(written.size(), 16u);
  std::filesystem::remove(folder / "Stat_prg_Player 1.dat");
  fnEnsureStatFiles();
  EXPECT_EQ(read("Stat_prg_Player 1.dat"), written);
  // A player without a line in the log gets an empty file.
  choose("Nobody", 18, "Spider");
  fnEnsureStatFiles();
  EXPECT_TRUE(std::filesystem::exists(folder / "Stat_prg_Nobody.dat"));
  EXPECT_EQ(read("Stat_prg_Nobody.dat"), "");
}

TEST_F(LogTest, ProgressionFilesOfEveryListedPlayerAreDeleted) {
  folder.write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=\r\nUser003=Player 3\r\n");
  finish(true);
  choose("Player 3", 18, "Spider");
  finish(true);
  choose("Player 4", 18, "Spider");
  finish(true);
  fnDeleteProgressFiles();
  EXPECT_FALSE(std::filesystem::exists(folder / "Stat_prg_Player 1.dat"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Stat_prg_Player 3.dat"));
  EXPECT_TRUE(std::filesystem::exists(folder / "Stat_prg_Player 4.dat"));
}

}  // namespace
