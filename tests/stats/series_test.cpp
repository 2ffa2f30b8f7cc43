/*
 * Checks the life of a Series, a set of games played in a row: starting it, recording each result,
 * going on after a restart, and totalling it into the Series hi-scores. The run lives in
 * Series_e01.dat, so most tests call one step and then compare that file's exact bytes.
 * MainGame.m_SeriesGameNum holds the place of the current game and is 0 when no Series runs.
 * SeriesPorts are callbacks that the tests fill in to stand for the engine and the windows. The
 * remaining tests cover the player's own Series in Series.dat and the default hi-score rows.
 */
#include <filesystem>

#include "core/cfg_file.h"
#include "engine/rules/rule_loader.h"
#include "stats/hi_scores.h"
#include "stats/series_play.h"
#include "stats/series_run.h"
#include "stats/series_store.h"
#include "stats/stat_summaries.h"
#include "stats_fixture.h"

namespace {

namespace fs = std::filesystem;

class SeriesTest : public StatsTest {
 protected:
  // The ports and the game number are global. Tests store lambdas there that refer to their own
  // local variables, so a port left set would reach dead variables when a later test called it.
  void TearDown() override {
    SeriesPorts = {};
    MainGame.m_SeriesGameNum = 0;
    StatsTest::TearDown();
  }
  // A Series.dat of records with these ids and names.
  void writeUserSeries(const std::vector<std::pair<int, std::string>>& series) {
    std::string bytes = "[R-0530]\r\n";
    for (const auto& [id, name] : series) {
      // A record takes ten lines: the id in 4 digits with the name padded to 50, an empty line,
      // the game codes run together in 4 digits each, and seven empty lines.
      bytes += fnZeroPadInt(id, 4) + fnPadRightStr(name, 50) + "\r\n\r\n00180005\r\n";
      for (int i = 0; i < 7; ++i) bytes += "\r\n";
    }
    folder.write("Series.dat", bytes);
  }
};

TEST_F(SeriesTest, StartingABuiltInSeriesWritesItsFileInPlayingOrder) {
  const TSeriesStart start = fnStartSeries(6, false, {});
  ASSERT_TRUE(start.ok);
  EXPECT_EQ(start.firstGame, 2);
  // Played is the place of the game now to be played, counted from 1, so a fresh Series stands at
  // 001 with all its scores empty.
  EXPECT_EQ(read("Series_e01.dat"),
            "[Series]\r\nNumber=6\r\nPlayer=Player 1\r\nNumGames=003\r\nPlayed=001\r\n\r\n[Games]\r\n001=002\r\n"
            "002=003\r\n003=091\r\n\r\n[Scores]\r\n001=\r\n002=\r\n003=\r\n");
  EXPECT_EQ(fnGetCurrentSeriesId(), 6);
  // Shuffled: always the last of the remaining games.
  ASSERT_TRUE(fnStartSeries(6, true, [](int n) { return n - 1; }).ok);
  EXPECT_NE(read("Series_e01.dat").find("001=091\r\n002=003\r\n003=002\r\n"), std::string::npos);
  // An unknown Series id is refused.
  EXPECT_FALSE(fnStartSeries(42, false, {}).ok);
}

TEST_F(SeriesTest, ResultLinesOfWonAndLostCatalogueAndCustomGames) {
  const std::vector<int> params = fnReadGameParams(18, {52, 386});
  // The highest score is worked out from the game's own parameters, so the case that must end in Y
  // follows the catalogue.
  const long long maximum = fnMaximumScore(params[0], params[1]);
  // A line holds the seconds in 6 digits, the result, the scoring kind and the score padded to 6.
  // The catalogue game ends in Y when the score reaches its maximum and in N otherwise; the custom
  // game 8001 has no such mark.
  const struct {
    int code;
    bool won;
    int seconds;
    std::string score;
    std::string line;
  } cases[] = {
      {18, false, 83, "12", "001=000083 Lost 01 12      N"},
      {18, true, 5, std::to_string(maximum), "001=000005 Won  01 " + fnPadRightStr(std::to_string(maximum), 6) + "  Y"},
      {8001, false, 83, "12", "001=000083 Lost 01 12     "},
      {8001, true, 999999, "-3", "001=999999 Won  01 -3     "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // A new start for each case puts every result in place 001 and moves Played to 2. The result
    // goes by place and not by code, as neither 18 nor 8001 belongs to this Series.
    ASSERT_TRUE(fnStartSeries(6, false, {}).ok);
    ASSERT_TRUE(fnRecordSeriesResult(c.code, c.won, c.seconds, "01", c.score));
    TSeriesRun run;
    ASSERT_TRUE(fnReadSeriesRun(run));
    EXPECT_EQ(run.scores[0], c.line);
    EXPECT_EQ(run.played, 2);
  }
}

TEST_F(SeriesTest, AResultThatCannotBePlacedLeavesTheFileAndEndsTheSeries) {
  ASSERT_TRUE(fnStartSeries(6, false, {}).ok);
  // Swaps the number in "Played=001", 10 characters long, for letters of the same length, so the
  // place of the result can't be read.
  const std::string broken = [&] {
    std::string bytes = read("Series_e01.dat");
    bytes.replace(bytes.find("Played=001"), 10, "Played=abc");
    return bytes;
  }();
  folder.write("Series_e01.dat", broken);
  EXPECT_FALSE(fnRecordSeriesResult(1, true, 10, "01", "5"));
  EXPECT_EQ(read("Series_e01.dat"), broken);
  // Through the end of a game: the series ends and is totalled once.
  MainGame.m_SeriesGameNum = 1;
  fnRecordSeriesGame(1, true, 10);
  EXPECT_FALSE(fs::exists(folder / "Series_e01.dat"));
  EXPECT_EQ(MainGame.m_SeriesGameNum, 0);
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(SeriesTest, ThreeGamesPlayedThroughEndWithTheirTotalInTheSeriesHiScores) {
  std::vector<int> dealt;
  bool managerOpened = false;
  // Stands in for the engine's dealing. It must set the register through choose, because the loop
  // below reads the code of the game just dealt from there.
  SeriesPorts.selectGame = [&](int code, const std::string& name, const std::string& player) {
    dealt.push_back(code);
    choose(player, code, name);
    return true;
  };
  SeriesPorts.openManager = [&] { managerOpened = true; };
  ASSERT_TRUE(fnPlaySeries(6, false, "Player 2", "Freecell variations", -10));
  EXPECT_EQ(MainGame.m_SeriesGameNum, 1);
  EXPECT_EQ(fnCfgReadString("Preference", "Series_Num", ""), "6");
  const int scores[] = {40, 25, 31};
  for (int score : scores) {
    // The score goes into the register before the call, since fnRecordSeriesGame takes only the
    // code, the result and the seconds.
    fnWriteCfgField(m_Score, std::to_string(score));
    fnRecordSeriesGame(fnStrToIntDef(fnReadCfgField(m_GameCode), 0), true, 100);
    fnPlayNextSeriesGame(false);
  }
  EXPECT_EQ(dealt, (std::vector<int>{2, 3, 91}));
  // After the third result there is nothing left to deal, so asking for the next game opens the
  // manager instead.
  EXPECT_TRUE(managerOpened);
  EXPECT_FALSE(fs::exists(folder / "Series_e01.dat"));
  const std::vector<std::string> rows = fnReadHiScoreRows(false, 6, "01");
  bool found = false;
  for (const std::string& row : rows)
    if (row.substr(0, 13) == "000096 000300" && row.find("Player 2") != std::string::npos) found = true;
  EXPECT_TRUE(found);
}

TEST_F(SeriesTest, QuittingAfterTwoOfFiveGamesTotalsThemAsALostSeries) {
  ASSERT_TRUE(fnStartSeries(2, false, {}).ok);
  ASSERT_TRUE(fnRecordSeriesResult(90, true, 30, "01", "10"));
  ASSERT_TRUE(fnRecordSeriesResult(94, true, 45, "01", "20"));
  TSeriesRun run;
  ASSERT_TRUE(fnReadSeriesRun(run));
  const TSeriesTotals totals = fnSeriesTotals(run);
  EXPECT_EQ(totals.score, 30);
  EXPECT_EQ(totals.seconds, 75);
  // Both games played were won, yet the Series counts as lost because three of its five places
  // have no result.
  EXPECT_FALSE(totals.won);
  EXPECT_FALSE(totals.maxReached);
  EXPECT_EQ(fnNextSeriesGame(false), 95);
  EXPECT_EQ(fnNextSeriesGame(true), 128);
}

// The end of a session notes a Series between its games in its file; the
// next start deals its next game as the Next-game button does, and a file
// without the note is left to the start as before.
TEST_F(SeriesTest, ASeriesNotedBetweenItsGamesGoesOnAtItsNextGame) {
  ASSERT_TRUE(fnStartSeries(6, false, {}).ok);
  const std::string unnoted = read("Series_e01.dat");
  // A Series that has only been started is not due: its current game has no result yet.
  EXPECT_FALSE(fnSeriesNextGameDue());
  EXPECT_FALSE(fnPlayDueSeriesGame()) << "a Series whose game was never decided";
  ASSERT_TRUE(fnRecordSeriesResult(2, false, 30, "01", "7"));
  const std::string decided = read("Series_e01.dat");

  ASSERT_TRUE(fnNoteSeriesNextGameDue());
  std::string noted = decided;
  // Skipping 2 characters passes the line end after Played, so the note becomes the last line of
  // the [Series] section, before the empty line.
  noted.insert(noted.find("\r\n\r\n[Games]") + 2, "NextGameDue=Y\r\n");
  EXPECT_EQ(read("Series_e01.dat"), noted);
  TSeriesRun run;
  ASSERT_TRUE(fnReadSeriesRun(run));
  EXPECT_TRUE(run.nextGameDue);
  EXPECT_EQ(run.played, 2);

  std::vector<int> dealt;
  bool shown = false;
  bool commands = false;
  SeriesPorts.selectGame = [&](int code, const std::string& name, const std::string& player) {
    dealt.push_back(code);
    choose(player, code, name);
    return true;
  };
  SeriesPorts.showDisplay = [&](bool on) { shown = on; };
  SeriesPorts.enableCommands = [&](bool on) { commands = on; };
  EXPECT_TRUE(fnPlayDueSeriesGame());
  // With one result recorded, place 2 is due, which holds game 3.
  EXPECT_EQ(dealt, std::vector<int>{3});
  EXPECT_EQ(MainGame.m_SeriesGameNum, 2);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(commands);
  // Dealing takes the note out again and leaves the rest as it was, so the second call below finds
  // nothing due.
  EXPECT_EQ(read("Series_e01.dat"), decided) << "a later start would deal it again";
  EXPECT_FALSE(fnPlayDueSeriesGame());
  EXPECT_EQ(dealt.size(), 1u);
  EXPECT_TRUE(messages.shown.empty());

  // Its next result drops the note: the game it waited for is played.
  ASSERT_TRUE(fnNoteSeriesNextGameDue());
  ASSERT_TRUE(fnRecordSeriesResult(3, true, 40, "01", "9"));
  EXPECT_FALSE(fnSeriesNextGameDue());
  // Over its last game, the Series has no next game to wait for.
  ASSERT_TRUE(fnRecordSeriesResult(91, true, 50, "01", "11"));
  const std::string over = read("Series_e01.dat");
  // All three places are decided, so the note is refused and the file stays unchanged.
  EXPECT_FALSE(fnNoteSeriesNextGameDue());
  EXPECT_EQ(read("Series_e01.dat"), over);
  EXPECT_EQ(unnoted.find("NextGameDue"), std::string::npos);
}

// A lone file that is not noted is not read: a damaged one is not told.
TEST_F(SeriesTest, ALoneFileWithoutTheNoteIsNotRead) {
  folder.write("Series_e01.dat", "Number=7");
  EXPECT_FALSE(fnPlayDueSeriesGame());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(fs::exists(folder / "Series_e01.dat"));
  // Noted but damaged: the Series ends, told, its file kept aside.
  folder.write("Series_e01.dat", "[Series]\r\nNumber=7\r\nNextGameDue=Y\r\n");
  EXPECT_FALSE(fnPlayDueSeriesGame());
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_FALSE(fs::exists(folder / "Series_e01.dat"));
}

TEST_F(SeriesTest, UserSeriesIdsNamesAndDeletion) {
  EXPECT_EQ(fnNextFreeSeriesId(), 5000);
  writeUserSeries({{5000, "Beta"}, {5002, "alpha"}, {5003, "Gamma"}});
  // The lowest gap is used, not the number after the highest: with 5000, 5002 and 5003 taken, 5001
  // is free. Without a file the ids begin at 5000.
  EXPECT_EQ(fnNextFreeSeriesId(), 5001);
  const auto listed = fnListUserSeries();
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].name, "alpha");
  EXPECT_EQ(listed[1].name, "Beta");
  EXPECT_EQ(fnGetSeriesName(5003), "Gamma");
  EXPECT_EQ(fnGetSeriesGames(5000), (std::vector<std::string>{"0018", "0005"}));

  // An id of -1 asks for a new Series. Names are compared trimmed and without regard to case, so "
  // beta " clashes with "Beta", and 5002 may not take the name of 5003.
  const struct {
    int id;
    const char* name;
    const char* message;
  } refused[] = {{-1, "  beta ", "This Series name already exists."},
                 {-1, "   ", "Please enter at least 1 character."},
                 {5002, "GAMMA", "This Series name already exists."}};
  for (const auto& r : refused) EXPECT_EQ(fnSaveUserSeries(r.id, r.name, {1}).message, r.message);
  // A Series doesn't clash with its own name, so only changing the case is allowed, and the same
  // game may appear twice.
  EXPECT_TRUE(fnSaveUserSeries(5002, "Alpha", {1, 1}).ok);
  const TSavedSeries added = fnSaveUserSeries(-1, " Delta ", {7});
  ASSERT_TRUE(added.ok);
  EXPECT_EQ(added.id, 5001);
  EXPECT_EQ(fnGetSeriesName(5001), "Delta");
  EXPECT_EQ(fnGetSeriesGames(5002), (std::vector<std::string>{"0001", "0001"}));

  const std::string before = read("Series.dat");
  fnDeleteUserSeries(5001);
  // The new record stood last in the file despite its lower id. It took 54 characters for id and
  // name, 4 for its one game code and 20 for ten line ends, 78 in all, and deletion must remove
  // just those.
  EXPECT_EQ(read("Series.dat"), before.substr(0, before.size() - (4 + 50) - 4 - 10 * 2));
}

TEST_F(SeriesTest, ANewSeriesWithoutAFreeIdIsRefused) {
  std::vector<std::pair<int, std::string>> all;
  // Takes every id from 5000 to 9999. The next would be 10000, which doesn't fit the 4-digit
  // field, so saving must fail and leave the file alone.
  for (int id = 5000; id <= 9999; ++id) all.push_back({id, "S" + std::to_string(id)});
  writeUserSeries(all);
  EXPECT_EQ(fnNextFreeSeriesId(), 10000);
  const std::string before = read("Series.dat");
  const TSavedSeries saved = fnSaveUserSeries(-1, "One more", {1});
  EXPECT_FALSE(saved.ok);
  EXPECT_FALSE(saved.message.empty());
  EXPECT_EQ(read("Series.dat"), before);
}

TEST(SeriesDefaults, RowsOfFourAndSixGameSeries) {
  auto scores = [](int games) {
    std::vector<long long> values;
    for (const std::string& row : fnDefaultSeriesHiScoreRows(games, "20040315", "10:00:00"))
      values.push_back(std::stoll(row.substr(0, 6)));
    return values;
  };
  // The top score is 52 per game, 208 for four and 312 for six. Four games fall by 20 down to 8
  // and then stay at 1; six fall by 20 down to 72 and then by 5. Both tables have 20 rows.
  EXPECT_EQ(scores(4),
            (std::vector<long long>{208, 188, 168, 148, 128, 108, 88, 68, 48, 28, 8, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(scores(6), (std::vector<long long>{312, 292, 272, 252, 232, 212, 192, 172, 152, 132,
                                               112, 92,  72,  67,  62,  57,  52,  47,  42,  37}));
  const std::string row = fnDefaultSeriesHiScoreRows(6, "20040315", "10:00:00")[0];
  EXPECT_EQ(row.size(), 85u);
  EXPECT_EQ(row.substr(63, 15), std::string(15, '0'));
  // The result starts at column 79 and is 6 characters long, which makes up the full width of 85.
  EXPECT_EQ(row.substr(79), "Won  x");
}

}  // namespace
