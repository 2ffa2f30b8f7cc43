// Whole games that end by their score: the driver plays each script, and the
// board it shows last carries the expected score and result.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "corvanta-play/play_session.h"
#include "driver_table.h"
#include "support/play_scripts.h"

namespace {

// Plays fixed scripts through an in-memory session and compares the printed text with the game
// name, final score and result listed for each script. The fixture loads the shipped games first,
// then one session takes the whole script and writes to a single string. The score and result are
// looked up from the end of that string, so boards shown earlier do not count.
struct TScoredScript {
  const char* script;
  const char* game;
  const char* score;
  const char* won;
};

void PrintTo(const TScoredScript& c, std::ostream* out) { *out << c.script; }

// The value of the last line that starts with key.
std::string lastValue(const std::string& output, const std::string& key) {
  // The newline before the key and the space after it match only a line whose first word is the
  // key, so a bare "won" line is passed over and "won yes" is found.
  const size_t at = output.rfind("\n" + key + " ");
  if (at == std::string::npos) return "(no " + key + ")";
  const size_t from = at + key.size() + 2;
  return output.substr(from, output.find('\n', from) - from);
}

class ScoredGamesTest : public ::testing::TestWithParam<TScoredScript> {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
  TDriverTable table_;
};

TEST_P(ScoredGamesTest, TheScriptEndsWithItsScoreAndResult) {
  std::string script;
  for (const std::string& line : fnPlayScriptLines(GetParam().script)) script += line + "\n";
  std::istringstream in(script);
  std::ostringstream out;
  TPlaySession session(out);
  fnRunPlayScript(in, session);
  const std::string output = out.str();
  // Searching from index 5 skips a four-letter word and its space: in "deal 7 Clock" the next
  // space is at 6, so the name starts at 7.
  EXPECT_EQ(output.substr(0, output.find('\n')).substr(output.find(' ', 5) + 1), GetParam().game);
  EXPECT_EQ(output.find("refused"), std::string::npos) << output;
  EXPECT_EQ(output.find("error"), std::string::npos) << output;
  EXPECT_EQ(lastValue(output, "score"), GetParam().score);
  EXPECT_EQ(lastValue(output, "won"), GetParam().won);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScoredGamesTest,
                         ::testing::Values(TScoredScript{"poker-squares-score.play", "Poker Squares", "164", "yes"},
                                           TScoredScript{"clock-score.play", "Clock", "168", "no"},
                                           TScoredScript{"cribbage-solitaire-score.play", "Cribbage Solitaire", "50", "no"},
                                           TScoredScript{"cribbage-squares-score.play", "Cribbage Squares", "34", "yes"}),
                         [](const auto& info) {
                           std::string name = info.param.script;
                           // Test names may not hold dashes or dots: "poker-squares-score.play"
                           // becomes "poker_squares".
                           name = name.substr(0, name.rfind('-'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
