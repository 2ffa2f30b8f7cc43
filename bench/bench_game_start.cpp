// A game start as the headless driver, the solver and the scans run it: the
// table prepared and a new deal started, nothing painted.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "app/front_end.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "engine/rules/games_file.h"

namespace {

bool prepare() {
  static THeadlessMessages messages;
  static QTemporaryDir dataFolder;
  fnStartFrontEnd(fnDriverFrontEnd(&messages));
  fnSetDataFolder(dataFolder.path().toStdString() + "/");
  fnHeadlessShell().folder = std::string(CORVANTA_PROGRAM_DIR_PATH) + "/";
  static const bool loaded = fnLoadGamesFile(CORVANTA_PROGRAM_DIR_PATH);
  return loaded;
}

// Klondike (0), FreeCell (2) and Spider (18), each round a new game number.
void BM_HeadlessGameStart(benchmark::State& state) {
  if (!prepare()) {
    state.SkipWithError("no GAMES.DAT");
    return;
  }
  std::istringstream script("game " + std::to_string(state.range(0)) + "\ndeal 1\n");
  std::ostringstream out;
  TPlaySession session{out};
  if (fnRunPlayScript(script, session) != 0) {
    state.SkipWithError(out.str().c_str());
    return;
  }
  unsigned long long number = 1234567890123ull;
  std::string error;
  for (auto _ : state) {
    number = (number * 6364136223846793005ull + 1442695040888963407ull) % 10000000000000ull;
    fnWriteCfgField(m_DealNumber, std::to_string(number));
    if (!fnStartHeadlessGame(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessGameStart)->ArgName("game")->Arg(0)->Arg(2)->Arg(18)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
