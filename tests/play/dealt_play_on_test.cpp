// A Clock deal that turns a King up on pile 13 plays on from it at once, as a
// move would: no deal leaves the next step for a later drawing to play.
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

TEST(DealtPlayOn, EveryClockDealIsPlayedOnFromAKingTurnedUpOnPile13) {
  TDriverSession session;
  TDriverTable::loadShippedGames();
  int playedOn = 0;
  for (int deal = 1; deal <= kDeals; ++deal) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    session.run("game " + std::to_string(kClock) + "\ndeal " + std::to_string(deal) + "\n");
    const std::vector<int> pile13 = fnPileCodes(TableauPiles[12]);
    ASSERT_GE(pile13.size(), 2u);
    const int top = pile13.back();
    EXPECT_FALSE(fnIsCardFaceDown(top));
    EXPECT_FALSE(fnCardRank(top) == 13 && fnIsCardFaceDown(pile13[pile13.size() - 2]))
        << "a King left on top of face-down cards";
    // A King played on lies face up under the pile.
    if (fnCardRank(pile13.front()) == 13 && !fnIsCardFaceDown(pile13.front())) ++playedOn;
  }
  EXPECT_GT(playedOn, 0) << "no deal of the range turned a King up on pile 13";
}

}  // namespace
