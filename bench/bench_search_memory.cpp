// The memory the best-first search holds for its positions: the bytes
// allocated at the peak of a search over a fixed number of positions, and
// per position expanded. Counted by the program's own operator new.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <sstream>
#include <string>

#include "corvanta-play/game_start.h"
#include "corvanta-play/play_session.h"
#include "corvanta-solve/best_first.h"
#include "engine/game/game_state.h"
#include "headless_setup.h"

namespace {

std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

void* counted(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  const size_t live =
      liveBytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) + malloc_usable_size(block);
  size_t peak = peakBytes.load(std::memory_order_relaxed);
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
  return block;
}

void uncounted(void* block) {
  if (block == nullptr) return;
  liveBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* block) noexcept { uncounted(block); }
void operator delete[](void* block) noexcept { uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { uncounted(block); }

namespace {

// A deal of the game, then a best-first search through the engine's moves;
// the peak is counted from the dealt game on.
void BM_BestFirstMemory(benchmark::State& state) {
  if (!fnPrepareHeadlessBench()) {
    state.SkipWithError("no GAMES.DAT");
    return;
  }
  TBestFirstOptions options;
  options.budget = state.range(2);
  size_t peak = 0;
  size_t value = 0;
  long expanded = 0;
  for (auto _ : state) {
    std::ostringstream out;
    TPlaySession session{out};
    std::istringstream script("game " + std::to_string(state.range(0)) + "\ndeal " + std::to_string(state.range(1)) +
                              "\n");
    fnRunPlayScript(script, session);
    TGameState work = fnCurrentGameState();
    const size_t before = liveBytes.load();
    {
      const auto copy = std::make_unique<TGameState>(work);
      value = liveBytes.load() - before;
    }
    peakBytes.store(before);
    {
      const TCurrentGameScope playOnCopy(work);
      TBestFirstSearch search(options);
      std::vector<std::string> line;
      search.solve(line);
      expanded = search.expanded();
    }
    peak = std::max(peak, peakBytes.load() - before);
  }
  state.counters["peak_MB"] = benchmark::Counter(static_cast<double>(peak) / 1e6);
  state.counters["expanded"] = benchmark::Counter(static_cast<double>(expanded));
  state.counters["bytes_per_expanded"] = benchmark::Counter(static_cast<double>(peak) / std::max(expanded, 1L));
  state.counters["bytes_of_dealt_game"] = benchmark::Counter(static_cast<double>(value));
}
// FreeCell searched through the engine, on deals it wins after 925 and 345
// positions, and Forty Thieves (two decks) on a deal it does not win within
// the budget.
BENCHMARK(BM_BestFirstMemory)
    ->ArgNames({"game", "deal", "budget"})
    ->Args({2, 1, 20000})
    ->Args({2, 2, 20000})
    ->Args({11, 3, 20000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
