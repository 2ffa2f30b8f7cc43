// A series of three games played through the driver: each scripted win
// records its game and deals the next, and the last one totals the series
// into the series hi-scores.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "corvanta-play/play_session.h"
#include "driver_table.h"
#include "stats/series_play.h"
#include "support/play_scripts.h"

namespace {

// Plays three winning scripts on their own to learn their scores, then plays the same scripts
// inside a series and checks the series against the sum. One session serves the whole test, so the
// series started in one call of run is still under way in the next. Each call returns only its own
// output, and the checks read the series' progress from that text.
class SeriesPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
  // SeriesPorts is global, so it is emptied here, while the session still exists, to keep this
  // test's ports from reaching the next one.
  void TearDown() override { SeriesPorts = {}; }

  std::string run(const std::string& script) {
    std::istringstream in(script);
    out_.str("");
    EXPECT_EQ(fnRunPlayScript(in, session_), 0) << out_.str();
    return out_.str();
  }

  static std::string script(const char* name) {
    std::string text;
    for (const std::string& line : fnPlayScriptLines(name)) text += line + "\n";
    return text;
  }

  TDriverTable table_;
  std::ostringstream out_;
  // Declared after out_, because the session is built on that stream and must be destroyed before
  // it.
  TPlaySession session_{out_};
};

// The score `show` prints last in `output`.
long long lastScore(const std::string& output) {
  const size_t at = output.rfind("\nscore ");
  return at == std::string::npos ? -1 : std::stoll(output.substr(at + 7));
}

TEST_F(SeriesPlayTest, ThreeWonGamesEndTheSeriesWithItsHiScoreRow) {
  const char* scripts[] = {"klondike-win.play", "golf-win.play", "freecell-win.play"};
  long long total = 0;
  // These plays come before the series exists, so they only supply the expected total.
  for (const char* name : scripts) total += lastScore(run(script(name) + "show\n"));
  ASSERT_GT(total, 0);

  const std::string made = run("series new \"Three wins\" 0 73 2\n");
  ASSERT_EQ(made.rfind("series ", 0), 0u) << made;
  // The id runs from index 7, just past "series ", to the next space; the later commands name the
  // series by it.
  const std::string id = made.substr(7, made.find(' ', 7) - 7);
  fnWriteCfgField(m_PlayerName, "Ann");

  const std::string started = run("series play " + id + "\nseries show\n");
  EXPECT_NE(started.find("series game 1 0 Klondike\n"), std::string::npos) << started;
  EXPECT_NE(started.find("game 1 of 3\n"), std::string::npos) << started;

  const std::string first = run(script(scripts[0]) + "series show\n");
  EXPECT_NE(first.find("series game 2 73 Golf\n"), std::string::npos) << first;
  // Matched as one string, so the row numbered 001 must follow the count directly.
  EXPECT_NE(first.find("game 2 of 3\n001=000000 Won "), std::string::npos) << first;

  const std::string rest = run(script(scripts[1]) + script(scripts[2]) + "series show\nseries scores " + id + "\n");
  EXPECT_NE(rest.find("series game 3 2 FreeCell\n"), std::string::npos) << rest;
  EXPECT_NE(rest.find("series none\n"), std::string::npos) << rest;
  // The series' own row leads its hi-scores: the three scores added up, won.
  const std::string rows = rest.substr(rest.find("series none\n") + 12);
  const std::string best = rows.substr(0, rows.find('\n'));
  // Six padded digits and a space make the 7 characters compared: a total of 1234 must read
  // "001234 ".
  EXPECT_EQ(best.substr(0, 7), fnZeroPadInt(static_cast<int>(total), 6) + " ") << best;
  EXPECT_NE(best.find(" Ann "), std::string::npos) << best;
  EXPECT_NE(best.find(" Won"), std::string::npos) << best;
}

}  // namespace
