/*
 * Exercises the hi-score tables: their default rows, where a result enters, how rows are laid out
 * in Stat_scr.dat, and how clearing and converting change them. Results go in through finish() and
 * are read back as fixed-width rows, so many checks depend on exact column offsets. A table
 * belongs to a game code and a scoring kind, and the tables of one game share a section of the
 * file. Results from real play also pass on to the overall score, even when they miss the table.
 */
#include "stats/hi_scores.h"

#include "core/util_ini.h"
#include "stats/overall_score.h"
#include "stats_fixture.h"

namespace {

class HiScoresTest : public StatsTest {
 protected:
  // The score is the first six characters of a row. An empty row gives -1, which keeps it apart
  // from a real score of 0.
  std::vector<long long> scores(int code) {
    std::vector<long long> result;
    for (const std::string& row : fnReadHiScoreRows(true, code, "01"))
      result.push_back(fnIsEmptyHiScoreRow(row) ? -1 : std::stoll(row.substr(0, 6)));
    return result;
  }
  // The name fills 30 columns from column 32, behind score, seconds, date and time; the padding is
  // trimmed for comparing.
  std::string nameAt(int code, int row) {
    return fnRTrimStr(fnReadHiScoreRows(true, code, "01")[static_cast<std::size_t>(row)].substr(32, 30));
  }
};

TEST_F(HiScoresTest, DefaultRowsOfAFiftyTwoCardGame) {
  const auto rows = fnLoadHiScores(true, 0, "01");
  ASSERT_EQ(rows.size(), 20u);
  // The top score equals the 52 cards. Twelve steps of 3 lead down to 16, then seven steps of 2
  // lead to 2.
  EXPECT_EQ(scores(0),
            (std::vector<long long>{52, 49, 46, 43, 40, 37, 34, 31, 28, 25, 22, 19, 16, 14, 12, 10, 8, 6, 4, 2}));
  EXPECT_EQ(rows[0].substr(0, 14), "000052 000260 ");
  EXPECT_EQ(rows[0].substr(32, 30), fnPadRightStr("* Alma", 30));
  EXPECT_EQ(rows[19].substr(63), "000000000000000 Won  x");
  std::set<std::string> names;
  for (const std::string& row : rows) names.insert(row.substr(32, 30));
  // A set drops duplicates, so 20 entries mean that no default name appears twice.
  EXPECT_EQ(names.size(), 20u);
}

TEST_F(HiScoresTest, DefaultScoresFollowTheCardsAndTheMaximum) {
  const auto firstScores = [](int maximum, int cards) {
    std::vector<long long> result;
    for (const std::string& row : fnDefaultHiScoreRows(maximum, cards, "20040315", "10:20:30"))
      result.push_back(std::stoll(row.substr(0, 6)));
    return result;
  };
  const auto spider = firstScores(0, 104);
  EXPECT_EQ(spider[0], 104);
  EXPECT_EQ(spider[1], 98);
  // With 104 cards the first twelve steps are 6 and the next is 5: 104 - 72 - 5 = 27.
  EXPECT_EQ(spider[13], 104 - 12 * 6 - 5);
  const auto capped = firstScores(40, 104);  // D = 20: steps of 2
  EXPECT_EQ(capped[0], 20);
  EXPECT_EQ(capped[1], 18);
  // Steps of 2 all the way down from 20 would pass zero, yet the last row still holds 1.
  EXPECT_EQ(capped[19], 1);
}

TEST_F(HiScoresTest, EveryLineIsTheKeyAndEightyFiveCharacters) {
  finish(true, 30);
  finish(false, 3);
  const std::string file = read("Stat_scr.dat");
  int rows = 0;
  // The first search lands on the key itself; the later ones land on the line end before it, which
  // the body skips. Searching for the line end as well keeps a "01-" inside a row from being
  // counted as a key.
  for (std::size_t at = file.find("01-"); at != std::string::npos; at = file.find("\r\n01-", at)) {
    if (at != 0 && file.compare(at, 2, "\r\n") == 0) at += 2;
    const std::string line = file.substr(at, file.find("\r\n", at) - at);
    // Six characters are the key with its equals sign, such as "01-01=", and 85 are the row.
    EXPECT_EQ(line.size(), 6u + 85u) << line;
    EXPECT_EQ(line.substr(0, 3), "01-");
    EXPECT_EQ(line.substr(5, 1), "=");
    EXPECT_EQ(line.back(), 'x');
    ++rows;
  }
  EXPECT_EQ(rows, 20);
}

TEST_F(HiScoresTest, TheNewRowHoldsTheResult) {
  fnWriteCfgField(m_DealNumber, "4711");
  // A lost game enters the table as well, given a high enough score.
  finish(false, 300, 95);
  const std::string row = fnReadHiScoreRows(true, 18, "01")[0];
  EXPECT_EQ(row, "000300 000095 20040315 10:20:30 " + fnPadRightStr("Player 1", 30) + " " + fnPadRightStr("4711", 15) +
                     " Lost x");
  ASSERT_EQ(shownHiScores.size(), 1u);
  EXPECT_EQ(shownHiScores[0].mode, 0);
  EXPECT_EQ(shownHiScores[0].row, 0);
  EXPECT_EQ(shownHiScores[0].message, "Congratulations! Your score has made the \"Spider\" Hi-Scores list!");
}

TEST_F(HiScoresTest, EqualScoreAndSecondsEnterBelow) {
  choose("Player 1", 0, "Klondike");
  fnLoadHiScores(true, 0, "01");
  // Row 5 holds 40 points in 200 seconds.
  struct TCase {
    long long score, seconds;
    int place;
  } cases[] = {{40, 200, 5}, {40, 199, 4}, {40, 201, 5}, {41, 999, 4}, {1, 5, -1}, {2, 9, 19}};
  // The place is counted from 0 and the 40-point row is at 4. An equal result goes to 5, one
  // second less takes 4, and 41 points take 4 however slow the game was. -1 means no place; 2
  // points in 9 seconds still beat the last row.
  for (const TCase& c : cases) {
    auto rows = fnDefaultHiScoreRows(0, 52, "20040315", "10:00:00");
    EXPECT_EQ(fnHiScorePlace(rows, c.score, c.seconds), c.place) << c.score << " " << c.seconds;
  }
  // With the confirmation off the row is entered without opening the hi-score window.
  fnWriteCfgField(m_ConfirmEnterHiScores, "N");
  finish(true, 40, 200);
  EXPECT_EQ(nameAt(0, 5), "Player 1");
  EXPECT_EQ(nameAt(0, 4), "* Edith");
  EXPECT_TRUE(shownHiScores.empty());
}

// A section holds the tables of every scoring kind: writing one, by a game
// of that kind or by clearing it, keeps the others' rows as they were.
TEST_F(HiScoresTest, WritingOneKindsTableKeepsTheOtherKindsRows) {
  finish(true, 300);
  // Game 19 gets a hand-made table of kind 01 with one empty row, so that clearing its kind 02 has
  // something it must leave alone.
  folder.write("Stat_scr.dat", read("Stat_scr.dat") + "[0019]\r\n01-01=" + fnEmptyHiScoreRow() + "\r\n");
  const std::vector<std::string> before = fnReadHiScoreRows(true, 18, "01");
  const std::vector<std::string> otherGame = fnReadHiScoreRows(true, 19, "01");
  ASSERT_EQ(nameAt(18, 0), "Player 1");
  ASSERT_EQ(otherGame[0], fnEmptyHiScoreRow());
  fnWriteCfgField(m_ScoreKind, "02");
  finish(true, 200);
  fnClearGameHiScores(19, "02");
  EXPECT_EQ(fnReadHiScoreRows(true, 18, "01"), before);
  EXPECT_EQ(fnRTrimStr(fnReadHiScoreRows(true, 18, "02")[0].substr(32, 30)), "Player 1");
  EXPECT_EQ(fnReadHiScoreRows(true, 19, "01"), otherGame);
  EXPECT_TRUE(fnIsEmptyHiScoreRow(fnReadHiScoreRows(true, 19, "02")[0]));
}

TEST_F(HiScoresTest, AResultBelowEveryRowWritesNothingButReachesTheOverallScore) {
  choose("Player 1", 0, "Klondike");
  // Loaded before the bytes are taken, so that setting up the default table cannot be mistaken for
  // the result being written.
  fnLoadHiScores(true, 0, "01");
  const std::string before = read("Stat_scr.dat");
  // The lowest default row of this game holds 2 points, so 1 point finds no place.
  finish(true, 1, 500);
  EXPECT_EQ(read("Stat_scr.dat"), before);
  const TOverallScores overall = fnReadOverallScores();
  ASSERT_EQ(overall.players.size(), 1u);
  EXPECT_EQ(overall.players[0].score, 1);
}

TEST_F(HiScoresTest, AfterClearingEverythingTablesStartEmpty) {
  finish(true, 5);
  fnClearScores(18, "Player 1", true, true, "01");
  // The Cleared mark stays behind in the otherwise emptied file; it is what lets later tables
  // start without the default rows.
  EXPECT_EQ(read("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
  finish(true, 0);
  // Even a score of 0 takes the top place, as empty rows rank below it.
  EXPECT_EQ(scores(18),
            (std::vector<long long>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(HiScoresTest, RemovingAPlayerKeepsLongerNamesAndPadsTheTable) {
  fnWriteCfgField(m_ConfirmEnterHiScores, "N");
  finish(true, 500);
  choose("Player 12", 18, "Spider");
  finish(true, 400);
  choose("Player 1", 18, "Spider");
  finish(true, 300);
  // Player 1 holds rows 0 and 2. Taking both out moves Player 12 up to the top and leaves 18 rows,
  // so two empty ones are added at the end. Matching by prefix would have removed Player 12 too.
  fnClearScores(18, "Player 1", false, false, "01");
  EXPECT_EQ(nameAt(18, 0), "Player 12");
  EXPECT_EQ(nameAt(18, 1), "* Alma");
  EXPECT_EQ(scores(18).back(), -1);
  EXPECT_EQ(scores(18).size(), 20u);
}

TEST_F(HiScoresTest, ClearingAllGamesOfAPlayerTakesCustomGamesToo) {
  fnWriteCfgField(m_ConfirmEnterHiScores, "N");
  finish(true, 500);
  choose("Player 1", 8003, "My Spider");
  finish(true, 500);
  choose("Player 2", 8003, "My Spider");
  finish(true, 400);
  // The code -1 stands for all games, here the built-in 18 and the custom 8003.
  fnClearScores(-1, "Player 1", false, true, "01");
  EXPECT_EQ(nameAt(18, 0), "* Alma");
  EXPECT_EQ(nameAt(8003, 0), "Player 2");
  EXPECT_NE(nameAt(8003, 1), "Player 1");
}

TEST_F(HiScoresTest, AnOlderTableFileIsConvertedInPlace) {
  // The old row stops right after the name, without padding, deal number or result, and the second
  // row has no text at all.
  folder.write("Stat_scr.dat",
               "[Version]\r\nVersion=0200\r\n[0018]\r\n01-01=000010 000050 20040315 10:20:30 Player 1\r\n"
               "01-02=\r\n[Other]\r\nKey=1\r\n");
  folder.write("Cfg.dat", "[Preference]\r\nCards_Animate=S\r\nConfirmQuit=S\r\n");
  EXPECT_TRUE(fnUpgradeStatScrFile());
  const std::string file = read("Stat_scr.dat");
  EXPECT_EQ(file.substr(0, 27), "[Version]\r\nVersion=0300\r\n\r\n");
  const auto rows = fnReadHiScoreRows(true, 18, "01");
  EXPECT_EQ(rows[0].size(), 85u);
  EXPECT_EQ(rows[0].substr(32, 8), "Player 1");
  EXPECT_TRUE(fnIsEmptyHiScoreRow(rows[1]));
  EXPECT_EQ(rows[1].size(), 85u);
  std::string other;
  fnReadIniValue(nullptr, folder / "Stat_scr.dat", "Other", "Key", "", other);
  EXPECT_EQ(other, "1");
  EXPECT_EQ(folder.entryCount(), 2u);  // no temporary file left behind
  // The same upgrade turns the old S settings in Cfg.dat into Y.
  EXPECT_NE(read("Cfg.dat").find("Cards_Animate=Y"), std::string::npos);
  // The version now reads 0300, so a second call finds nothing to convert.
  EXPECT_FALSE(fnUpgradeStatScrFile());
}

}  // namespace
