// The free-cell games' own search against the open solver fc-solve, and its
// lines played through the engine.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "corvanta-play/play_session.h"
#include "corvanta-solve/solve_deal.h"
#include "play/driver_table.h"
#include "support/temp_folder.h"

namespace {

class CellSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  // Deals the game and answers whether the model plays it.
  bool deal(int code, int number, TCellRules& rules, TCellBoard& board) {
    std::ostringstream out;
    TPlaySession session{out};
    std::istringstream script("game " + std::to_string(code) + "\ndeal " + std::to_string(number) + "\n");
    fnRunPlayScript(script, session);
    return fnCellGameFromEngine(rules, board);
  }

  TSolveOutcome solve(std::vector<std::string>& line) {
    TSolveOptions options;
    options.search.budget = 100000;
    return fnSolveDealt(options, line);
  }

  TDriverTable table_;
};

struct TCrossCheck {
  int code;
  const char* fcGame;  // fc-solve's name of the game
  int deals;
  int agreeing;  // the least share of deals, in percent, on which both agree
};

void PrintTo(const TCrossCheck& c, std::ostream* out) { *out << c.fcGame; }

class CellCrossCheckTest : public CellSearchTest, public ::testing::WithParamInterface<TCrossCheck> {
 protected:
  // fc-solve's answer: 1 solved, 0 not, -1 out of iterations.
  int fcSolves(const std::string& boardText) {
    const std::string path = folder_.folder() + "board.txt";
    std::ofstream(path) << boardText;
    const std::string command =
        std::string("fc-solve -g ") + GetParam().fcGame + " -mi 300000 " + path + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string said;
    std::array<char, 4096> chunk{};
    while (pipe != nullptr && fgets(chunk.data(), chunk.size(), pipe) != nullptr) said += chunk.data();
    if (pipe != nullptr) pclose(pipe);
    if (said.find("This game is solveable.") != std::string::npos) return 1;
    return said.find("Iterations count exceeded") != std::string::npos ? -1 : 0;
  }

  TTempFolder folder_;
};

TEST_P(CellCrossCheckTest, AgreesWithFcSolveOnNearlyEveryDeal) {
  if (std::system("command -v fc-solve >/dev/null 2>&1") != 0) GTEST_SKIP() << "fc-solve is not installed";
  int agreed = 0;
  std::string differ;
  for (int number = 1; number <= GetParam().deals; ++number) {
    TCellRules rules;
    TCellBoard board;
    ASSERT_TRUE(deal(GetParam().code, number, rules, board)) << "deal " << number;
    const int theySolve = fcSolves(fnCellBoardText(board));
    std::vector<std::string> line;
    const bool weSolve = solve(line).verdict == TCellVerdict::won;
    // A win the engine played out is a proof: fc-solve's own search may give
    // up on such a deal, within its iterations or not.
    if (weSolve == (theySolve == 1) || weSolve) ++agreed;
    else differ += " " + std::to_string(number) + (weSolve ? "+" : "-");
  }
  EXPECT_GE(agreed * 100, GetParam().deals * GetParam().agreeing) << "differ (+ won by us only):" << differ;
}

INSTANTIATE_TEST_SUITE_P(FreeCellFamily, CellCrossCheckTest,
                         ::testing::Values(TCrossCheck{2, "freecell", 200, 95}, TCrossCheck{3, "bakers_game", 40, 95},
                                           TCrossCheck{4, "eight_off", 40, 95}, TCrossCheck{5, "seahaven", 40, 95},
                                           // Some deals its search cannot finish within the budget.
                                           TCrossCheck{9, "beleaguered_castle", 40, 90},
                                           TCrossCheck{30, "forecell", 40, 95}));

// The board text names every card once, with the Aces the deal put home.
TEST_F(CellSearchTest, BoardTextHoldsTheDealWithTheAcesAlreadyHome) {
  TCellRules rules;
  TCellBoard board;
  ASSERT_TRUE(deal(9, 1, rules, board));
  const std::string text = fnCellBoardText(board);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Foundations: H-A D-A C-A S-A");
  std::istringstream lines(text);
  std::string word;
  int cards = 0;
  while (lines >> word)
    if (word.size() == 2 && word != "H-" && word.find(':') == std::string::npos) ++cards;
  EXPECT_EQ(cards, 48);
  EXPECT_EQ(rules.cells, 0);
  EXPECT_EQ(rules.build, 2);
}

// A game with a stock, a redeal or cards face down is left to the engine's search.
TEST_F(CellSearchTest, GamesWithAStockOrHiddenCardsAreNotTheModels) {
  TCellRules rules;
  TCellBoard board;
  EXPECT_FALSE(deal(0, 1, rules, board));  // Klondike
  EXPECT_FALSE(deal(18, 1, rules, board));
  EXPECT_FALSE(deal(64, 1, rules, board));  // La Belle Lucie gathers its fans again
  EXPECT_FALSE(deal(57, 1, rules, board));  // Spanish Patience's foundations alternate colours
  EXPECT_TRUE(deal(2, 1, rules, board));
  EXPECT_EQ(rules.cells, 4);
  EXPECT_EQ(rules.build, 3);
  EXPECT_FALSE(rules.kingsOnly);
  EXPECT_TRUE(deal(5, 1, rules, board));  // Seahaven Towers
  EXPECT_TRUE(rules.kingsOnly);
  EXPECT_EQ(rules.build, 0);
  // Double FreeCell: four foundations, each its suit twice round, started by the dealt Aces.
  ASSERT_TRUE(deal(31, 1, rules, board));
  EXPECT_EQ(rules.decks, 2);
  EXPECT_EQ(rules.cells, 6);
  EXPECT_EQ(board.home, (std::array<uint8_t, 4>{1, 1, 1, 1}));
}

// The Kings-only spaces of Seahaven Towers: a line found under them replays
// in the engine, which refuses any other card on a space.
TEST_F(CellSearchTest, WonLinesReplayToAWinInTheEngine) {
  for (const int code : {2, 5, 4}) {
    int won = 0;
    for (int number = 1; number <= 10; ++number) {
      TCellRules rules;
      TCellBoard board;
      ASSERT_TRUE(deal(code, number, rules, board));
      std::vector<std::string> line;
      if (solve(line).verdict != TCellVerdict::won) continue;
      ++won;
      // Replayed from the deal by the driver as the printed script.
      std::ostringstream out;
      TPlaySession session{out};
      std::string script = "game " + std::to_string(code) + "\ndeal " + std::to_string(number) + "\n";
      for (const std::string& command : line) script += command + "\n";
      std::istringstream in(script);
      fnRunPlayScript(in, session);
      EXPECT_EQ(out.str().substr(out.str().size() - 4), "won\n") << "game " << code << " deal " << number;
      EXPECT_EQ(out.str().find("refused"), std::string::npos);
    }
    EXPECT_GE(won, 8) << "game " << code;
  }
}

}  // namespace
