// A restart deals the game again exactly as a fresh deal of its number: a
// game restarted after its first move, or with a card left selected, wins by
// its whole script, and the game's value after a restart is the value a
// fresh deal of the number has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "driver_table.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/game/game_state.h"
#include "support/play_scripts.h"

namespace {

std::string join(const std::vector<std::string>& lines, size_t from) {
  std::string text;
  for (size_t i = from; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<std::string> winningScripts() {
  std::vector<std::string> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(kPlayScripts))
    if (endsWith(entry.path().filename().string(), "-win.play")) scripts.push_back(entry.path().filename().string());
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

// The lines that only set the table up, not moves of the game.
bool isSetting(const std::string& line) { return line.rfind("autoplay ", 0) == 0 || line.rfind("layout ", 0) == 0; }

class RestartTest : public ::testing::Test {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }
  std::string run(const std::string& script) { return driver_.run(script); }
  TDriverSession driver_;
};

class RestartedScriptTest : public RestartTest, public ::testing::WithParamInterface<std::string> {};

// The first move made (in a pairing game a card left selected), then the
// restart: the whole script wins the restarted deal.
TEST_P(RestartedScriptTest, TheWholeScriptWinsAfterARestart) {
  const std::vector<std::string> lines = fnPlayScriptLines(GetParam());
  const auto deal =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("deal ", 0) == 0; });
  ASSERT_NE(deal, lines.end());
  const size_t first = static_cast<size_t>(deal - lines.begin()) + 1;
  ASSERT_LT(first + 1, lines.size());
  std::string setUp;
  for (size_t i = 0; i < first; ++i) setUp += lines[i] + "\n";
  ASSERT_EQ(run(setUp).find("error"), std::string::npos);

  const std::string dealt = run("show\n");
  size_t next = first;
  while (next + 1 < lines.size() && isSetting(lines[next])) run(lines[next++] + "\n");
  if (fnIsPairingGame()) {
    // The presses up to the first that leaves a card selected.
    while (next + 1 < lines.size() && FoundationPiles[0].empty()) run(lines[next++] + "\n");
    ASSERT_FALSE(FoundationPiles[0].empty()) << "no press left a card selected";
  } else {
    run(lines[next] + "\n");
    ASSERT_NE(run("show\n"), dealt) << lines[next] << " changed nothing";
  }

  ASSERT_EQ(run("restart\n"), "restart\n");
  EXPECT_EQ(run("show\n"), dealt);
  const std::string played = run(join(lines, first));
  EXPECT_EQ(played.find("refused"), std::string::npos) << played;
  EXPECT_TRUE(endsWith(played, "won\n")) << played;
}

INSTANTIATE_TEST_SUITE_P(EveryWinningScript, RestartedScriptTest, ::testing::ValuesIn(winningScripts()),
                         [](const auto& info) {
                           std::string name = info.param.substr(0, info.param.rfind("-win"));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The game as a value, less the moment its clock started and the small drift
// of the hand-laid rows, which every start draws anew.
TGameState gameValue() {
  TGameState value = fnCurrentGameState();
  value.run.times = {};
  value.engine.stateRows = {};
  return value;
}

// Which parts of two values differ, for the failure's message.
std::string differences(const TGameState& a, const TGameState& b) {
  std::string parts;
  const auto note = [&](bool same, const char* name) {
    if (!same) parts += std::string(" ") + name;
  };
  const TEngineState &x = a.engine, &y = b.engine;
  note(x.mainGame == y.mainGame, "game");
  note(x.ruleParams == y.ruleParams && x.savedPileRules == y.savedPileRules, "rules");
  note(x.stockPiles == y.stockPiles && x.foundationPiles == y.foundationPiles && x.tableauPiles == y.tableauPiles &&
           x.reservePiles == y.reservePiles,
       "piles");
  note(x.undoStock == y.undoStock && x.undoTableau == y.undoTableau && x.undoSeqList == y.undoSeqList, "history");
  note(x.stateRows == y.stateRows && x.operators == y.operators && x.panelHands == y.panelHands &&
           x.lostByScore == y.lostByScore,
       "special");
  note(a.run == b.run, "counters");
  note(a.cfg == b.cfg, "settings");
  return parts.empty() ? " elsewhere" : parts;
}

// The first press of a tableau pile, or else a stock click, that changes the
// game: a card selected, moved or turned.
template <typename TRun>
bool changeTheGame(TRun run) {
  const TGameState before = gameValue();
  for (int pile = 1; pile <= fnTableauPilesInUse(); ++pile) {
    run("press Fila" + std::to_string(pile) + "\n");
    if (!(gameValue() == before)) return true;
  }
  run("stock\n");
  return !(gameValue() == before);
}

// Every built-in game at two numbers, changed by a first press, then
// restarted: its value is that of the number dealt afresh after a game ended.
TEST_F(RestartTest, TheRestartedGameIsTheFreshDealOfItsNumber) {
  const auto runLine = [this](const std::string& line) { return run(line); };
  int changed = 0;
  const int games = static_cast<int>(MainGame.m_Catalogue.size());
  ASSERT_GT(games, 100);
  for (int code = 0; code < games; ++code) {
    if (MainGame.GameNameOfCode(code).empty()) continue;
    for (const char* number : {"1", "52"}) {
      SCOPED_TRACE("game " + std::to_string(code) + " number " + number);
      const std::string dealt =
          run("game " + std::to_string(code) + "\ndeal " + number + "\nend\ndeal " + number + "\n");
      ASSERT_NE(dealt.find("\ndeal "), std::string::npos) << dealt;
      const TGameState fresh = gameValue();
      if (changeTheGame(runLine)) ++changed;
      ASSERT_EQ(run("restart\n"), "restart\n");
      const TGameState restarted = gameValue();
      EXPECT_TRUE(restarted == fresh) << "differs in" << differences(restarted, fresh);
    }
  }
  EXPECT_GT(changed, games);
}

}  // namespace
