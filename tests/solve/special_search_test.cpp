// The special games in the solver: the engine search takes their cards by
// the driver's presses, a press that only picks a card is a step of its
// own, and the models of the discard games, Pyramid and Monte Carlo win
// deals whose lines the driver plays to a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "corvanta-play/play_session.h"
#include "corvanta-solve/discard_search.h"
#include "corvanta-solve/monte_carlo_search.h"
#include "corvanta-solve/pyramid_search.h"
#include "corvanta-solve/solve_deal.h"
#include "corvanta-solve/solver_moves.h"
#include "corvanta-solve/solver_state.h"
#include "play/driver_table.h"
#include "support/test_paths.h"

namespace {

class SpecialSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  static void run(const std::string& script) {
    std::ostringstream out;
    TPlaySession session{out};
    std::istringstream in(script);
    fnRunPlayScript(in, session);
  }

  static std::string dealScript(int code, int number) {
    return "game " + std::to_string(code) + "\ndeal " + std::to_string(number) + "\n";
  }

  // The script replayed from the deal ends in a won game, nothing refused.
  static void expectReplayWins(const std::string& script, const std::string& where) {
    std::ostringstream out;
    TPlaySession session{out};
    std::istringstream in(script);
    fnRunPlayScript(in, session);
    ASSERT_GE(out.str().size(), 4u) << where;
    EXPECT_EQ(out.str().substr(out.str().size() - 4), "won\n") << where;
    EXPECT_EQ(out.str().find("refused"), std::string::npos) << where;
  }

  TDriverTable table_;
};

bool hasMove(const std::string& command) {
  const std::vector<TSolverMove> moves = fnSolverMoves(false);
  return std::any_of(moves.begin(), moves.end(), [&](const TSolverMove& m) { return m.command == command; });
}

TEST_F(SpecialSearchTest, TheEngineSearchPressesTheCardsASpecialGameTakes) {
  run(dealScript(111, 2));  // Black Hole: the top card of a fan
  EXPECT_TRUE(hasMove("press Fila9"));
  run(dealScript(74, 3));  // Pyramid: any card of a row
  EXPECT_TRUE(hasMove("press Fila7 2"));
  EXPECT_TRUE(hasMove("press Fila7"));
}

// Pyramid's first press picks a card and moves none; the second takes the pair.
TEST_F(SpecialSearchTest, APressThatPicksACardIsAStepOfItsOwn) {
  run(dealScript(74, 3));
  const uint64_t dealt = fnPositionHash();
  EXPECT_EQ(fnMakeSolverMove("press Fila7 2"), TMoveResult::moved);
  EXPECT_NE(fnPositionHash(), dealt);
  EXPECT_EQ(fnMakeSolverMove("press Fila7 3"), TMoveResult::moved);
  // A card the rows still cover is no step.
  const uint64_t before = fnPositionHash();
  EXPECT_EQ(fnMakeSolverMove("press Fila1"), TMoveResult::refused);
  EXPECT_EQ(fnPositionHash(), before);
}

// The engine search finishes a won game of Pyramid from its last moves,
// picking cards and pairing them by presses.
TEST_F(SpecialSearchTest, TheEngineSearchFinishesAPyramidByPresses) {
  std::ifstream file(std::string(kPlayScripts) + "/pyramid-win.play");
  std::vector<std::string> commands;
  for (std::string text; std::getline(file, text);)
    if (!text.empty() && text[0] != '#') commands.push_back(text);
  ASSERT_GT(commands.size(), 20u);
  std::string opening;
  for (size_t i = 0; i + 10 < commands.size(); ++i) opening += commands[i] + "\n";
  run(opening);
  TSolveOptions options;
  options.search.budget = 20000;
  std::vector<std::string> line;
  ASSERT_EQ(fnSolveDealt(options, line).verdict, TCellVerdict::won);
  for (const std::string& command : line) opening += command + "\n";
  expectReplayWins(opening, "pyramid");
}

struct TDiscardCase {
  int code;
  int number;
  TCellVerdict verdict;
  bool knowing;  // the model read the face-down stock, which a player cannot
};

// Golf's last stock cards are turned after the piles are cleared, as the
// engine wins the game only then. Black Hole has no stock: its wins knew
// nothing hidden.
TEST_F(SpecialSearchTest, TheDiscardModelsLinesWinInTheEngine) {
  const TDiscardCase cases[] = {
      {73, 24, TCellVerdict::won, true},  {73, 27, TCellVerdict::won, true},   {73, 33, TCellVerdict::lost, false},
      {111, 2, TCellVerdict::won, false}, {111, 16, TCellVerdict::won, false},
  };
  for (const TDiscardCase& c : cases) {
    const std::string where = "game " + std::to_string(c.code) + " deal " + std::to_string(c.number);
    run(dealScript(c.code, c.number));
    TDiscardRules rules;
    TDiscardBoard board;
    ASSERT_TRUE(fnDiscardGameFromEngine(rules, board)) << where;
    TSolveOptions options;
    options.search.budget = 1000000;
    std::vector<std::string> line;
    const TSolveOutcome outcome = fnSolveDealt(options, line);
    ASSERT_EQ(outcome.verdict, c.verdict) << where;
    EXPECT_EQ(outcome.knewFaceDown, c.knowing) << where;
    if (c.verdict != TCellVerdict::won) continue;
    std::string script = dealScript(c.code, c.number);
    for (const std::string& command : line) script += command + "\n";
    expectReplayWins(script, where);
  }
}

