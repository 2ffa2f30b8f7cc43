// No Clock deal leaves a King turned up on pile 13 over its face-down cards:
// the deal plays on from it at once, as a move would. An Isabel pair leaves
// the cards it uncovered face up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/card_codes.h"
#include "driver_table.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_string.h"

namespace {

constexpr int kClock = 85;
constexpr int kDeals = 60;

TEST(DealtPlayOn, NoClockDealLeavesAKingOnTopOfBacks) {
  TDriverSession session;
  TDriverTable::loadShippedGames();
  for (int deal = 1; deal <= kDeals; ++deal) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    session.run("game " + std::to_string(kClock) + "\ndeal " + std::to_string(deal) + "\n");
    const std::vector<int> pile13 = fnPileCodes(TableauPiles[12]);
    ASSERT_GE(pile13.size(), 2u);
    const int top = pile13.back();
    EXPECT_FALSE(fnIsCardFaceDown(top));
    EXPECT_FALSE(fnCardRank(top) == 13 && fnIsCardFaceDown(pile13[pile13.size() - 2]))
        << "a King left on top of face-down cards";
  }
}

// The driver plays with automatic face-up on, as a new player has it.
TEST(DealtPlayOn, IsabelTurnsUpTheCardsAPairUncovers) {
  TDriverSession session;
  TDriverTable::loadShippedGames();
  // Deal 20 has a Ten on top of piles 6 and 10.
  session.run("game \"Isabel\"\ndeal 20\npress Fila6\npress Fila10\n");
  for (const size_t pile : {5u, 9u}) {
    const std::vector<int> cards = fnPileCodes(TableauPiles[pile]);
    ASSERT_EQ(cards.size(), 3u) << "pile " << pile + 1;
    EXPECT_FALSE(fnIsCardFaceDown(cards.back())) << "pile " << pile + 1;
  }
}

}  // namespace
