// The best-first search through the engine's own moves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "corvanta-play/play_session.h"
#include "corvanta-solve/solve_deal.h"
#include "play/driver_table.h"

namespace {

class BestFirstTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  TDriverTable table_;
};

// A position that keeps only its move is played again from the nearest one
// above that keeps its game: the search expands the same positions in the
// same order, and finds the same line, as when every position keeps its game.
TEST_F(BestFirstTest, PositionsPlayedAgainSearchAsKeptOnes) {
  const struct {
    int game;
    int deal;
    long budget;
  } cases[] = {{2, 1, 3000}, {2, 4, 2000}, {11, 3, 1500}, {0, 2, 1500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.game) + " deal " + std::to_string(c.deal));
    std::vector<std::string> lines[2];
    TSolveOutcome outcomes[2];
    for (const int every : {1, 8}) {
      const int at = every == 1 ? 0 : 1;
      std::ostringstream out;
      TPlaySession session{out};
      std::istringstream script("game " + std::to_string(c.game) + "\ndeal " + std::to_string(c.deal) + "\n");
      fnRunPlayScript(script, session);
      TSolveOptions options;
      options.bestFirst = true;
      options.engineOnly = true;
      options.search.budget = c.budget;
      options.search.wholeGameEvery = every;
      outcomes[at] = fnSolveDealt(options, lines[at]);
    }
    EXPECT_EQ(outcomes[1].verdict, outcomes[0].verdict);
    EXPECT_EQ(outcomes[1].expanded, outcomes[0].expanded);
    EXPECT_EQ(lines[1], lines[0]);
  }
}

}  // namespace