// Pyramid's model takes only the pyramid whose covered cards wait for both
// covering cards to go and whose stock must go too; Monte Carlo's only the
// grid whose pairs are of one rank.
TEST_F(SpecialSearchTest, PlaysPyramidAndMonteCarloAndNoOthers) {
  TPyramidBoard pyramid;
  TMonteCarloBoard grid;
  run(dealScript(74, 1));
  ASSERT_TRUE(fnPyramidGameFromEngine(pyramid));
  EXPECT_EQ(pyramid.deck.size(), 24u);
  EXPECT_EQ(pyramid.gathers, 2);
  EXPECT_FALSE(fnMonteCarloGameFromEngine(grid));
  run(dealScript(80, 1));
  ASSERT_TRUE(fnMonteCarloGameFromEngine(grid));
  EXPECT_EQ(grid.stock.size(), 27u);
  EXPECT_EQ(std::count(grid.grid.begin(), grid.grid.end(), 0), 0);
  EXPECT_FALSE(fnPyramidGameFromEngine(pyramid));
  // Pyramid of Sevens, Sphinx, Obelisk, Twin Pyramids, Monte Carlo
  // Thirteens, Golf, Klondike.
  for (const int code : {114, 117, 134, 142, 112, 73, 0}) {
    run(dealScript(code, 1));
    EXPECT_FALSE(fnPyramidGameFromEngine(pyramid)) << "game " << code;
    EXPECT_FALSE(fnMonteCarloGameFromEngine(grid)) << "game " << code;
  }
}

// The stock press closes the grid's gaps in order and fills the last from
// the stock, top card first; with no gap, or gaps only at the end and no
// stock, it changes nothing.
TEST_F(SpecialSearchTest, MonteCarloStockPressClosesTheGaps) {
  TMonteCarloBoard board;
  for (int cell = 0; cell < kMonteCarloCells; ++cell) board.grid[static_cast<size_t>(cell)] = 1 + cell % 13;
  board.stock = "\x07\x08\x09";
  EXPECT_FALSE(fnMonteCarloStockApplies(board));
  fnApplyMonteCarloMove(board, {0, 6});
  ASSERT_TRUE(fnMonteCarloStockApplies(board));
  fnApplyMonteCarloMove(board, {});
  EXPECT_EQ(board.grid[0], 2);
  EXPECT_EQ(board.grid[4], 6);
  EXPECT_EQ(board.grid[5], 8);
  EXPECT_EQ(board.grid[23], 9);
  EXPECT_EQ(board.grid[24], 8);
  EXPECT_EQ(board.stock, "\x07");
  board.stock.clear();
  fnApplyMonteCarloMove(board, {22, 23});
  EXPECT_TRUE(fnMonteCarloStockApplies(board));
  fnApplyMonteCarloMove(board, {});
  EXPECT_EQ(board.grid[22], 8);
  EXPECT_EQ(board.grid[23], 0);
  EXPECT_FALSE(fnMonteCarloStockApplies(board));
}

// Pyramid deal 1 is won only with the waste gathered back: more stock
// presses than the stock has cards. Both models read the face-down stock.
TEST_F(SpecialSearchTest, PyramidAndMonteCarloLinesWinInTheEngine) {
  const TDiscardCase cases[] = {{74, 1, TCellVerdict::won, true},
                                {74, 5, TCellVerdict::won, true},
                                {80, 1, TCellVerdict::won, true},
                                {80, 10, TCellVerdict::won, true}};
  for (const TDiscardCase& c : cases) {
    const std::string where = "game " + std::to_string(c.code) + " deal " + std::to_string(c.number);
    run(dealScript(c.code, c.number));
    TSolveOptions options;
    options.search.budget = 100000;
    std::vector<std::string> line;
    const TSolveOutcome outcome = fnSolveDealt(options, line);
    ASSERT_EQ(outcome.verdict, c.verdict) << where;
    EXPECT_EQ(outcome.knewFaceDown, c.knowing) << where;
    if (c.code == 74 && c.number == 1) {
      EXPECT_GT(std::count(line.begin(), line.end(), "stock"), 24) << where;
    }
    std::string script = dealScript(c.code, c.number);
    for (const std::string& command : line) script += command + "\n";
    expectReplayWins(script, where);
  }
}

}  // namespace
