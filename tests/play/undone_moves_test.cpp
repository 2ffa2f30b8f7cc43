// What an undo takes back besides the cards: a move undone no longer counts
// towards a loss, and the score shown is the score of the position laid out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_table.h"
#include "support/play_scripts.h"

namespace {

class UndoneMovesTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  std::string run(const std::string& script) { return driver_.run(script); }

  // The "score" line of the board the driver shows.
  std::string score() {
    const std::string shown = run("show\n");
    const size_t at = shown.find("score ");
    return at == std::string::npos ? shown : shown.substr(at);
  }

  TDriverSession driver_;
};

struct TLostRuleCase {
  const char* name;
  int game;
  int deal;
  const char* move;     // made, then undone
  const char* refused;  // a drop the rules refuse afterwards
};

void PrintTo(const TLostRuleCase& row, std::ostream* out) { *out << row.name; }

class LostRulesAfterUndoTest : public UndoneMovesTest, public ::testing::WithParamInterface<TLostRuleCase> {};

// Each game that a rule can declare lost, back at its deal after one move and
// its undo: the game goes on, and a refused drop is only refused.
TEST_P(LostRulesAfterUndoTest, AnUndoneMoveNeverLosesTheGame) {
  const TLostRuleCase& c = GetParam();
  run("game " + std::to_string(c.game) + "\ndeal " + std::to_string(c.deal) + "\n");
  ASSERT_EQ(run(std::string(c.move) + "\n"), "ok\n");
  EXPECT_EQ(run("undo\n"), "");
  EXPECT_EQ(run(std::string(c.refused) + "\n"), "refused\n");
  EXPECT_EQ(run(std::string(c.move) + "\n"), "ok\n") << "the game did not go on";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LostRulesAfterUndoTest,
                         ::testing::Values(TLostRuleCase{"Hidden Forty, lost with every cell down to one card", 172, 16,
                                                         "drop Fila1 1 tableau 11", "drop Fila2 1 tableau 40"},
                                           TLostRuleCase{"Clock, lost with the four Kings home", 85, 1,
                                                         "drop Fila13 1 tableau 1", "drop Fila2 1 tableau 5"}));

// Every card placed in the grid, taken back and placed again: the score
// shown follows the position each time.
class PokerScoreAfterUndoTest : public UndoneMovesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PokerScoreAfterUndoTest, TheScoreIsThatOfThePositionLaidOut) {
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam());
  ASSERT_GT(lines.size(), 20u);
  bool scored = false;
  for (const std::string& line : lines) {
    if (line.rfind("drop ", 0) != 0) {
      run(line + "\n");
      continue;
    }
    const std::string before = score();
    const std::string moved = run(line + "\n");
    if (moved.find("won") != std::string::npos || moved.find("lost") != std::string::npos) break;
    ASSERT_EQ(moved, "ok\n") << line;
    const std::string after = score();
    scored = scored || after != before;
    ASSERT_EQ(run("undo\n"), "");
    EXPECT_EQ(score(), before) << "undo of " << line;
    ASSERT_EQ(run("redo\n"), "");
    EXPECT_EQ(score(), after) << "redo of " << line;
  }
  EXPECT_TRUE(scored) << "no placement changed the score";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PokerScoreAfterUndoTest,
                         ::testing::Values("poker-squares-win.play", "poker-draw-score.play"));

}  // namespace
