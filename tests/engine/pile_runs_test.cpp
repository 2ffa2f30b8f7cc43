/*
 * Checks the functions that take a card code and return, or cut away, the run from that card to
 * the top of its pile. The boards are written straight into the pile arrays. Parameters 383 and
 * 384 limit how many tableau and reserve piles count, so the tests that rely on those limits set
 * them first.
 */
#include "engine/board/pile_runs.h"

#include "board_fixture.h"

using Texts = std::vector<std::string>;

TEST_F(BoardTest, RunsFromACardToTheTop) {
  RuleParams[383] = 10;
  RuleParams[384] = 4;
  TableauPiles[2] = pile({12, 0, 34, 56});
  ReservePiles[3] = pile({70, 71});
  TableauPiles[10] = pile({80, 81});  // beyond the tableau piles in use
  // Foundations are not searched: code 90 lies on one and still gives an empty run, just like code
  // 99, which lies nowhere.
  FoundationPiles[0] = pile({90, 91});
  struct Case {
    int code;
    Texts run;
  };
  const Case cases[] = {
      {12, {"012", "000", "034", "056"}},
      {34, {"034", "056"}},
      {56, {"056"}},
      {70, {"070", "071"}},
      {80, {}},
      {90, {}},
      {99, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(fnGetCardsFromCard(c.code), c.run) << c.code;
}

TEST_F(BoardTest, RemoveRunCutsThePileAndReturnsNothing) {
  TableauPiles[2] = pile({12, 0, 34, 56});
  ReservePiles[0] = pile({70, 71});
  FoundationPiles[0] = pile({90, 91});
  EXPECT_EQ(fnCollectCardsFromCard(34, true), Texts{});
  EXPECT_EQ(TableauPiles[2], pile({12, 0}));
  fnRemoveRun(71);
  EXPECT_EQ(ReservePiles[0], pile({70}));
  fnRemoveRun(90);
  EXPECT_EQ(FoundationPiles[0], pile({90, 91}));
}

TEST_F(BoardTest, CollectFromOnePileLeavesTheListAloneWhenAbsent) {
  TableauPiles[0] = pile({1, 2});
  Texts list{"keep"};
  EXPECT_FALSE(fnCollectCardsFromPile(TableauPiles, 0, 3, false, list));
  EXPECT_EQ(list, Texts{"keep"});
  EXPECT_FALSE(fnCollectCardsFromPile(TableauPiles, 40, 1, false, list));
  EXPECT_TRUE(fnCollectCardsFromPile(TableauPiles, 0, 2, true, list));
  // A removing call that finds its card empties the list, so "keep" goes, while the failed calls
  // above left it alone.
  EXPECT_EQ(list, Texts{});
  EXPECT_EQ(TableauPiles[0], pile({1}));
}

TEST_F(BoardTest, LongestPilesCountGapsAndOnlyPilesInUse) {
  RuleParams[383] = 3;
  RuleParams[384] = 2;
  EXPECT_EQ(fnLongestTableauPile(), 0);
  TableauPiles[0] = pile({0, 0, 12});
  TableauPiles[2] = pile({13});
  // With 383 at 3 only indexes 0 to 2 count, so these five cards lose to pile 0 with its 3
  // positions, two of them gaps.
  TableauPiles[3] = pile({1, 2, 3, 4, 5});
  ReservePiles[1] = pile({20, 21});
  ReservePiles[2] = pile({22, 23, 24});
  EXPECT_EQ(fnLongestTableauPile(), 3);
  EXPECT_EQ(fnLongestReservePile(), 2);
  RuleParams[383] = 0;
  EXPECT_EQ(fnLongestTableauPile(), 0);
}
