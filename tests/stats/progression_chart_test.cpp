/*
 * Checks how a player's stored results become a line of winning percentages, and how that line
 * becomes a labelled chart. The fixture class writes progression files with chosen games, months
 * and results, and the tests read them back for one game or for all games, with and without a
 * month range. The chart tests need no files and build their lines by hand. The two readers treat
 * a month range differently, and the expected numbers keep that difference in place.
 */
#include "stats/progression_chart.h"

#include "stats/progression.h"
#include "stats_fixture.h"

namespace {

class ProgressionChartTest : public StatsTest {
 protected:
  // Writes Ann's file: for each game its code, "yyyymm" and result.
  struct TGame {
    int code;
    const char* month;
    bool won;
  };
  // Dates every game on the first of its month and keeps the order given, so a test can put an
  // older month after a newer one. The file is written whole, replacing the games of an earlier
  // call.
  void writeGames(const std::vector<TGame>& games) {
    std::string bytes;
    for (const TGame& g : games) bytes += fnPackProgressRecord(g.code, std::string(g.month) + "01", g.won);
    folder.write("Stat_prg_Ann.dat", bytes);
  }
  // Callers compare these doubles for exact equality, which works only because the percentages
  // come rounded to one decimal, as 66.7 for 2 of 3.
  static std::vector<double> values(const TProgressLine& line) {
    std::vector<double> v;
    for (const auto& p : line.points) v.push_back(p.percent);
    return v;
  }
  static std::vector<std::string> months(const TProgressLine& line) {
    std::vector<std::string> m;
    for (const auto& p : line.points) m.push_back(p.month);
    return m;
  }
};

TEST_F(ProgressionChartTest, OneGamesPointsAreItsCumulativePercentagesWithinTheMonths) {
  // Game 18 runs won, lost, won, lost, won: 1/1, 1/2, 2/3, 2/4 and 3/5. The record of game 5
  // counts for nothing here.
  writeGames({{18, "200401", true},
              {5, "200401", false},
              {18, "200402", false},
              {18, "200403", true},
              {18, "199912", false},
              {18, "200404", true}});
  const TProgressLine all = fnReadGameProgression(30, 18, "Ann");
  EXPECT_EQ(values(all), (std::vector<double>{100, 50, 66.7, 50, 60}));
  EXPECT_EQ(months(all), (std::vector<std::string>{"200401", "200402", "200403", "199912", "200404"}));
  // The first and last month follow the order of the records, so 199912 in the middle does not
  // become the first month although it is the earliest.
  EXPECT_EQ(all.firstMonth, "200401");
  EXPECT_EQ(all.lastMonth, "200404");
  // Only records of the months are counted at all.
  const TProgressLine spring = fnReadGameProgression(30, 18, "Ann", "200402", "200403");
  // Counting starts anew inside the range: the loss of 200402 gives 0 of 1 and the win of 200403
  // gives 1 of 2.
  EXPECT_EQ(values(spring), (std::vector<double>{0, 50}));
  EXPECT_EQ(spring.firstMonth, "200402");
  EXPECT_TRUE(fnReadGameProgression(30, 7, "Ann").points.empty());
}

TEST_F(ProgressionChartTest, ManyGamesAreThinnedToEveryStepthRecordAndTheLast) {
  // The counts fit a step of games / 30 rounded down. 40 games give step 1 and keep all 40 points;
  // 61 give step 2 and keep records 0, 2 to 60, which is 31; 100 give step 3 and keep 34.
  const struct {
    int games;
    std::size_t points;
  } cases[] = {{40, 40}, {100, 34}, {30, 30}, {31, 31}, {61, 31}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.games);
    std::vector<TGame> games;
    for (int i = 0; i < c.games; ++i) games.push_back({18, "200401", i % 2 == 0});
    writeGames(games);
    const TProgressLine line = fnReadGameProgression(30, 18, "Ann");
    EXPECT_EQ(line.points.size(), c.points);
    // With a single game in the file both readers count the same records, so their last points
    // must agree, and thinning must not drop a record from the percentage.
    EXPECT_EQ(line.points.back().percent, fnReadTotalProgression(30, "Ann").points.back().percent);
  }
}

