// The card order is computed at every deal and redeal of a game number.
#include <benchmark/benchmark.h>

#include "engine/deal/card_order.h"
#include "engine/rules/rule_params.h"

static void BM_CardOrder(benchmark::State& state) {
  RuleParams.fill(0);
  RuleParams[386] = static_cast<int16_t>(state.range(0));  // number of cards
  unsigned long long number = 1234567890123ull;
  for (auto _ : state) {
    number = (number * 6364136223846793005ull + 1442695040888963407ull) % 10000000000000ull;
    benchmark::DoNotOptimize(fnCardsArrayOfNumber(std::to_string(number)));
  }
}
BENCHMARK(BM_CardOrder)->Arg(52)->Arg(104);

BENCHMARK_MAIN();
