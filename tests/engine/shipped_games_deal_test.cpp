// Every game of the shipped GAMES.DAT deals every card exactly once, over
// many game numbers, without meeting a guarded rule case.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/board/board_piles.h"
#include "engine/deal/card_order.h"
#include "engine/deal/deal.h"
#include "engine/deal/deal_number.h"
#include "engine/rules/games_file.h"
#include "engine/board/main_game.h"
#include "engine/deal/random_numbers.h"
#include "engine/rules/rule_loader.h"
#include "engine_test_support.h"

namespace {

TEST(ShippedGamesDeal, EveryCardOnceForManyGameNumbers) {
  TGameDataGuard guard;
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
  fnSeedRandom(3);
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    ASSERT_TRUE(fnLoadRulesOfGame(code));
    const TRuleParams rules = RuleParams;
    for (int k = 0; k < 200; ++k) {
      const std::string number = fnNormalizeDealNumber(std::to_string(1000003ll * k * k + 17 * k));
      RuleParams = rules;
      fnInitBoard();
      const TDealReport report = fnDealCardsOfNumber(number);
      EXPECT_TRUE(report.guards.empty()) << MainGame.GameNameOfCode(code) << " " << number << ": " << report.guards.front();
      EXPECT_EQ(fnDealConservationFault(fnCardsArrayOfNumber(number), report, false), "")
          << MainGame.GameNameOfCode(code) << " " << number;
    }
  }
  RuleParams.fill(0);
  fnInitBoard();
}

}  // namespace
