// The memory games' runs, matches, the places of the twins and the lines of
// the result window.
#include "special/memory_rules.h"

#include <set>

#include "core/cfg_register.h"
#include "special/memory_games.h"

#include "engine/legality_fixture.h"

namespace {

// A break normally leaves the cards before it counted, so A-2-3-5 gives 3. A break at the second
// card gives 0 instead, even though an Ace lying alone gives 1.
TEST(MemoryRules, TheRunStartsWithAnAceAndStopsAtTheFirstBreak) {
  EXPECT_EQ(fnSequenceRunLength({}), 0);
  EXPECT_EQ(fnSequenceRunLength({H(2)}), 0) << "a lone card must be an Ace";
  EXPECT_EQ(fnSequenceRunLength({S(1)}), 1);
  EXPECT_EQ(fnSequenceRunLength({S(1), H(2), C(3)}), 3) << "suits do not matter";
  EXPECT_EQ(fnSequenceRunLength({S(1), H(2), C(3), D(5)}), 3);
  EXPECT_EQ(fnSequenceRunLength({S(1), H(3)}), 0) << "the second card breaks it: nothing is left";
}

// The first argument asks for the strict match: the codes must differ by exactly one deck, 52, in
// either order. Without it equal ranks are enough, but code 0 is an empty slot and matches
// nothing.
TEST(MemoryRules, PairsNeedTheSameCardOfTheOtherDeckConcentrationOnlyTheRank) {
  EXPECT_FALSE(fnIsMemoryMatch(true, H(7), S(7)));
  EXPECT_TRUE(fnIsMemoryMatch(false, H(7), S(7)));
  EXPECT_TRUE(fnIsMemoryMatch(true, H(7), H(7) + 52));
  EXPECT_TRUE(fnIsMemoryMatch(true, H(7) + 52, H(7)));
  EXPECT_FALSE(fnIsMemoryMatch(true, H(7), H(8) + 52));
  EXPECT_FALSE(fnIsMemoryMatch(false, H(7), 0)) << "an empty slot never matches";
}

// True marks a taken pile. One of the twelve is taken, so eleven remain for ten twins and the
// search can succeed.
TEST(MemoryRules, TwinPlacesAreFreeDistinctAndFollowTheSeed) {
  std::vector<bool> pool(12, false);
  pool[3] = true;
  const std::vector<int> places = fnForgetMeNotPlaces(pool, 10, 1234);
  ASSERT_EQ(places.size(), 10u);
  const std::set<int> distinct(places.begin(), places.end());
  EXPECT_EQ(distinct.size(), 10u);
  EXPECT_EQ(distinct.count(3), 0u) << "a taken pile is skipped";
  EXPECT_EQ(fnForgetMeNotPlaces(pool, 10, 1234), places) << "the same game number, the same places";
  // Holds for these two seeds; different seeds in general may still give the same places.
  EXPECT_NE(fnForgetMeNotPlaces(pool, 10, 98765), places);
}

// Three free piles cannot hold five twins, so the two left over are reported as -1.
TEST(MemoryRules, AFullPoolEndsTheSearchInsteadOfLooping) {
  const std::vector<int> places = fnForgetMeNotPlaces(std::vector<bool>(3, false), 5, 7);
  EXPECT_EQ(std::count(places.begin(), places.end(), -1), 2);
}

// Answers are compared with the cards by position. In the second call two answers are right, but
// the -1 still open makes the whole count 0.
TEST(MemoryRules, TwinMatchesCountOnlyOnceEveryAnswerIsIn) {
  const std::vector<int> cards{H(1), D(5), S(13)};
  EXPECT_EQ(fnCountTwinMatches(cards, {H(1) + 52, D(6) + 52, S(13) + 52}), 2);
  EXPECT_EQ(fnCountTwinMatches(cards, {H(1) + 52, -1, S(13) + 52}), 0);
}

}  // namespace

// The result window's lines for the game just ended.
namespace {

class MemoryResultTest : public LegalityTest {};

// fnMemoryResult reads the game's state, so board, miss counter and score are set before the call.
// Six discarded cards make 3 matches, and the counter gives 4 misses.
TEST_F(MemoryResultTest, EachPageCountsItsMatchesAndMissesAndItsLinesAddUp) {
  fnSetTestParams({{rpSpecialGameCode, 39}, {rpTableauCount, 4}, {rpTargetScore, 50}});
  fnSetTestBoard("D=1.14.2.15.3.16");  // three pairs found
  MainGame.m_TurnDownCount = 4;
  fnWriteCfgField(m_Score, "-35");
  const TMemoryResult concentration = fnMemoryResult(false);
  EXPECT_EQ(concentration.page, 3);
  EXPECT_EQ(concentration.matches, 3);
  EXPECT_EQ(concentration.misses, 4);
  EXPECT_EQ(concentration.start + concentration.matches * concentration.perMatch +
                concentration.misses * concentration.perMiss,
            concentration.total);
  EXPECT_EQ(concentration.target, 50);

  fnSetTestParams({{rpSpecialGameCode, 37}, {rpTableauCount, 4}});
  const TMemoryResult pairs = fnMemoryResult(true);
  EXPECT_EQ(pairs.page, 0);
  EXPECT_EQ(pairs.perMiss, -2);
  EXPECT_EQ(pairs.gridRows, 4);
  // The counter and the score outlive the test, so both are put back to zero for the tests that
  // follow.
  MainGame.m_TurnDownCount = 0;
  fnWriteCfgField(m_Score, "0");
}

// Each of the ten twins is either a match or a miss, so the two must add up to 10 whatever was
// matched.
TEST_F(MemoryResultTest, ForgetMeNotStartsFromMinusTheCardsDealt) {
  fnSetTestParams({{rpSpecialGameCode, 38}, {rpCardCount, 104}});
  const TMemoryResult result = fnMemoryResult(false);
  EXPECT_EQ(result.page, 2);
  EXPECT_EQ(result.start, -104);
  EXPECT_EQ(result.misses, 10 - result.matches);
}

}  // namespace
