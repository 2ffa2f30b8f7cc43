/*
 * Checks the texts of the game information window, which are worked out from plain input without a
 * window. Each test fills a TAboutGameInput, calls fnAboutGameTexts with a date formatter and
 * compares the strings that come back. Covered are the rounding of percentages, the choice of
 * hi-score rows and the texts when no game is current.
 */
#include "catalogue/about_game_texts.h"

#include <gtest/gtest.h>

#include "core/text_utils.h"

namespace {

// Passed in as the date formatter, so the expected dates don't depend on the machine's regional
// settings.
std::string isoDate(int year, int month, int day) {
  return std::to_string(year) + "-" + fnZeroPadInt(month, 2) + "-" + fnZeroPadInt(day, 2);
}

// A hi-score row as stored: score, time, date, player.
std::string row(const std::string& score, const std::string& seconds, const std::string& date,
                const std::string& player) {
  // Columns are fixed: score 6, a space, time 6, a space, the date, 10 spaces, then the player
  // padded to 30. A field of another width would shift those after it.
  return fnPadRightStr(score, 6) + " " + fnPadRightStr(seconds, 6) + " " + date + fnSpaces(10) +
         fnPadRightStr(player, 30);
}

TAboutGameInput game() {
  TAboutGameInput input;
  input.gameCode = 0;
  input.gameName = "Klondike";
  // The trailing spaces are deliberate: two go in, one comes out in currentPlayer, and the name
  // still matches rows stored for "Ann".
  input.player = "Ann  ";
  return input;
}

// The lost share is the rest up to 100, not rounded by itself. With 1 won and 7 lost, 12.5 becomes
// 13 and lost shows 87, where rounding 87.5 would give 88. Without any games both texts are empty.
TEST(AboutGameTexts, PercentagesRoundTheWonShareHalfUp) {
  const struct {
    int won, lost;
    const char* wonText;
    const char* lostText;
  } cases[] = {{51, 49, "(51%)", "(49%)"}, {1, 2, "(33%)", "(67%)"}, {1, 7, "(13%)", "(87%)"}, {0, 0, "", ""}};
  for (const auto& c : cases) {
    TAboutGameInput input = game();
    input.playerResults = {c.won, c.lost};
    // Doubling keeps the percentages but changes the total, so mixing up the two sets of results
    // would show in allTotal.
    input.allResults = {c.won * 2, c.lost * 2};
    const TAboutGameTexts texts = fnAboutGameTexts(input, isoDate);
    EXPECT_EQ(texts.playerWonPercent, c.wonText);
    EXPECT_EQ(texts.playerLostPercent, c.lostText);
    EXPECT_EQ(texts.allWonPercent, c.wonText);
    EXPECT_EQ(texts.allTotal, std::to_string(2 * (c.won + c.lost)));
  }
}

TEST(AboutGameTexts, BestRowsOfThePlayerAndOverall) {
  TAboutGameInput input = game();
  // The overall best is read from the first row alone, even when it is empty. The player's best is
  // the first row with their name: 700 points in 61 seconds, shown as 0:01:01.
  input.hiScoreRows = {row("", "", "", ""), row("   900", "3725", "20260102", "Bob"),
                       row("   700", "61", "20251231", "Ann"), row("   600", "5", "20251111", "Ann")};
  input.publishedWins = 7;
  input.publishedPlays = 10;
  const TAboutGameTexts texts = fnAboutGameTexts(input, isoDate);
  EXPECT_EQ(texts.caption, "Klondike");
  EXPECT_EQ(texts.currentPlayer, "Ann ");
  EXPECT_EQ(texts.playerPoints, "700");
  EXPECT_EQ(texts.playerTime, "0:01:01");
  EXPECT_EQ(texts.playerDate, "2025-12-31");
  EXPECT_EQ(texts.bestPoints, "") << "the first row is empty";
  EXPECT_EQ(texts.chance, "at least 7 in 10");

  // The score "8x0" is no number. The player's search stops there and never reaches the 600 row,
  // while the overall best has already come from the first row; its 3725 seconds are 1:02:05.
  input.hiScoreRows = {row("   900", "3725", "20260102", "Bob"), row("   8x0", "1", "20250101", "Ann"),
                       row("   600", "5", "20251111", "Ann")};
  const TAboutGameTexts broken = fnAboutGameTexts(input, isoDate);
  EXPECT_EQ(broken.bestPoints, "900");
  EXPECT_EQ(broken.bestTime, "1:02:05");
  EXPECT_EQ(fnRTrimStr(broken.bestPlayer), "Bob");
  EXPECT_EQ(broken.playerPoints, "") << "an unreadable row ends the search";
}

// Counts show "0" rather than nothing, while the player and the chance stay empty. The undo text
// carries its own closing bracket.
TEST(AboutGameTexts, NoCurrentGameShowsZeroCounts) {
  TAboutGameInput input;
  input.moves = 0;
  const TAboutGameTexts texts = fnAboutGameTexts(input, isoDate);
  EXPECT_EQ(texts.caption, "Game information");
  EXPECT_EQ(texts.playerWon, "0");
  EXPECT_EQ(texts.allTotal, "0");
  EXPECT_EQ(texts.undos, "0 )");
  EXPECT_EQ(texts.movesAndUndos, "0");
  EXPECT_EQ(texts.currentPlayer, "");
  EXPECT_EQ(texts.chance, "");
}

}  // namespace
