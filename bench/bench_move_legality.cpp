// The placement question over every pile of a 104-card table, as the hint
// search asks it: each tableau top card against every tableau pile and foundation.
#include <benchmark/benchmark.h>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/rules/move_legality.h"
#include "engine/rules/rule_params.h"

namespace {

// Two decks dealt by hand in a fixed shuffle: 54 cards on ten piles, 50 in the stock.
void dealSpiderTable() {
  RuleParams.fill(0);
  RuleParams[rpFoundationCount] = 8;
  RuleParams[rpTableauCount] = 10;
  RuleParams[rpFoundationStartRule(0)] = 81;
  for (int t = 0; t < 10; ++t) {
    RuleParams[static_cast<size_t>(rpTableauEmptyRule(t))] = -1;
    RuleParams[static_cast<size_t>(rpTableauBuildRule(t))] = 2;
  }
  for (int f = 0; f < 8; ++f) {
    RuleParams[static_cast<size_t>(rpFoundationStartRule(f))] = 82;
    RuleParams[static_cast<size_t>(rpFoundationBuildRule(f))] = 0;
  }
  fnInitBoard();
  for (int k = 0; k < 104; ++k) {
    const int code = (k * 37) % 104 + 1;
    if (k < 54) TableauPiles[static_cast<size_t>(k % 10)] += fnCardCodeText(code);
    else StockPiles[kStockSlot] += fnCardCodeText(code);
  }
}

void BM_CanPlaceCardEveryPile(benchmark::State& state) {
  dealSpiderTable();
  for (auto _ : state) {
    int accepted = 0;
    for (int from = 0; from < 10; ++from) {
      const int card = fnTopCardOf(TableauPiles, from);
      for (int t = 0; t < 10; ++t)
        accepted += fnCanPlaceCard(static_cast<int16_t>(fnTopCardOf(TableauPiles, t)), static_cast<int16_t>(card), -1,
                                   82, 0, 2, false, false, static_cast<int16_t>(t))
                        ? 1
                        : 0;
      for (int f = 0; f < 8; ++f)
        accepted += fnCanPlaceCard(static_cast<int16_t>(fnTopCardOf(FoundationPiles, f)), static_cast<int16_t>(card),
                                   82, 82, 0, 0, true, true, static_cast<int16_t>(f))
                        ? 1
                        : 0;
    }
    benchmark::DoNotOptimize(accepted);
  }
}
BENCHMARK(BM_CanPlaceCardEveryPile);

}  // namespace

BENCHMARK_MAIN();
