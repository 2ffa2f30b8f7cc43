/*
 * Ends short games through the shared test fixture and checks the win and loss record that each
 * player has for each game in Stat.dat. A test picks player and game with choose(), ends games
 * with finish(), then compares the raw bytes of the file or the record fnReadGameStats parses back
 * from it. Session counters live apart from the records, in the settings, and have checks of their
 * own. One test forks a second process to show that two writers sharing the file keep each other's
 * results.
 */
#include "stats/game_stats.h"

#include <sys/wait.h>
#include <unistd.h>

#include "stats_fixture.h"

namespace {

using GameStatsTest = StatsTest;

TEST_F(GameStatsTest, ThreeWinsAndALossGiveTheExactRecord) {
  for (int i = 0; i < 3; ++i) finish(true, 10);
  finish(false, 5);
  // The fields are won, lost, longest winning and losing run, current winning and losing run, then
  // the total score. Three wins at 10 and a loss at 5 total 35; the loss puts the current winning
  // run back to 0 while the longest stays 3.
  EXPECT_EQ(read("Stat.dat"),
            "[Version]\r\nVersion=0300\r\n"
            "\r\n[0018]\r\nPlayer 1=000003 000001 000003 000001 000000 000001 000000000035 000000000000\r\n");
  EXPECT_EQ(fnReadCfgField(m_SessionWon), "0003");
  EXPECT_EQ(fnReadCfgField(m_SessionLost), "0001");
}

TEST_F(GameStatsTest, FirstGameOfAPlayerStartsTheSequences) {
  finish(false, -12);
  choose("Player 2", 18, "Spider");
  finish(true, 7);
  const TStatRecord lost = fnReadGameStats(nullptr, 18, "Player 1").record;
  // The minus sign takes the place of one digit, so a negative total keeps the field twelve
  // characters wide.
  EXPECT_EQ(fnFormatStatRecord(lost), "000000 000001 000000 000001 000000 000001 -00000000012 000000000000");
  const TStatRecord won = fnReadGameStats(nullptr, 18, "Player 2").record;
  EXPECT_EQ(fnFormatStatRecord(won), "000001 000000 000001 000000 000001 000000 000000000007 000000000000");
}

TEST_F(GameStatsTest, AFieldThatIsNoNumberZeroesItAndEveryFieldAfterIt) {
  // Only the 2 ahead of the bad field survives; the well-formed fields behind it are dropped too.
  const TStatRecord r = fnParseStatRecord("000002 0x0001 000003 000004 000005 000006 000000000007 000000000000");
  EXPECT_EQ(r.won, 2);
  EXPECT_EQ(r.lost + r.longestWinning + r.longestLosing + r.currentWinning + r.currentLosing + r.totalScore, 0);
  EXPECT_EQ(fnParseStatRecord("").won, 0);
}

TEST_F(GameStatsTest, ADamagedRecordIsRewrittenWholeByTheNextGame) {
  folder.write("Stat.dat", "[Version]\r\nVersion=0300\r\n[0018]\r\nPlayer 1=000002 xx\r\nPlayer 2=" +
                               std::string(kZeroStatRecord) + "\r\n");
  // The damaged line still yields its leading 2, so this win makes 3, while the runs and the score
  // start again from zero.
  finish(true, 1);
  EXPECT_EQ(fnFormatStatRecord(fnReadGameStats(nullptr, 18, "Player 1").record),
            "000003 000000 000001 000000 000001 000000 000000000001 000000000000");
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 2").record.won, 0);
}

// Two copies of the program ending games at the same moment: every result
// counts, none is written over by the other copy's older record.
TEST_F(GameStatsTest, TwoProcessesEndingGamesTogetherLoseNoResult) {
  // Made before the fork, so that both copies start from the same existing files.
  fnEnsureStatFiles();
  constexpr int kGames = 150;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  const bool inChild = child == 0;
  // The child enters only wins and the parent only losses, so the final counts show whose results
  // went missing.
  for (int i = 0; i < kGames; ++i) fnUpdateGameStats(inChild);
  // _exit keeps the child from running the rest of the test and its teardown. Its messages are in
  // its own memory, so the exit status has to carry them to the parent.
  if (inChild) ::_exit(messages.shown.empty() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy saw a write error";
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
  const TStatRecord r = fnReadGameStats(nullptr, 18, "Player 1").record;
  EXPECT_EQ(r.won, kGames);
  EXPECT_EQ(r.lost, kGames);
}

TEST_F(GameStatsTest, SessionCountersBelongToTheCurrentGameAndPlayerOnly) {
  finish(true);
  finish(false);
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").sessionWon, 1);
  EXPECT_EQ(fnReadGameStats(nullptr, 18, " Player 1").sessionLost, 1);
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "player 1").sessionWon, 0);
  EXPECT_EQ(fnReadGameStats(nullptr, 17, "Player 1").sessionWon, 0);
}

TEST_F(GameStatsTest, PlayedStatusOfEachPlayerAndGame) {
  finish(false);
  choose("Player 2", 17, "Spiderette");
  finish(false);
  finish(true);
  // With the counters gone, the statuses below have to come from the stored records.
  fnClearSessionCounters();
  // A reset leaves the zero record: as never played.
  folder.write("Stat.dat", read("Stat.dat") + "\r\n[0002]\r\nPlayer 2=" + kZeroStatRecord + "\r\n");
  TFileHandle file = fnOpenStatFile();
  EXPECT_EQ(fnGamePlayedStatusOf(&file, 18, "Player 1"), TPlayedStatus::Lost);
  // One loss and one win: a single win is enough for Won.
  EXPECT_EQ(fnGamePlayedStatusOf(&file, 17, "Player 2"), TPlayedStatus::Won);
  EXPECT_EQ(fnGamePlayedStatusOf(&file, 17, "Player 1"), TPlayedStatus::NotPlayed);
  EXPECT_EQ(fnGamePlayedStatusOf(&file, 2, "Player 2"), TPlayedStatus::NotPlayed);
  EXPECT_EQ(fnGamePlayedStatus(17), TPlayedStatus::Won);
}

TEST_F(GameStatsTest, APlayerNamedLikeAHeaderNeverEndsTheSection) {
  // The player's line in section 0018 begins with "[0017]=", which a careless reader would take
  // for the header of game 17 and file Player 1's later loss there.
  choose("[0017]", 18, "Spider");
  finish(true, 3);
  choose("Player 1", 18, "Spider");
  finish(false, 2);
  choose("[0017]", 18, "Spider");
  finish(true, 3);
  choose("Version", 18, "Spider");
  finish(true, 4);
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Version").record.won, 1);
  EXPECT_EQ(read("Stat.dat").substr(0, 25), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "[0017]").record.won, 2);
  EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.lost, 1);
  EXPECT_EQ(fnReadGameStats(nullptr, 17, "Player 1").record.lost, 0);
}

}  // namespace
