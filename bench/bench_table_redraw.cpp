// A full table redraw and one pile redraw of a dealt Spider at 1920x1080.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "render/pile_redraw.h"
#include "spider_table.h"

namespace {

TRenderedTableView view;

void BM_FullTableRedraw(benchmark::State& state) {
  for (auto _ : state) view.repaintTable();
}
BENCHMARK(BM_FullTableRedraw)->Unit(benchmark::kMillisecond);

void BM_OnePileRedraw(benchmark::State& state) {
  view.repaintTable();
  for (auto _ : state) {
    fnRedrawPile("Fila1", 0, 0, false, TCanvas::buffer());
    fnCopyBufferToForm();
  }
}
BENCHMARK(BM_OnePileRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!fnPrepareBenchSpider(view)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
