// What an undo takes back besides the cards: a move undone no longer counts
// towards a loss, and the score shown is the score of the position laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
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
  const char* refused;  // a drop the rules refuse afterwards; none when null
  int undone = 1;       // how often the move is made and undone
  // The winning script then played whole, its moves within the limit only
  // when undone moves do not count; none when null.
  const char* script = nullptr;
  int movesStanding = 0;
};

void PrintTo(const TLostRuleCase& row, std::ostream* out) { *out << row.name; }

class LostRulesAfterUndoTest : public UndoneMovesTest, public ::testing::WithParamInterface<TLostRuleCase> {};

// Each game that a rule can declare lost, back at its deal after one move and
// its undo: the game goes on, and a refused drop is only refused; a game
// won within a number of moves is won with undone moves beyond it.
TEST_P(LostRulesAfterUndoTest, AnUndoneMoveNeverLosesTheGame) {
  const TLostRuleCase& c = GetParam();
  run("game " + std::to_string(c.game) + "\ndeal " + std::to_string(c.deal) + "\n");
  for (int i = 0; i < c.undone; ++i) {
    ASSERT_EQ(run(std::string(c.move) + "\n"), "ok\n");
    EXPECT_EQ(run("undo\n"), "");
  }
  if (c.refused) EXPECT_EQ(run(std::string(c.refused) + "\n"), "refused\n");
  if (!c.script) {
    EXPECT_EQ(run(std::string(c.move) + "\n"), "ok\n") << "the game did not go on";
    return;
  }
  const std::vector<std::string> lines = fnPlayScriptLines(c.script);
  std::string moves;
  for (size_t i = 2; i < lines.size(); ++i) moves += lines[i] + "\n";
  const std::string played = run(moves);
  EXPECT_EQ(played.substr(played.size() - std::min<size_t>(played.size(), 4)), "won\n") << played;
  const std::vector<std::string>& said = driver_.messages().shown;
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said.back().find("Total Moves:  " + std::to_string(c.movesStanding) + "\r"), std::string::npos)
      << said.back();
  EXPECT_NE(said.back().find("Game:  Won"), std::string::npos) << said.back();
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, LostRulesAfterUndoTest,
    ::testing::Values(TLostRuleCase{"Hidden Forty, lost with every cell down to one card", 172, 16,
                                    "drop Fila1 1 tableau 11", "drop Fila2 1 tableau 40"},
                      TLostRuleCase{"Clock, lost with the four Kings home", 85, 1, "drop Fila13 1 tableau 1",
                                    "drop Fila2 1 tableau 5"},
                      // Won within eight and eighteen moves made and standing.
                      TLostRuleCase{"Knight's Colours, over its move limit", 126, 1, "place Fila1 1 Fila3 2", nullptr,
                                    4, "knights-colours-win.play", 5},
                      TLostRuleCase{"One Colour, over its move limit", 122, 4, "drop Fila1 1 tableau 13", nullptr, 9,
                                    "one-colour-win.play", 10}));

// Every move of a game scored by its position, or charged per move standing,
// taken back and made again: the score shown follows the position each time.
struct TScoredMovesCase {
  const char* script;
  const char* move;  // the command of the moves swept
};

void PrintTo(const TScoredMovesCase& row, std::ostream* out) { *out << row.script; }

class ScoreAfterUndoTest : public UndoneMovesTest, public ::testing::WithParamInterface<TScoredMovesCase> {};

TEST_P(ScoreAfterUndoTest, TheScoreIsThatOfThePositionLaidOut) {
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam().script);
  ASSERT_GT(lines.size(), 4u);
  const std::string move = std::string(GetParam().move) + " ";
  int swept = 0;
  bool scored = false;
  for (const std::string& line : lines) {
    if (line.rfind(move, 0) != 0) {
      run(line + "\n");
      continue;
    }
    const std::string before = score();
    const std::string moved = run(line + "\n");
    if (moved.find("won") != std::string::npos || moved.find("lost") != std::string::npos) break;
    ASSERT_EQ(moved, "ok\n") << line;
    ++swept;
    const std::string after = score();
    scored = scored || after != before;
    ASSERT_EQ(run("undo\n"), "");
    EXPECT_EQ(score(), before) << "undo of " << line;
    ASSERT_EQ(run("redo\n"), "");
    EXPECT_EQ(score(), after) << "redo of " << line;
  }
  EXPECT_GE(swept, 3);
  EXPECT_TRUE(scored) << "no move changed the score";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ScoreAfterUndoTest,
                         ::testing::Values(TScoredMovesCase{"poker-squares-win.play", "drop"},
                                           TScoredMovesCase{"poker-draw-score.play", "drop"},
                                           // The games charging per move: codes 98, 99 and 113.
                                           TScoredMovesCase{"knights-colours-win.play", "place"},
                                           TScoredMovesCase{"one-colour-win.play", "drop"},
                                           TScoredMovesCase{"court-dance-win.play", "place"}),
                         [](const auto& info) {
                           std::string name = info.param.script;
                           name = name.substr(0, name.rfind('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
