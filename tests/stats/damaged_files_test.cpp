#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/regular_file.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/log_reading.h"
#include "stats/overall_score.h"
#include "stats/progression.h"
#include "stats/series_run.h"
#include "stats/stat_log.h"
#include "stats/web_values.h"
#include "stats_fixture.h"
#include "support/guarded_child.h"

namespace {

using DamagedFilesTest = StatsTest;

std::string today() {
  const std::time_t now = std::time(nullptr);
  char text[9];
  std::strftime(text, sizeof text, "%Y%m%d", std::localtime(&now));
  return text;
}

std::string utf16(const std::string& text) {
  std::string bytes = "\xFF\xFE";
  for (char c : text) bytes += std::string{c, '\0'};
  return bytes;
}

const std::string kRecord = "000004 000001 000003 000001 000002 000000 000000000120 000000000000";

// A file read as well as it can be is kept as it was before the next game
// writes that reading over it; the player hears of it once.
TEST_F(DamagedFilesTest, ADamagedStatisticsFileIsKeptBeforeItsFirstRewrite) {
  const struct {
    const char* what;
    std::string file;
    std::string bytes;
    std::string afterOneLoss;  // the rewritten file, empty: not checked
  } cases[] = {
      {"unreadable number", "Stat.dat", "[Version]\r\nVersion=0300\r\n[0018]\r\nPlayer 1=000004 0x0001 000003\r\n", ""},
      {"zero-filled", "Stat.dat", std::string(4096, '\0'),
       "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nPlayer 1=" +
           std::string(kZeroStatRecord).replace(7, 6, "000001").replace(21, 6, "000001").replace(35, 6, "000001") +
           "\r\n"},
      {"UTF-16", "Stat.dat", utf16("[Version]\r\nVersion=0300\r\n[0018]\r\nPlayer 1=" + kRecord + "\r\n"), ""},
      {"unreadable hi-score", "Stat_scr.dat",
       "[Version]\r\nVersion=0300\r\n[0018]\r\n01-01=000x50 000100 20040301 10:00:00 Ann" + std::string(27, ' ') +
           "\r\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTempFolder place;
    DataFolder = place.folder();
    place.write(c.file, c.bytes);
    messages.shown.clear();
    finish(false, 0);
    const std::string copy = c.file + ".damaged-" + today();
    EXPECT_EQ(place.read(copy), c.bytes);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find(place / copy), std::string::npos) << messages.shown[0];
    if (!c.afterOneLoss.empty()) {
      EXPECT_EQ(place.read(c.file), c.afterOneLoss);
    }
    EXPECT_EQ(place.read(c.file).find('\0'), std::string::npos);

    finish(true, 0);
    EXPECT_EQ(messages.shown.size(), 1u) << messages.shown.back();
    EXPECT_EQ(place.read(copy), c.bytes);
    EXPECT_FALSE(std::filesystem::exists(place / (copy + "-2")));
  }
}

TEST_F(DamagedFilesTest, SoundFilesAreLeftAlone) {
  folder.write("Stat.dat", "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nPlayer 1=" + kRecord + "\r\n");
  finish(true, 5);
  finish(false, 5);
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
  for (const auto& entry : std::filesystem::directory_iterator(folder.folder()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

// A data file that is no regular file, in place of each statistics file in
// turn: the end of a game and every reader finish, and the file is left as
// it is. The child is ended after a generous while, failing the row.
TEST_F(DamagedFilesTest, AStatisticsFileThatIsAPipeOrADeviceIsNeitherWaitedForNorRead) {
  const char* files[] = {"Stat.dat",     "Stat_scr.dat", "Stat_log.dat",
                         "STAT_GLO.DAT", "Stat_uni.dat", "Stat_prg_Player 1.dat"};
  for (const char* file : files)
    for (const bool pipe : {true, false}) {
      SCOPED_TRACE(std::string(file) + (pipe ? " as a named pipe" : " linked to /dev/zero"));
      TTempFolder place;
      DataFolder = place.folder();
      const std::string path = place / file;
      ASSERT_EQ(pipe ? ::mkfifo(path.c_str(), 0644) : ::symlink("/dev/zero", path.c_str()), 0);
      const auto finished = fnRunGuarded(30, [&] {
        finish(true, 50);
        finish(false, 0);
        fnReadGameStats(nullptr, 18, "Player 1");
        fnReadHiScoreRows(true, 18, "01");
        fnSelectLogLines("", "", false, {});
        fnCountLogRecords();
        fnReadOverallScores();
        fnReadInternetGameValues(18, "Player 1");
        fnRebuildProgressionFiles();
        return true;
      });
      EXPECT_TRUE(finished.has_value()) << "waited or read for ever";
      struct stat entry {};
      ASSERT_EQ(::lstat(path.c_str(), &entry), 0);
      EXPECT_TRUE(pipe ? S_ISFIFO(entry.st_mode) : S_ISLNK(entry.st_mode));
    }
}

// A file larger than any the program writes is refused as damaged: the
// player is told, the file is left as it is, the game's other files written.
TEST_F(DamagedFilesTest, AStatisticsFileLargerThanAnyTheProgramWritesIsLeftAsItIs) {
  const std::string path = folder / "Stat.dat";
  folder.write("Stat.dat", "[Version]\r\nVersion=0300\r\n");
  std::filesystem::resize_file(path, kMostDataFileBytes + 1);
  const auto result = fnRunGuarded(60, [&] {
    finish(true, 50);
    return fnReadGameStats(nullptr, 18, "Player 1").record.won == 0 && !messages.shown.empty() &&
           messages.shown[0].find(path) != std::string::npos &&
           messages.shown[0].find("larger than any") != std::string::npos &&
           read("Stat_log.dat").find("Player 1") != std::string::npos;
  });
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(*result);
  EXPECT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(kMostDataFileBytes + 1));
  const std::string header = "[Version]\r\nVersion=0300\r\n";
  std::string head(header.size(), ' ');
  std::ifstream(path, std::ios::binary).read(head.data(), static_cast<std::streamsize>(head.size()));
  EXPECT_EQ(head, header);
}

// Hi-scores zero-filled by a crash go through the start's conversion of older
// files: the copy kept is the file as it was, not one with a header added.
TEST_F(DamagedFilesTest, ZeroFilledHiScoresAreKeptAsTheyWereThroughTheStartsConversion) {
  const std::string zeros(4096, '\0');
  folder.write("Stat_scr.dat", zeros);
  fnUpgradeStatScrFile();
  fnEnsureStatFiles();
  EXPECT_EQ(read("Stat_scr.dat.damaged-" + today()), zeros);
  EXPECT_EQ(read("Stat_scr.dat").find('\0'), std::string::npos);
  EXPECT_EQ(messages.shown.size(), 1u);
}

// The overall scores are deleted when their values fail their checks; the
// file is kept beside the data first, as the other damaged files are.
TEST_F(DamagedFilesTest, ATruncatedOverallScoreFileIsKeptBeforeItIsDeleted) {
  finish(true, 208);
  const std::string whole = read("STAT_GLO.DAT");
  ASSERT_NE(whole.find("[Player 1]"), std::string::npos) << whole;
  const std::string truncated = whole.substr(0, whole.size() - 40);
  folder.write("STAT_GLO.DAT", truncated);
  messages.shown.clear();
  fnReadOverallScores();
  const std::string copy = "STAT_GLO.DAT.damaged-" + today();
  EXPECT_EQ(read(copy), truncated);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].find("corrupted"), std::string::npos) << messages.shown[0];
  EXPECT_NE(messages.shown[0].find(folder / copy), std::string::npos) << messages.shown[0];
}

// A series file that does not say which series and which games is no series
// to show or play on: kept beside the data, said once, and the series ends.
TEST_F(DamagedFilesTest, AnUnreadableSeriesInProgressIsKeptSaidAndEnded) {
  const char* series = "[Series]\r\nNumber=6\r\nPlayer=Player 1\r\nNumGames=003\r\nPlayed=001\r\n\r\n[Games]\r\n";
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"garbage", "\x8f\x13 this is no series at all \xff\r\n"},
      {"zero-filled", std::string(512, '\0')},
      {"no number", "[Series]\r\nNumber=abc\r\nNumGames=001\r\n\r\n[Games]\r\n001=002\r\n"},
      {"fewer games than it counts", std::string(series) + "001=002\r\n002=003\r\n\r\n[Scores]\r\n"},
      {"a game that is no code", std::string(series) + "001=002\r\n002=x\r\n003=091\r\n\r\n[Scores]\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTempFolder place;
    DataFolder = place.folder();
    place.write("Series_e01.dat", c.bytes);
    messages.shown.clear();
    TSeriesRun run;
    EXPECT_FALSE(fnReadSeriesRun(run));
    EXPECT_EQ(fnGetCurrentSeriesId(), -1);
    EXPECT_FALSE(std::filesystem::exists(place / "Series_e01.dat"));
    const std::string copy = "Series_e01.dat.damaged-" + today();
    EXPECT_EQ(place.read(copy), c.bytes);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find(place / copy), std::string::npos) << messages.shown[0];
  }
}

}  // namespace
