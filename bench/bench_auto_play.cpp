// Automatic moves run after every release, and a whole game is a few hundred
// moves, each followed by them.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/front_end.h"
#include "core/messages.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "engine/play/auto_play.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_snapshot.h"
#include "engine/rules/games_file.h"
#include "engine/board/undo_history.h"

namespace {

bool loadGames() {
  static THeadlessMessages messages;
  static const bool loaded = fnLoadGamesFile(std::string(CORVANTA_PROGRAM_DIR_PATH) + "/");
  fnStartFrontEnd(fnDriverFrontEnd(&messages));
  return loaded;
}

std::string play(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  TPlaySession session{out};
  fnRunPlayScript(in, session);
  return out.str();
}

// Rounds of automatic moves and fills on a freshly dealt game with autoplay
// on, the board laid out anew each time: Klondike (0), FreeCell (2) and
// Spider (18).
void BM_AutoPlayRounds(benchmark::State& state) {
  if (!loadGames()) {
    state.SkipWithError("no GAMES.DAT");
    return;
  }
  play("game " + std::to_string(state.range(0)) + "\ndeal 1\n");
  TBoardSnapshot dealt;
  fnPilesToStrings(dealt);
  AutoPlayToggle = {true, true};
  for (auto _ : state) {
    size_t line = 0;
    for (TPileGroup* group : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
      for (size_t i = 0; i < group->size(); ++i) fnStringToPile(*group, static_cast<int>(i), dealt[line++]);
    fnClearUndoHistory();
    fnRunMovesAfterRelease();
  }
  AutoPlayToggle = {};
}

// A whole winning game replayed from its script, dealing included.
void BM_ScriptedGame(benchmark::State& state, const char* file) {
  if (!loadGames()) {
    state.SkipWithError("no GAMES.DAT");
    return;
  }
  std::ifstream in(std::string(CORVANTA_PLAY_SCRIPTS) + "/" + file, std::ios::binary);
  std::stringstream script;
  script << in.rdbuf();
  for (auto _ : state) benchmark::DoNotOptimize(play(script.str()));
}

}  // namespace

BENCHMARK(BM_AutoPlayRounds)->Arg(0)->Arg(2)->Arg(18);
BENCHMARK_CAPTURE(BM_ScriptedGame, Klondike, "klondike-win.play")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScriptedGame, FreeCell, "freecell-win.play")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