TEST_F(ProgressionChartTest, AllGamesCountEveryRecordButDrawOnlyTheMonths) {
  writeGames({{18, "200401", true}, {5, "200402", false}, {7, "200403", false}, {9, "200404", true}});
  const TProgressLine all = fnReadTotalProgression(30, "Ann");
  EXPECT_EQ(values(all), (std::vector<double>{100, 50, 33.3, 50}));
  const TProgressLine range = fnReadTotalProgression(30, "Ann", "200402", "200403");
  // Unlike the reader for one game, this one carries the win of 200401 into the range: 1 of 2,
  // then 1 of 3. The first and last month also stay those of the whole file.
  EXPECT_EQ(values(range), (std::vector<double>{50, 33.3}));
  EXPECT_EQ(range.firstMonth, "200401");
  EXPECT_EQ(range.lastMonth, "200404");
  // Step 2: samples at records 0 and 2, then the last one.
  const TProgressLine thin = fnReadTotalProgression(2, "Ann");
  EXPECT_EQ(values(thin), (std::vector<double>{100, 33.3, 50}));
}

TEST_F(ProgressionChartTest, APlayerWithoutAFileGetsOneBuiltFromTheLog) {
  choose("Bob", 18, "Spider");
  finish(true);
  finish(false);
  // Takes away the file that the two finished games wrote, leaving the log as the source for
  // rebuilding it.
  std::filesystem::remove(folder / "Stat_prg_Bob.dat");
  choose("Ann", 18, "Spider");
  EXPECT_EQ(values(fnReadGameProgression(30, 18, "Bob")), (std::vector<double>{100, 50}));
  // Bob's file is built while Ann is the current player, and that must not switch the player.
  EXPECT_EQ(fnCurrentPlayer(), "Ann");
}

TEST(ProgressChart, LabelsFirstMiddleAndLastOnlyWhereTheMonthChanges) {
  TProgressLine line;
  // Of five points, 0, 2 and 4 may carry a label. Point 4 has the same month as point 2, so it
  // stays blank.
  for (const char* month : {"200401", "200401", "200402", "200402", "200402"}) line.points.push_back({5.5, month});
  const TProgressChart chart = fnProgressChart(line);
  std::vector<std::string> labels;
  for (const auto& p : chart.points) labels.push_back(p.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Jan 04", "", "Feb 04", "", ""}));
  EXPECT_FALSE(chart.fixedAxis);
  EXPECT_FALSE(chart.wholeNumbers);

  TProgressLine one;
  one.points.push_back({50, "200312"});
  const TProgressChart single = fnProgressChart(one);
  // A lone point comes back as two, and only the first carries the label.
  ASSERT_EQ(single.points.size(), 2u);
  EXPECT_EQ(single.points[0].label, "Dec 03");
  EXPECT_EQ(single.points[1].label, "");
  EXPECT_TRUE(single.wholeNumbers);

  TProgressLine lost;
  lost.points = {{0, "200401"}, {0, "200402"}};
  // A line that is zero throughout and a line without points both get the fixed axis.
  EXPECT_TRUE(fnProgressChart(lost).fixedAxis);
  EXPECT_TRUE(fnProgressChart({}).fixedAxis);
}

TEST(ProgressChart, MonthsBetweenCrossTheYear) {
  EXPECT_EQ(fnMonthsBetween("200311", "200402"), (std::vector<std::string>{"200311", "200312", "200401", "200402"}));
  // A reversed range or an empty month gives an empty list, not an error.
  EXPECT_TRUE(fnMonthsBetween("200402", "200311").empty());
  EXPECT_TRUE(fnMonthsBetween("", "200311").empty());
}

}  // namespace
