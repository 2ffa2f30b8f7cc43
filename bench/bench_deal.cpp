// A deal runs at every new game and restart: card order plus layout.
#include <benchmark/benchmark.h>

#include <string>

#include "core/messages.h"
#include "engine/board/board_piles.h"
#include "engine/deal/deal.h"
#include "engine/rules/games_file.h"
#include "engine/rules/rule_loader.h"
#include "engine/rules/rule_params.h"

namespace {

// Seven piles of one to seven cards and the stock (52 cards), or ten piles of
// six and five and the stock (104 cards).
void useGame(int cards) {
  RuleParams.fill(0);
  RuleParams[rpCardCount] = static_cast<int16_t>(cards);
  RuleParams[rpFoundationCount] = static_cast<int16_t>(cards / 13);
  const int piles = cards == 52 ? 7 : 10;
  RuleParams[rpTableauCount] = static_cast<int16_t>(piles);
  RuleParams[rpStockDeal] = static_cast<int16_t>(cards == 52 ? 24 : 50);
  RuleParams[rpStockFaceDown] = 1;
  for (int i = 0; i < piles; ++i) {
    RuleParams[static_cast<size_t>(rpTableauDeal(i))] = static_cast<int16_t>(cards == 52 ? i + 1 : (i < 4 ? 6 : 5));
    RuleParams[static_cast<size_t>(rpTableauFaceMode(i))] = 1;
  }
}

// A new 13-digit game number each round, as a scan over deals draws them.
std::string nextNumber(unsigned long long& number) {
  number = (number * 6364136223846793005ull + 1442695040888963407ull) % 10000000000000ull;
  return std::to_string(number);
}

void dealRounds(benchmark::State& state) {
  const TRuleParams rules = RuleParams;
  unsigned long long number = 1234567890123ull;
  for (auto _ : state) {
    const std::string text = nextNumber(number);
    RuleParams = rules;
    fnInitBoard();
    benchmark::DoNotOptimize(fnDealCardsOfNumber(text));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Deal(benchmark::State& state) {
  useGame(static_cast<int>(state.range(0)));
  dealRounds(state);
}

// The shipped rules of Klondike (0), FreeCell (2) and Spider (18).
void BM_GameDeal(benchmark::State& state) {
  static THeadlessMessages messages;
  fnSetMessageService(&messages);
  static const bool loaded = fnLoadGamesFile(CORVANTA_PROGRAM_DIR_PATH);
  if (!loaded || !fnLoadRulesOfGame(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no GAMES.DAT");
    return;
  }
  dealRounds(state);
}

}  // namespace

BENCHMARK(BM_Deal)->Arg(52)->Arg(104);
BENCHMARK(BM_GameDeal)->ArgName("game")->Arg(0)->Arg(2)->Arg(18);

BENCHMARK_MAIN();
