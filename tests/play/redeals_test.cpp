// How often each game lets the empty stock be pressed again: the redeals of
// the games that gather the table, and the turns of the waste back into the
// stock. Played through the driver, press by press, as the player does it.
#include <gtest/gtest.h>

#include <string>

#include "driver_table.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"

namespace {

// More accepted presses than this count as no limit.
constexpr int kNoLimit = 12;
constexpr int kMostPresses = 600;

struct TRedealCase {
  int game;
  int deal;
  int accepted;  // presses taken while the stock is empty
  const char* method;
};

void PrintTo(const TRedealCase& row, std::ostream* out) {
  *out << "game " << row.game << " deal " << row.deal << " (" << row.method << ")";
}

class RedealsTest : public ::testing::TestWithParam<TRedealCase> {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  std::string run(const std::string& script) { return driver_.run(script); }

  // Presses the stock until it refuses, counting the presses made while it
  // was empty; -1 when a stock still holding cards refused first.
  int acceptedOnceEmpty() {
    int accepted = 0;
    for (int press = 0; press < kMostPresses && accepted <= kNoLimit; ++press) {
      const bool empty = fnIsPileEmpty(StockPiles, kStockSlot);
      if (run("stock\n") != "ok\n") return empty ? accepted : -1;
      if (empty) ++accepted;
    }
    return accepted;
  }

  TDriverSession driver_;
};

TEST_P(RedealsTest, TheEmptyStockTakesAsManyPressesAsTheRulesAllow) {
  const TRedealCase& c = GetParam();
  const std::string opening = run("game " + std::to_string(c.game) + "\ndeal " + std::to_string(c.deal) + "\n");
  ASSERT_EQ(opening.find("error"), std::string::npos) << opening;
  const int accepted = acceptedOnceEmpty();
  EXPECT_EQ(accepted > kNoLimit ? kNoLimit : accepted, c.accepted) << "game " << c.game << ", " << c.method;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RedealsTest,
                         ::testing::Values(TRedealCase{0, 1, kNoLimit, "the waste turned back without limit"},
                                           TRedealCase{53, 1, 1, "the waste turned back once"},
                                           TRedealCase{64, 1, 2, "fans gathered and dealt in threes (1)"},
                                           TRedealCase{138, 1, 2, "the row gathered and laid again (2)"},
                                           TRedealCase{139, 1, 2, "the rows gathered and laid again (2)"},
                                           TRedealCase{174, 1, 3, "the columns gathered into the stock (4)"},
                                           TRedealCase{93, 1, 2, "the rows' runs kept, the rest laid again (8)"},
                                           TRedealCase{121, 1, 2, "the piles gathered into the stock (11)"},
                                           TRedealCase{159, 1, 1, "the waste's bottom cards to the reserves (20)"},
                                           TRedealCase{181, 1, 1, "the streams gathered into the stock (27)"}));

}  // namespace
