// Every script of tests/play played move by move with the mouse in the
// program's window: after each move the table's picture is the one a full
// repaint of the same board draws. A pile drawn again in the wrong place, a
// card left where none lies, a mark a move wiped or drew alone shows up as
// differing pixels.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/cfg_register.h"
#include "core/platform/folders.h"
#include "core/state.h"
#include "engine/game/end_game.h"
#include "program/script_moves.h"
#include "program/whole_drawing.h"
#include "support/param_names.h"

namespace {

// Each case plays at most this many moves compared: the longest scripts are
// split, so that CTest spreads them over the cores.
constexpr size_t kMovesPerPart = 300;

struct TScriptPart {
  std::string script;
  size_t first = 0;  // moves, from 0, after the game and deal lines
  size_t end = 0;
  std::string name;
};

size_t movesOf(const std::string& script) { return fnPlayScriptLines(script).size() - 2; }

std::vector<TScriptPart> scriptParts() {
  std::vector<std::string> scripts;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kPlayScripts, error))
    if (entry.path().extension() == ".play") scripts.push_back(entry.path().filename().string());
  std::sort(scripts.begin(), scripts.end());
  std::vector<TScriptPart> parts;
  for (const std::string& script : scripts) {
    const size_t moves = movesOf(script);
    const std::string stem = fnTestNameOf(script.substr(0, script.size() - 5));
    for (size_t first = 0; first == 0 || first < moves; first += kMovesPerPart) {
      const std::string part = moves > kMovesPerPart ? "From" + std::to_string(first + 1) : "";
      parts.push_back({script, first, std::min(moves, first + kMovesPerPart), stem + part});
    }
  }
  return parts;
}

void PrintTo(const TScriptPart& part, std::ostream* out) {
  *out << part.script << " moves " << part.first + 1 << " to " << part.end;
}

// One program for every case of a process: a start costs as much as a
// hundred moves. Each case deals its own game in it, as a player would.
class SteppedDrawing : public ProgramFixture, public ::testing::WithParamInterface<TScriptPart> {
 public:
  void SetUp() override {
    ProgramFixture::SetUp();
    setenv("XDG_DATA_HOME", (sharedHome() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (sharedHome() / "config").c_str(), 1);
    if (sharedProgram()) {
      program_ = std::move(sharedProgram());
      answerNext({answerOther, answerOther, answerOther, answerOther});
      if (fnGetStateFlag(sfGameInProgress)) fnEndGame();
      settle();
    } else {
      ASSERT_NO_FATAL_FAILURE(startProgram());
      autoplay() = command("mnuAutoPlay").isChecked();
    }
    // A script may have turned autoplay off.
    if (command("mnuAutoPlay").isChecked() != autoplay()) command("mnuAutoPlay").trigger();
    // No question before a game is left, and no flight or sound to wait for.
    fnWriteCfgField(m_ConfirmQuitGame, "N");
    fnWriteCfgField(m_DealAnimation, "N");
    fnWriteCfgField(m_CardsAnimate, "N");
    fnWriteCfgField(m_SoundsEnabled, "N");
    answerNext({answerOther, answerOther, answerOther, answerOther});
  }
  void TearDown() override {
    sharedProgram() = std::move(program_);
    ProgramFixture::TearDown();
  }
  static void TearDownTestSuite() {
    sharedProgram().reset();
    fnSetProgramFolder("");
  }

 private:
  static std::unique_ptr<TProgram>& sharedProgram() {
    static std::unique_ptr<TProgram> program;
    return program;
  }
  static TTempFolder& sharedHome() {
    static TTempFolder home;
    return home;
  }
  static bool& autoplay() {
    static bool on = true;
    return on;
  }
};

TEST_P(SteppedDrawing, EveryMoveDrawsWhatAFullRepaintDraws) {
  const TScriptPart& part = GetParam();
  const std::vector<std::string> lines = fnPlayScriptLines(part.script);
  ASSERT_NO_FATAL_FAILURE(dealScript(lines));
  // The moves before the part are played with the mouse, not compared.
  for (size_t i = 0; i < part.first; ++i) {
    ASSERT_TRUE(playScriptMove(*this, lines[i + 2]));
    ASSERT_TRUE(fnGetStateFlag(sfGameInProgress)) << "ended at move " << i + 1 << ": " << lines[i + 2];
  }
  if (part.first == 0) {
    EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "as dealt";
  }
  for (size_t i = part.first; i < part.end; ++i) {
    const std::string& line = lines[i + 2];
    if (!playScriptMove(*this, line)) break;
    // A repaint draws nothing of a game that is over; autoplay may end a
    // game before its script does.
    if (!fnGetStateFlag(sfGameInProgress)) break;
    EXPECT_EQ(differenceFromWholeDrawing(table()), "") << "after move " << i + 1 << ": " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SteppedDrawing, ::testing::ValuesIn(scriptParts()), TNameByName());

}  // namespace
