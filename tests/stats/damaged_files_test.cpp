#include <ctime>
#include <filesystem>

#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats_fixture.h"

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

}  // namespace
