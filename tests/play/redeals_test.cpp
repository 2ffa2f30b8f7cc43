// How often each game lets the empty stock be pressed again: the redeals of
// the games that gather the table, and the turns of the waste back into the
// stock. Played through the driver, press by press, as the player does it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_table.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/main_game.h"
#include "core/state.h"
#include "support/play_scripts.h"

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

// The board the driver shows, less the move counter that an undo raises.
std::string tableOf(const std::string& shown) { return shown.substr(0, shown.find("moves ")); }

TEST_P(RedealsTest, OneUndoTakesBackTheFirstPressOfTheEmptyStockAlone) {
  const TRedealCase& c = GetParam();
  run("game " + std::to_string(c.game) + "\ndeal " + std::to_string(c.deal) + "\n");
  for (int press = 0; press < kMostPresses && !fnIsPileEmpty(StockPiles, kStockSlot); ++press)
    ASSERT_EQ(run("stock\n"), "ok\n") << "press " << press;
  const std::string before = tableOf(run("show\n"));
  const int passes = MainGame.m_PassesMade;
  const int redeals = StateInts[siRedealCount];
  ASSERT_EQ(run("stock\n"), "ok\n");
  ASSERT_NE(tableOf(run("show\n")), before) << "the press changed nothing";
  ASSERT_EQ(run("undo\n"), "");
  EXPECT_EQ(tableOf(run("show\n")), before) << c.method;
  EXPECT_EQ(MainGame.m_PassesMade, passes) << c.method;
  EXPECT_EQ(StateInts[siRedealCount], redeals) << c.method;
  // The press can be made again, as the first time.
  EXPECT_EQ(run("stock\n"), "ok\n") << c.method;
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
                                           TRedealCase{181, 1, 1, "the streams gathered into the stock (27)"},
                                           TRedealCase{177, 1, 1, "round again until two rounds miss"}));

// Hit or Miss played as the player does: each card turned, each hit sent
// home. The test keeps its own count of the rounds that hit.
class HitOrMissTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { TDriverTable::loadShippedGames(); }

  std::string run(const std::string& script) { return driver_.run(script); }

  struct TPlayed {
    int rounds = 1;
    int missedInARow = 0;  // the last rounds in a row that ended without a hit
    int steps = 0;
  };

  // Plays until the stock refuses or the game is won.
  TPlayed playOut() {
    TPlayed played;
    bool hit = false;
    for (int press = 0; press < 20000; ++press) {
      if (run("drop Mazzo_Vis 1 foundation 1\n") == "ok\n") {
        hit = true;
        ++played.steps;
        // The card the hit uncovers was turned under an earlier call; only
        // the very last card goes home whatever it shows.
        if (fnCardCountOf(StockPiles, kStockSlot) + fnWasteCardCount() > 1) {
          EXPECT_NE(run("drop Mazzo_Vis 1 foundation 1\n"), "ok\n") << "a card turned under an earlier call was hit";
        }
      }
      if (fnCardCountOf(FoundationPiles, 0) == 52) return played;
      const bool empty = fnIsPileEmpty(StockPiles, kStockSlot);
      if (empty) played.missedInARow = hit ? 0 : played.missedInARow + 1;
      if (run("stock\n") != "ok\n") return played;
      ++played.steps;
      if (empty) {
        EXPECT_LT(played.missedInARow, 2) << "the stock went round after two rounds without a hit";
        ++played.rounds;
        hit = false;
      }
    }
    ADD_FAILURE() << "the game never ended";
    return played;
  }

  TDriverSession driver_;
};

TEST_P(HitOrMissTest, TheStockGoesRoundUntilTwoRoundsInARowMiss) {
  run("game 177\ndeal " + std::to_string(GetParam()) + "\n");
  const TPlayed played = playOut();
  if (fnCardCountOf(FoundationPiles, 0) < 52) {
    // Refused only with the stock empty after the second round that missed.
    EXPECT_TRUE(fnIsPileEmpty(StockPiles, kStockSlot));
    EXPECT_EQ(played.missedInARow, 2) << played.rounds << " rounds";
  }
  EXPECT_GT(played.rounds, 3);
}

TEST_P(HitOrMissTest, UndoneRoundsPlayTheSameAgain) {
  run("game 177\ndeal " + std::to_string(GetParam()) + "\n");
  const TPlayed first = playOut();
  const std::string end = run("show\n");
  // Back across several rounds, hits and turns of the waste, then on again.
  for (int step = 0; step < first.steps / 2; ++step) ASSERT_EQ(run("undo\n"), "") << step;
  playOut();
  const std::string again = run("show\n");
  EXPECT_EQ(again.substr(0, again.find("moves ")), end.substr(0, end.find("moves ")));
}

INSTANTIATE_TEST_SUITE_P(Deals, HitOrMissTest, ::testing::Values(1, 2, 3));

// Aces Square: each gap takes the next stock card at once; once the stock is
// spent the gaps stay where the pairs left them, and no press closes them.
TEST(AcesSquareTest, TheGapsStayOnceTheStockIsSpent) {
  TDriverTable::loadShippedGames();
  TDriverSession driver;
  const std::vector<std::string> lines = fnPlayScriptLines("aces-square-score.play");
  ASSERT_GT(lines.size(), 2u);
  std::string script;
  for (const std::string& line : lines) script += line + "\n";
  driver.run(script);
  ASSERT_TRUE(fnIsPileEmpty(StockPiles, kStockSlot));
  const std::string before = driver.run("show\n");
  ASSERT_NE(before.find("\nFila1\n"), std::string::npos) << "the game ends with the first place empty";
  EXPECT_EQ(driver.run("stock\n"), "refused\n");
  const std::string after = driver.run("show\n");
  EXPECT_EQ(after.substr(0, after.find("moves ")), before.substr(0, before.find("moves ")));
}

}  // namespace
