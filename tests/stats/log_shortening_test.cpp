#include "stats/log_shortening.h"

#include <filesystem>

#include "stats/progression.h"
#include "stats/stat_log.h"
#include "stats_fixture.h"

namespace {

namespace fs = std::filesystem;

class LogShorteningTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    folder.write("Cfg.dat", "[Users]\r\nUser001=Ann\r\nUser002=Bob\r\n");
  }
  // A log line of `player` in game `code`, month `month` of 2004.
  static std::string line(const std::string& player, int code, int month, bool won) {
    TStatLogLine fields;
    fields.date = "2004" + fnZeroPadInt(month, 2) + "15";
    fields.timeOfDay = "10:00:00";
    fields.gameCode = code;
    fields.gameName = "Game";
    fields.player = player;
    fields.won = won;
    fields.score = "1";
    return fnFormatStatLogLine(fields);
  }
};

TEST_F(LogShorteningTest, KeepsExactlyTheNewestLinesWhateverTheirLengths) {
  // A short first line makes the size estimate wrong; the count must not be.
  const std::vector<std::string> lines = {
      "short", line("Ann", 1, 1, true), "", line("Bob", 2, 2, false), std::string(300, 'x'), line("Ann", 3, 3, false)};
  std::string log;
  for (const std::string& l : lines) log += l + "\r\n";
  const struct {
    int keep;
    std::size_t firstKept;  // index into lines
  } cases[] = {{1, 5}, {3, 3}, {5, 1}, {6, 0}, {50, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keep);
    folder.write("Stat_log.dat", log);
    ASSERT_TRUE(fnShortenStatLog(c.keep).complete());
    std::string expected;
    for (std::size_t i = c.firstKept; i < lines.size(); ++i) expected += lines[i] + "\r\n";
    EXPECT_EQ(read("Stat_log.dat"), expected);
  }
  // A last line without its line end is a line too.
  folder.write("Stat_log.dat", "a\r\nb\r\nc");
  ASSERT_TRUE(fnShortenStatLog(2).complete());
  EXPECT_EQ(read("Stat_log.dat"), "b\r\nc");
}

TEST_F(LogShorteningTest, EveryListedPlayersProgressionIsRebuiltFromWhatIsLeft) {
  folder.write("Stat_log.dat", line("Ann", 1, 1, true) + "\r\n" + line("Bob", 2, 2, false) + "\r\n" +
                                   line("Ann", 3, 3, false) + "\r\n" + line("Bob", 4, 4, true) + "\r\n");
  folder.write("Stat_prg_Ann.dat", "stale");
  folder.write("Stat_prg_Bob.dat", "stale");
  choose("Ann", 18, "Spider");
  ASSERT_TRUE(fnShortenStatLog(2).complete());
  EXPECT_EQ(read("Stat_prg_Ann.dat"), fnPackProgressRecord(3, "20040315", false));
  EXPECT_EQ(read("Stat_prg_Bob.dat"), fnPackProgressRecord(4, "20040415", true));
}

TEST_F(LogShorteningTest, ALogThatCannotBeReplacedStaysWhole) {
  const std::string log = line("Ann", 1, 1, true) + "\r\n" + line("Ann", 2, 2, true) + "\r\n";
  folder.write("Stat_log.dat", log);
  // The replacement is written beside the log; a folder that takes no new
  // file stops it before anything is lost.
  fs::permissions(folder.folder(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  const bool canWrite = fnWriteFileAtomic(folder / "probe", "x");
  if (canWrite) {
    fs::permissions(folder.folder(), fs::perms::owner_all, fs::perm_options::replace);
    GTEST_SKIP() << "the folder stays writable for this user";
  }
  EXPECT_EQ(fnShortenStatLog(1).files(), std::vector<std::string>{folder / "Stat_log.dat"});
  fs::permissions(folder.folder(), fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(read("Stat_log.dat"), log);
}

TEST_F(LogShorteningTest, ClearingTheLogEmptiesEveryListedProgression) {
  folder.write("Stat_log.dat", line("Ann", 1, 1, true) + "\r\n" + line("Bob", 2, 2, false) + "\r\n");
  folder.write("Stat_prg_Bob.dat", "stale");
  fnClearStatLog();
  EXPECT_FALSE(fs::exists(folder / "Stat_log.dat"));
  EXPECT_EQ(read("Stat_prg_Bob.dat"), "");
}

}  // namespace
