// The game as one value: two games played in turn, each on a value of its
// own, end as each does alone; a reset leaves nothing of any special game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "corvanta-play/play_session.h"
#include "driver_table.h"
#include "engine/game/engine_reset.h"
#include "engine/game/game_state.h"
#include "engine/rules/rule_params.h"
#include "special/arithmetic_games.h"
#include "support/play_scripts.h"
#include "support/test_paths.h"

namespace {

// A script played line by line on whichever game is current at each line.
class TScriptPlayer {
 public:
  explicit TScriptPlayer(const std::string& script) : lines_(fnPlayScriptLines(script)) { lines_.push_back("show"); }

  bool done() const { return next_ >= lines_.size(); }
  void playLine() {
    out_.str("");
    std::istringstream in(lines_[next_++] + "\n");
    fnRunPlayScript(in, session_);
    answers_.push_back(out_.str());
  }
  const std::vector<std::string>& answers() const { return answers_; }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  std::ostringstream out_;
  TPlaySession session_{out_};
  std::vector<std::string> answers_;
};

std::vector<std::string> playAlone(const std::string& script) {
  fnResetEngine();
  TScriptPlayer player(script);
  while (!player.done()) player.playLine();
  return player.answers();
}

class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
  TDriverTable table_;
};

// Each pair: a game of hidden state (operators chosen, step marks, a grid of
// gaps) beside one without.
TEST_F(GameStateTest, TwoGamesPlayedInTurnEndAsEachDoesAlone) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"target-reckoner-win.play", "klondike-win.play"},
      {"freecell-win.play", "pyramid-win.play"},
      {"spider-win.play", "montana-score.play"},
  };
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(first + " with " + second);
    const std::vector<std::string> firstAlone = playAlone(first);
    const std::vector<std::string> secondAlone = playAlone(second);

    fnResetEngine();
    TGameState firstGame = fnCurrentGameState();
    TGameState secondGame = firstGame;
    TScriptPlayer firstPlayer(first);
    TScriptPlayer secondPlayer(second);
    while (!firstPlayer.done() || !secondPlayer.done()) {
      for (auto [player, game] : {std::pair{&firstPlayer, &firstGame}, std::pair{&secondPlayer, &secondGame}}) {
        if (player->done()) continue;
        const TCurrentGameScope current(*game);
        player->playLine();
      }
    }
    EXPECT_EQ(firstPlayer.answers(), firstAlone);
    EXPECT_EQ(secondPlayer.answers(), secondAlone);
  }
}

// Every script of a special game, played after another special game and a
// reset, answers as it does after a reset alone; the reset leaves the value
// a fresh game has.
TEST_F(GameStateTest, AResetLeavesNoTraceOfAnySpecialGame) {
  std::vector<std::string> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(kPlayScripts))
    if (entry.path().extension() == ".play") scripts.push_back(entry.path().filename().string());
  std::sort(scripts.begin(), scripts.end());
  std::vector<std::string> special;
  for (const std::string& script : scripts) {
    fnResetEngine();
    std::ostringstream out;
    TPlaySession session{out};
    const std::vector<std::string> lines = fnPlayScriptLines(script);
    std::istringstream dealt(lines.at(0) + "\n" + lines.at(1) + "\n");
    fnRunPlayScript(dealt, session);
    if (RuleParams[rpSpecialGameCode] != 0) special.push_back(script);
  }
  ASSERT_GT(special.size(), 40u);

  std::vector<std::vector<std::string>> alone;
  for (const std::string& script : special) alone.push_back(playAlone(script));
  // Each again, now after the one that follows it in the list.
  for (size_t i = 0; i < special.size(); ++i) {
    SCOPED_TRACE(special[i]);
    playAlone(special[(i + 1) % special.size()]);
    fnResetEngine();
    EXPECT_TRUE(fnCurrentGameState() == TGameState{});
    EXPECT_EQ(playAlone(special[i]), alone[i]);
  }
}

// The operators chosen in the boxes belong to the game: a reset clears them.
TEST_F(GameStateTest, AResetClearsTheChosenOperators) {
  TDriverSession session;
  const std::vector<std::string> lines = fnPlayScriptLines("target-reckoner-win.play");
  session.run(lines[0] + "\n" + lines[1] + "\noperator 2 *\n");
  ASSERT_EQ(fnCurrentOperators()[1], opMultiply);
  fnResetEngine();
  EXPECT_EQ(fnCurrentOperators()[1], opAdd);
}

}  // namespace
