// A game start as the headless driver, the solver and the scans run it: the
// table prepared and a new deal started, nothing painted.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "core/cfg_register.h"
#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "headless_setup.h"

namespace {

// Klondike (0), FreeCell (2) and Spider (18), each round a new game number.
void BM_HeadlessGameStart(benchmark::State& state) {
  if (!fnPrepareHeadlessBench()) {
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
