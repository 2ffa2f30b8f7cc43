// One step of a drag: the picture of a 13-card run moved by 10 pixels over a
// dealt Spider at 1920x1080 (the goal is well under 2 ms, far below a frame).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "input/table_drag.h"
#include "input/table_press.h"
#include "engine/game/tableau_places.h"
#include "layout/pile_geometry.h"
#include "render/pile_show.h"
#include "spider_table.h"

namespace {

TRenderedTableView view;
int startX = 0, startY = 0;

// Tableau pile 1 holds the spades from King to Ace, face up, and nothing
// else lies on the table; the run is picked up at the King.
bool holdRun() {
  fnInitBoard();
  std::string run;
  for (int rank = 13; rank >= 1; --rank) {
    const int code = 39 + rank;
    run += fnCardCodeText(code);
    fnSetCardFace(CardTable, code, "1");
  }
  TableauPiles[0] = run;
  fnRememberShownPiles();
  view.repaintTable();
  // The King lies at the head of the pile, under the other twelve.
  startX = TableauX[0] + 10;
  startY = fnTableauPileY(0) + 5;
  fnTableMouseDown(TMouseButton::left, false, startX, startY);
  return MainGame.m_HeldCard == 52;
}

void BM_DragStepOfRun(benchmark::State& state) {
  int dx = 10;
  int x = startX;
  for (auto _ : state) {
    x += dx;
    dx = -dx;
    fnBoardMouseMove(x + 200, startY + 100);
  }
}
BENCHMARK(BM_DragStepOfRun)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!fnPrepareBenchSpider(view) || !holdRun()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
