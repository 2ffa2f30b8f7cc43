#include "catalogue/game_number_log.h"

#include <gtest/gtest.h>

#include "core/text_utils.h"

namespace {

// A log line with the fields at their columns.
std::string logLine(const std::string& date, const std::string& time, const std::string& game,
                    const std::string& player, bool won, const std::string& number) {
  std::string line = date + " " + time;
  line = fnPadRightStr(line, 30) + fnPadRightStr(game, 50) + " " + fnPadRightStr(player, 30) + " " +
         (won ? "Won " : "Lost");
  line = fnPadRightStr(line, 126) + " " + fnZeroPadInt(std::stoll(number), 13) + " " + fnSpaces(12);
  return line;
}

TEST(GameNumberLog, PreviousGamesAreTheLastOnesNewestFirst) {
  const std::vector<std::string> log{logLine("20240101", "10:00:00", "Spider", "Ann", true, "1"),
                                     logLine("20240102", "10:00:00", "Klondike", "Bob", false, "2"),
                                     logLine("20240103", "10:00:00", "Spider", "Ann", false, "3")};
  const auto games = fnPreviousGames(log, 2);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].number, "0000000000003");
  EXPECT_EQ(games[1].gameName, "Klondike");
  EXPECT_EQ(games[1].player, "Bob");
  EXPECT_FALSE(games[1].won);
  EXPECT_TRUE(fnPreviousGames({}, 100).empty());
}

TEST(GameNumberLog, LostNumbersLeaveOutEveryNumberWonOnceAndKeepTheFirstPlayer) {
  const std::vector<std::string> log{
      logLine("20240101", "09:00:00", "Spider", "Carl", false, "7"),
      logLine("20240102", "09:00:00", "Spider", "ann", false, "7"),
      logLine("20240103", "09:00:00", "Spider", "Bob", true, "7"),  // won once: 7 goes
      logLine("20240104", "09:00:00", "Spider", "Dora", false, "8"),
      logLine("20240105", "09:00:00", "Spider", "bert", false, "8"),   // lost twice: once, by bert
      logLine("20240106", "09:00:00", "Klondike", "Ann", false, "9"),  // another game
      logLine("20240107", "09:00:00", "Spider", "Ann", false, "5"),
  };
  const auto lost = fnLostGameNumbers(log, "Spider  ");
  ASSERT_EQ(lost.size(), 2u);
  EXPECT_EQ(lost[0].number, "0000000000005") << "newest first";
  EXPECT_EQ(lost[1].number, "0000000000008");
  EXPECT_EQ(lost[1].player, "bert");
  EXPECT_EQ(lost[1].date, "20240105");
}

}  // namespace
