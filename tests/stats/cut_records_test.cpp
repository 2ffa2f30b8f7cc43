// Statistics and settings files cut inside a record by another program: the
// start tells the player, keeps the file as it was, and reads nothing from
// the cut part; a last line that is whole but has no line end is no damage.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/cfg_cut.h"
#include "core/cfg_file.h"
#include "stats/game_stats.h"
#include "stats/hi_scores.h"
#include "stats/log_reading.h"
#include "stats/progression.h"
#include "stats/stat_log.h"
#include "stats_fixture.h"

namespace {

std::string today() {
  const std::time_t now = std::time(nullptr);
  char text[9];
  std::strftime(text, sizeof text, "%Y%m%d", std::localtime(&now));
  return text;
}

// Bytes the process has read from files so far.
long long bytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  ADD_FAILURE() << "no count of the bytes read";
  return 0;
}

// `bytes` at the end of a file that begins with a hole of `hole` bytes.
void writeAfterHole(const std::string& path, std::size_t hole, const std::string& bytes) {
  std::filesystem::resize_file(path, 0);
  std::ofstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(hole));
  file << bytes;
}

const std::string kProgression = "Stat_prg_Player 1.dat";
const std::string kCfg = "[Preference]\r\nBack_Card=29\r\n[Users]\r\nUser001=Player 1\r\n";

class CutRecordsTest : public StatsTest {
 protected:
  // Three games of Spider and one of FreeCell, the last one won with 30.
  void SetUp() override {
    StatsTest::SetUp();
    finish(true, 450);
    finish(true, 12);
    finish(false, 0);
    choose("Player 1", 2, "FreeCell");
    finish(true, 30);
    for (const std::string name : {kStatFile, kHiScoreFile, kStatLogFile}) played[name] = read(name);
    played[kProgression] = read(kProgression);
    played["Cfg.dat"] = kCfg;
  }

  // Where the last `text` of the file as played ends.
  std::size_t endOf(const std::string& file, const std::string& text) const {
    const std::string& bytes = played.at(file);
    const std::size_t at = bytes.rfind(text);
    EXPECT_NE(at, std::string::npos) << text;
    return at + text.size();
  }

  std::map<std::string, std::string> played;
};

