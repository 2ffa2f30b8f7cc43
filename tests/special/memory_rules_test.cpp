// The memory games' runs, matches and the places of the twins.
#include "special/memory_rules.h"

#include <set>

#include "engine/legality_fixture.h"

namespace {

TEST(MemoryRules, TheRunStartsWithAnAceAndStopsAtTheFirstBreak) {
  EXPECT_EQ(fnSequenceRunLength({}), 0);
  EXPECT_EQ(fnSequenceRunLength({H(2)}), 0) << "a lone card must be an Ace";
  EXPECT_EQ(fnSequenceRunLength({S(1)}), 1);
  EXPECT_EQ(fnSequenceRunLength({S(1), H(2), C(3)}), 3) << "suits do not matter";
  EXPECT_EQ(fnSequenceRunLength({S(1), H(2), C(3), D(5)}), 3);
  EXPECT_EQ(fnSequenceRunLength({S(1), H(3)}), 0) << "the second card breaks it: nothing is left";
}

TEST(MemoryRules, PairsNeedTheSameCardOfTheOtherDeckConcentrationOnlyTheRank) {
  EXPECT_FALSE(fnIsMemoryMatch(true, H(7), S(7)));
  EXPECT_TRUE(fnIsMemoryMatch(false, H(7), S(7)));
  EXPECT_TRUE(fnIsMemoryMatch(true, H(7), H(7) + 52));
  EXPECT_TRUE(fnIsMemoryMatch(true, H(7) + 52, H(7)));
  EXPECT_FALSE(fnIsMemoryMatch(true, H(7), H(8) + 52));
  EXPECT_FALSE(fnIsMemoryMatch(false, H(7), 0)) << "an empty slot never matches";
}

TEST(MemoryRules, TwinPlacesAreFreeDistinctAndFollowTheSeed) {
  std::vector<bool> pool(12, false);
  pool[3] = true;
  const std::vector<int> places = fnForgetMeNotPlaces(pool, 10, 1234);
  ASSERT_EQ(places.size(), 10u);
  const std::set<int> distinct(places.begin(), places.end());
  EXPECT_EQ(distinct.size(), 10u);
  EXPECT_EQ(distinct.count(3), 0u) << "a taken pile is skipped";
  EXPECT_EQ(fnForgetMeNotPlaces(pool, 10, 1234), places) << "the same game number, the same places";
  EXPECT_NE(fnForgetMeNotPlaces(pool, 10, 98765), places);
}

TEST(MemoryRules, AFullPoolEndsTheSearchInsteadOfLooping) {
  const std::vector<int> places = fnForgetMeNotPlaces(std::vector<bool>(3, false), 5, 7);
  EXPECT_EQ(std::count(places.begin(), places.end(), -1), 2);
}

TEST(MemoryRules, TwinMatchesCountOnlyOnceEveryAnswerIsIn) {
  const std::vector<int> cards{H(1), D(5), S(13)};
  EXPECT_EQ(fnCountTwinMatches(cards, {H(1) + 52, D(6) + 52, S(13) + 52}), 2);
  EXPECT_EQ(fnCountTwinMatches(cards, {H(1) + 52, -1, S(13) + 52}), 0);
}

}  // namespace
