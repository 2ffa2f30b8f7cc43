// A full table redraw, one pile redraw, one pile shown after a move, a
// resize of the table's window and a painted game start of a dealt Spider at
// 1920x1080; one pile shown under the captions of a Clock.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "render/shown_game.h"
#include "render/table_drawing.h"
#include "render/table_widget.h"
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

// The table's window grown from 1130x874 to full screen (1920x1080) and back
// in each round, as F11 or the window's edge resizes it: the table laid out
// and drawn anew at each size and painted on the window. The window lives
// for this row only: the other rows draw off screen.
void BM_TableResize(benchmark::State& state) {
  QWidget frame;
  frame.resize(1920, 1080);
  TTableWidget table(&frame);
  table.setRelayout(fnRedrawBoard);
  table.setGeometry(0, 0, 1130, 874);
  frame.show();
  for (auto _ : state) {
    table.resize(1920, 1080);
    table.resize(1130, 874);
  }
  table.resize(1920, 1080);
}
BENCHMARK(BM_TableResize)->Unit(benchmark::kMillisecond);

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
  QApplication app(argc, argv);
  if (!fnPrepareBenchSpider(view)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
