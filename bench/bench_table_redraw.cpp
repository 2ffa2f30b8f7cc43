// A full table redraw, one pile redraw, one pile shown after a move and a
// painted game start of a dealt Spider at 1920x1080; one pile shown under
// the captions of a Clock.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "render/shown_game.h"
#include "spider_table.h"

namespace {

TRenderedTableView view;

void BM_FullTableRedraw(benchmark::State& state) {
  for (auto _ : state) view.repaintTable();
}
BENCHMARK(BM_FullTableRedraw)->Unit(benchmark::kMillisecond);

void BM_OnePileRedraw(benchmark::State& state) {
  view.repaintTable();
  for (auto _ : state) view.redrawPile("Fila1");
}
BENCHMARK(BM_OnePileRedraw)->Unit(benchmark::kMicrosecond);

// What a move shows of a pile: the table drawn again where the pile lies.
void BM_OnePileShown(benchmark::State& state) {
  view.repaintTable();
  for (auto _ : state) view.showPile("Fila1");
}
BENCHMARK(BM_OnePileShown)->Unit(benchmark::kMicrosecond);

// The same on a table that writes over its piles: Clock, whose numbers of
// the lower piles lie on the piles above them.
void BM_OnePileShownUnderCaptions(benchmark::State& state) {
  if (!fnStartShownGame(85, "70", false)) {
    state.SkipWithError("the game did not start");
    return;
  }
  view.repaintTable();
  for (auto _ : state) view.showPile("Fila2");
  fnStartShownGame(18, "123456", false);
}
BENCHMARK(BM_OnePileShownUnderCaptions)->Unit(benchmark::kMicrosecond);

// Klondike (0), FreeCell (2) and Spider (18) started and painted without the
// deal animation, each round a new game number.
void BM_PaintedGameStart(benchmark::State& state) {
  const int code = static_cast<int>(state.range(0));
  unsigned long long number = 1234567890123ull;
  for (auto _ : state) {
    number = (number * 6364136223846793005ull + 1442695040888963407ull) % 10000000000000ull;
    if (!fnStartShownGame(code, std::to_string(number), false)) {
      state.SkipWithError("the game did not start");
      break;
    }
  }
}
BENCHMARK(BM_PaintedGameStart)->ArgName("game")->Arg(0)->Arg(2)->Arg(18)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!fnPrepareBenchSpider(view)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
