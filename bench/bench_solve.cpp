// The solver on a run of deals: deals searched per second, and how many of
// them it won (FreeCell, Klondike, Draw Three, Thoughtful, Yukon, Pyramid and
// Monte Carlo by their own models).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "headless_setup.h"
#include "corvanta-solve/solve_deal.h"

namespace {

// Each round deals the next game number and searches it, within the
// budget of positions the published chances are measured with.
void BM_SolveDeals(benchmark::State& state) {
  if (!fnPrepareHeadlessBench()) {
    state.SkipWithError("no GAMES.DAT");
    return;
  }
  const int game = static_cast<int>(state.range(0));
  TSolveOptions options;
  options.search.budget = state.range(1);
  long number = 0;
  long won = 0;
  for (auto _ : state) {
    std::ostringstream out;
    TPlaySession session{out};
    std::istringstream script("game " + std::to_string(game) + "\ndeal " + std::to_string(++number) + "\n");
    fnRunPlayScript(script, session);
    std::vector<std::string> line;
    won += fnSolveDealt(options, line).verdict == TCellVerdict::won ? 1 : 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["won"] = benchmark::Counter(static_cast<double>(won));
  state.counters["solved_per_second"] = benchmark::Counter(static_cast<double>(won), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveDeals)
    ->ArgNames({"game", "budget"})
    ->Args({2, 200000})
    ->Args({0, 200000})
    ->Args({1, 200000})
    ->Args({6, 200000})
    ->Args({19, 200000})
    ->Args({74, 3000000})
    ->Args({80, 3000000})
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
