// Every game of the shipped GAMES.DAT deals every card exactly once, over
// many game numbers, without meeting a guarded rule case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/board/board_piles.h"
#include "engine/board/pile_string.h"
#include "core/card_codes.h"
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
  // The fixed seed keeps the random numbers the same from run to run.
  fnSeedRandom(3);
  for (int code = 0; code < static_cast<int>(MainGame.m_Catalogue.size()); ++code) {
    ASSERT_TRUE(fnLoadRulesOfGame(code));
    // Each deal starts from this copy, so nothing a deal changes in the rules reaches the next
    // one.
    const TRuleParams rules = RuleParams;
    for (int k = 0; k < 200; ++k) {
      // The squares spread the numbers widely: k = 0 gives 0, k = 1 gives 1000020 and k = 199
      // gives 39601122186, which needs the long long factor.
      const std::string number = fnNormalizeDealNumber(std::to_string(1000003ll * k * k + 17 * k));
      RuleParams = rules;
      fnInitBoard();
      const TDealReport report = fnDealCardsOfNumber(number);
      // The text after the check is evaluated only on failure, so front() is not called on an
      // empty list.
      EXPECT_TRUE(report.guards.empty()) << MainGame.GameNameOfCode(code) << " " << number << ": "
                                         << report.guards.front();
      EXPECT_EQ(fnDealConservationFault(fnCardsArrayOfNumber(number), report, false), "")
          << MainGame.GameNameOfCode(code) << " " << number;
    }
  }
  RuleParams.fill(0);
  fnInitBoard();
}

// Nestor deals no pile two cards of one rank: deals 1 to 200, and a deal
// whose first spread leaves cards over.
TEST(ShippedGamesDeal, NestorKeepsEveryRankOnceInAPile) {
  constexpr int kNestor = 81;
  TGameDataGuard guard;
  const char* programDir = std::getenv("CORVANTA_PROGRAM_DIR");
  ASSERT_NE(programDir, nullptr);
  ASSERT_TRUE(fnLoadGamesFile(std::string(programDir) + "/"));
  ASSERT_TRUE(fnLoadRulesOfGame(kNestor));
  // Kept for the same reason as above: every number must be dealt under the rules as loaded.
  const TRuleParams rules = RuleParams;
  std::vector<std::string> numbers = {"5189883178873"};
  for (int d = 1; d <= 200; ++d) numbers.push_back(fnNormalizeDealNumber(std::to_string(d)));
  for (const std::string& number : numbers) {
    RuleParams = rules;
    fnInitBoard();
    const TDealReport report = fnDealCardsOfNumber(number);
    EXPECT_TRUE(report.guards.empty()) << number;
    for (int pile = 0; pile < fnRuleParam(rpTableauCount); ++pile) {
      std::set<int> ranks;
      // insert reports false in second when the rank is already in the set, which names the pile
      // with the double.
      for (const int code : fnPileCodes(TableauPiles[static_cast<size_t>(pile)]))
        EXPECT_TRUE(ranks.insert(fnCardRank(code)).second) << number << " pile " << pile + 1;
      // The set size also checks the layout: six different ranks in piles 1 to 8 and a single card
      // in each later pile.
      EXPECT_EQ(ranks.size(), pile < 8 ? 6u : 1u) << number << " pile " << pile + 1;
    }
  }
  // Leaves no rules or cards behind for tests that run later in the same process.
  RuleParams.fill(0);
  fnInitBoard();
}

}  // namespace
