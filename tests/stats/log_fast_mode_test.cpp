// Which lines of a large game log the log window lists, in its fast mode and
// with all records, with and without a game or player filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/data_folder.h"
#include "stats/log_reading.h"
#include "stats/stat_log.h"
#include "support/temp_folder.h"

namespace {

// Record i is game i % 3 by player i % 2; its deal number is i, so a taken
// line says which record it was.
const char* const kGames[] = {"Hours", "FreeCell", "Spider"};
const char* const kPlayers[] = {"Ann", "Bob"};

std::string record(int i) {
  TStatLogLine line;
  line.date = "20040315";
  line.timeOfDay = "10:00:00";
  line.seconds = 60;
  line.gameName = kGames[i % 3];
  line.player = kPlayers[i % 2];
  line.won = i % 5 == 0;
  line.score = "1";
  line.dealNumber = std::to_string(i);
  return fnFormatStatLogLine(line);
}

std::string logOf(int records, const std::string& firstLine = {}) {
  std::string log = firstLine.empty() ? std::string() : firstLine + "\r\n";
  for (int i = 0; i < records; ++i) log += record(i) + "\r\n";
  return log;
}

std::vector<int> recordsOf(const TLogSelection& selection) {
  std::vector<int> taken;
  for (const std::string& text : selection.lines) {
    TStatLogLine line;
    taken.push_back(fnParseStatLogLine(text, line) ? std::stoi(line.dealNumber) : -1);
  }
  return taken;
}

class LogFastModeTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder = folder.folder(); }
  void TearDown() override { DataFolder.clear(); }
  TTempFolder folder;
};

struct TTakenCase {
  int records;
  bool fast;
  const char* game;
  const char* player;
  bool large;  // the window offers the browse choice
  std::size_t count;
  int first;  // oldest record taken
  int last;   // newest record taken
  int step;   // records between two taken ones
};

TEST_F(LogFastModeTest, TakesTheNewestMatchingRecordsOfTheLastTenThousandLines) {
  const TTakenCase cases[] = {
      // Up to 5000 records every line is read, whatever the mode.
      {3000, true, "", "", false, 3000, 0, 2999, 1},
      {5000, true, "", "", false, 5000, 0, 4999, 1},
      {5000, true, "Hours", "", false, 1667, 0, 4998, 3},
      // One more: the oldest taken line gives way to the newest 5000.
      {5001, true, "", "", true, 5000, 1, 5000, 1},
      {5001, false, "", "", true, 5001, 0, 5000, 1},
      // Only the last 10000 lines are read; of them the newest 5000 stay.
      {12000, true, "", "", true, 5000, 7000, 11999, 1},
      {12000, true, "Spider", "", true, 3334, 2000, 11999, 3},
      {20000, true, "", "", true, 5000, 15000, 19999, 1},
      {20000, true, "Hours", "", true, 3333, 10002, 19998, 3},
      {20000, true, "", "Bob", true, 5000, 10001, 19999, 2},
      {20000, true, "Hours", "Bob", true, 1666, 10005, 19995, 6},
      {20000, true, "FreeCell", "Ann", true, 1667, 10000, 19996, 6},
      // "All records" reads and lists every matching line.
      {20000, false, "", "", true, 20000, 0, 19999, 1},
      {20000, false, "Hours", "", true, 6667, 0, 19998, 3},
      {20000, false, "", "Ann", true, 10000, 0, 19998, 2},
      {20000, false, "Spider", "Bob", true, 3333, 5, 19997, 6},
  };
  int written = -1;
  for (const TTakenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.records << (c.fast ? " fast " : " all ") << "game '" << c.game << "' player '"
                                    << c.player << "'");
    if (written != c.records) folder.write("Stat_log.dat", logOf(written = c.records));
    const TLogSelection selection = fnSelectLogLines(c.game, c.player, c.fast);
    EXPECT_EQ(selection.large, c.large);
    const std::vector<int> taken = recordsOf(selection);
    ASSERT_EQ(taken.size(), c.count);
    EXPECT_EQ(taken.front(), c.first);
    EXPECT_EQ(taken.back(), c.last);
    for (std::size_t i = 1; i < taken.size(); ++i)
      if (taken[i] != taken[i - 1] + c.step) {
        ADD_FAILURE() << "record " << taken[i] << " follows " << taken[i - 1];
        break;
      }
  }
}

TEST_F(LogFastModeTest, AFilterThatMatchesNothingTakesNothing) {
  folder.write("Stat_log.dat", logOf(20000));
  for (const bool fast : {true, false}) {
    EXPECT_TRUE(fnSelectLogLines("Klondike", "", fast).lines.empty());
    EXPECT_TRUE(fnSelectLogLines("Hours", "Cleo", fast).lines.empty());
  }
}

TEST_F(LogFastModeTest, ProgressRunsToHalfwayWhileTheLinesAreRead) {
  folder.write("Stat_log.dat", logOf(20000));
  std::vector<int> shown;
  fnSelectLogLines("", "", true, [&](int percent) { shown.push_back(percent); });
  ASSERT_EQ(shown.size(), 10000u) << "one step a line read";
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(shown.back(), 50);
}

// The estimate takes the first line's length for every line's: a first line
// twice as long halves it, and fewer old lines are skipped unread, but the
// newest records are still the ones listed.
TEST_F(LogFastModeTest, AMisleadingFirstLineChangesWhatIsReadNotWhatIsListed) {
  const std::string firstLine = record(0) + record(0);
  folder.write("Stat_log.dat", logOf(20000, firstLine));
  const TLogSelection selection = fnSelectLogLines("", "", true);
  EXPECT_TRUE(selection.large);
  const std::vector<int> taken = recordsOf(selection);
  ASSERT_EQ(taken.size(), 5000u);
  EXPECT_EQ(taken.front(), 15000);
  EXPECT_EQ(taken.back(), 19999);
}

}  // namespace