// Each row cuts one file and starts as the program does; `check` then reads
// what the cut part must not give.
TEST_F(CutRecordsTest, ARecordCutShortIsToldAndKeptAndNothingIsReadFromItsCutPart) {
  const std::string lastRecord = "Player 1=000001 000000 000001 000000 000001 000000 000000000030 000000000000";
  struct TCase {
    const char* what;
    std::string file;
    std::size_t cut;
    bool damage;
    std::function<void()> check;
  };
  const TCase cases[] = {
      {"Stat.dat inside the total score", kStatFile, endOf(kStatFile, lastRecord) - 14, true,
       [] {
         const TStatRecord r = fnReadGameStats(nullptr, 2, "Player 1").record;
         EXPECT_EQ(r.won, 1);
         EXPECT_EQ(r.currentWinning, 1);
         EXPECT_EQ(r.totalScore, 0) << "from the digits left";
       }},
      {"Stat.dat inside the games won", kStatFile, endOf(kStatFile, lastRecord) - 62, true,
       [] { EXPECT_EQ(fnReadGameStats(nullptr, 2, "Player 1").record.won, 0); }},
      {"Stat.dat inside the key", kStatFile, endOf(kStatFile, lastRecord) - 70, true,
       [] { EXPECT_EQ(fnReadGameStats(nullptr, 2, "Player 1").record.won, 0); }},
      {"Stat.dat inside a section header", kStatFile, endOf(kStatFile, "[0002]") - 2, true,
       [] { EXPECT_EQ(fnReadGameStats(nullptr, 18, "Player 1").record.won, 2); }},
      {"Stat.dat whole without its line end", kStatFile, endOf(kStatFile, lastRecord), false,
       [] { EXPECT_EQ(fnReadGameStats(nullptr, 2, "Player 1").record.totalScore, 30); }},
      {"Stat.dat after the CR of its line end", kStatFile, endOf(kStatFile, lastRecord) + 1, false,
       [] { EXPECT_EQ(fnReadGameStats(nullptr, 2, "Player 1").record.totalScore, 30); }},
      {"hi-scores inside the last row's name", kHiScoreFile, endOf(kHiScoreFile, "01-20=") + 40, true,
       [] { EXPECT_TRUE(fnIsEmptyHiScoreRow(fnReadHiScoreRows(true, 2, "01")[19])); }},
      {"hi-scores inside the last row's score", kHiScoreFile, endOf(kHiScoreFile, "01-20=") + 1, true,
       [] { EXPECT_TRUE(fnIsEmptyHiScoreRow(fnReadHiScoreRows(true, 2, "01")[19])); }},
      {"hi-scores before the last row's mark", kHiScoreFile, endOf(kHiScoreFile, "01-20=") + 83, true,
       [] {
         const std::string row = fnReadHiScoreRows(true, 2, "01")[19];
         EXPECT_EQ(row.size(), 85u);
         EXPECT_EQ(row.substr(79), "Won  x");
       }},
      {"hi-scores whole without its line end", kHiScoreFile, endOf(kHiScoreFile, "01-20=") + 85, false,
       [] { EXPECT_FALSE(fnIsEmptyHiScoreRow(fnReadHiScoreRows(true, 2, "01")[19])); }},
      {"log inside the last line", kStatLogFile, endOf(kStatLogFile, "FreeCell") + 20, true,
       [] { EXPECT_EQ(fnSelectLogLines("", "", false).lines.size(), 3u); }},
      {"log inside the last line's moves", kStatLogFile, endOf(kStatLogFile, "\r\n") - 4, true,
       [] { EXPECT_EQ(fnSelectLogLines("", "", false).lines.size(), 3u); }},
      {"log whole without its line end", kStatLogFile, endOf(kStatLogFile, "\r\n") - 2, false,
       [] { EXPECT_EQ(fnSelectLogLines("", "", false).lines.size(), 4u); }},
      {"progression inside the last record", kProgression, 14, true,
       [] {
         std::string bytes;
         ASSERT_TRUE(fnReadFileBytes(DataFolder + kProgression, bytes));
         EXPECT_EQ(bytes.size(), 12u);
       }},
      {"progression after a whole record", kProgression, 12, false, [] {}},
      {"Cfg.dat inside a section header", "Cfg.dat", kCfg.find("[Users]") + 3, true,
       [] { EXPECT_EQ(fnCfgReadString("Preference", "Back_Card", ""), "29"); }},
      {"Cfg.dat inside a key", "Cfg.dat", kCfg.find("User001") + 4, true,
       [] { EXPECT_EQ(fnCfgReadString("Users", "User", "none"), "none"); }},
      {"Cfg.dat whole without its line end", "Cfg.dat", kCfg.size() - 2, false,
       [] { EXPECT_EQ(fnCfgReadString("Users", "User001", ""), "Player 1"); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTempFolder place;
    DataFolder = place.folder();
    for (const auto& [name, bytes] : played) place.write(name, bytes);
    const std::string cut = played.at(c.file).substr(0, c.cut);
    place.write(c.file, cut);
    messages.shown.clear();
    if (c.file == "Cfg.dat") fnMendCutCfgFile();
    else fnEnsureStatFiles();
    const std::string copy = c.file + ".damaged-" + today();
    if (c.damage) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_NE(messages.shown[0].find(place / copy), std::string::npos) << messages.shown[0];
      EXPECT_EQ(place.read(copy), cut);
      EXPECT_NE(place.read(c.file), cut);
    } else {
      EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
      EXPECT_FALSE(std::filesystem::exists(place / copy));
      EXPECT_EQ(place.read(c.file), cut);
    }
    c.check();
  }
}

// The log and the progression file grow with every game: a start looks at
// as much of them as shows a cut, whatever lies before, and tells the same.
TEST_F(CutRecordsTest, AStartLooksAtTheEndOfALongLogAndAtTheSizeOfAProgressionFile) {
  // Longer than any look may read, a hole that reads as NULs with no line end.
  constexpr std::size_t kFront = std::size_t{4} << 20;
  constexpr long long kMostRead = 1 << 20;
  const std::string log = played.at(kStatLogFile);
  const std::string progression = played.at(kProgression);
  const std::size_t logCut = endOf(kStatLogFile, "FreeCell") + 20;
  struct TCase {
    const char* what;
    std::string file;
    std::string end;
    bool damage;
    std::size_t mendedEnd;
  };
  const TCase cases[] = {
      {"a whole log", kStatLogFile, log, false, log.size()},
      {"a log whole without its line end", kStatLogFile, log.substr(0, log.size() - 2), false, log.size() - 2},
      {"a log ending in a lone CR", kStatLogFile, log.substr(0, log.size() - 1), false, log.size() - 1},
      {"a log cut inside its last line", kStatLogFile, log.substr(0, logCut), true, log.rfind("\r\n", logCut) + 2},
      {"a whole progression file", kProgression, progression, false, progression.size()},
      {"a progression file cut in its last record", kProgression, progression.substr(0, 14), true, 12},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTempFolder place;
    DataFolder = place.folder();
    for (const auto& [name, bytes] : played) place.write(name, bytes);
    writeAfterHole(place / c.file, kFront, c.end);
    messages.shown.clear();
    const long long before = bytesReadSoFar();
    fnEnsureStatFiles();
    const long long read = bytesReadSoFar() - before;
    EXPECT_EQ(messages.shown.size(), c.damage ? 1u : 0u);
    EXPECT_EQ(std::filesystem::exists(place / (c.file + ".damaged-" + today())), c.damage);
    EXPECT_EQ(std::filesystem::file_size(place / c.file), kFront + c.mendedEnd);
    // Mending may read what it must; it is rare.
    if (!c.damage) EXPECT_LT(read, kMostRead);
  }
}

// Once mended, the next game counts on what was whole, and the player is
// not told again.
TEST_F(CutRecordsTest, TheNextGameCountsOnTheWholeFieldsOfACutRecord) {
  const std::string stats = read(kStatFile);
  const std::string total = "000000000030";
  TTempFolder place;
  DataFolder = place.folder();
  for (const auto& [name, bytes] : played) place.write(name, bytes);
  place.write(kStatFile, stats.substr(0, stats.rfind(total) + total.size() - 1));
  messages.shown.clear();
  finish(true, 5);
  finish(false, 0);
  EXPECT_EQ(messages.shown.size(), 1u);
  const TStatRecord r = fnReadGameStats(nullptr, 2, "Player 1").record;
  EXPECT_EQ(r.won, 2);
  EXPECT_EQ(r.lost, 1);
  EXPECT_EQ(r.longestWinning, 2);
  EXPECT_EQ(r.totalScore, 5) << "the cut total read as nothing";
  EXPECT_EQ(place.read(kStatFile).find("00000000003\r\n"), std::string::npos) << "the cut record is gone";
  const std::string log = place.read(kStatLogFile);
  EXPECT_EQ(fnSelectLogLines("", "", false).lines.size(), 6u);
  EXPECT_EQ(log.size() % (kStatLogLineLength + 2), 0u);
}

}  // namespace
