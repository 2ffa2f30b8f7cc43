#include "engine/rules/special_traits.h"

#include <gtest/gtest.h>

#include "engine/rules/rule_params.h"

namespace {

bool isSpecialCode(int code) {
  return code >= 1 && code <= 116 && code != 5 && code != 6 && code != 13 && code != 19 && code != 115;
}

// Every code the engine knows has a family; every other value plays as an
// ordinary game, whatever number it is.
TEST(SpecialTraitsTest, EveryKnownCodeHasARowAndNoOtherDoes) {
  for (int code = -3; code <= 130; ++code) {
    const TSpecialGameTraits& row = fnSpecialTraitsOf(code);
    if (isSpecialCode(code)) {
      EXPECT_EQ(row.code, code);
      EXPECT_NE(row.family, sgfNone) << "code " << code;
    } else {
      EXPECT_EQ(row.family, sgfNone) << "code " << code;
      EXPECT_TRUE(row.traits.empty()) << "code " << code;
    }
  }
  EXPECT_EQ(fnSpecialTraitsOf(32767).family, sgfNone);
}

// Traits past the first 64 live in a word of their own.
TEST(SpecialTraitsTest, TraitsBeyondTheFirstWordKeepApart) {
  constexpr auto low = static_cast<TSpecialTrait>(1);
  constexpr auto high = static_cast<TSpecialTrait>(65);
  static_assert(kSpecialTraitCount > 65);
  const TSpecialTraitSet onlyHigh{high};
  EXPECT_TRUE(onlyHigh.has(high));
  EXPECT_FALSE(onlyHigh.has(low));
  const TSpecialTraitSet onlyLow{low};
  EXPECT_FALSE(onlyLow.has(high));
  EXPECT_FALSE(onlyHigh.empty());
}

TEST(SpecialTraitsTest, CurrentGameFollowsTheRuleParameter) {
  const TRuleParams saved = RuleParams;
  RuleParams[rpSpecialGameCode] = 104;
  EXPECT_EQ(fnSpecialFamily(), sgfWasteDiscard);
  EXPECT_TRUE(fnSpecialHas(rulePyramidSlots));
  EXPECT_FALSE(fnSpecialHas(rulePyramidSelection));
  RuleParams[rpSpecialGameCode] = 115;
  EXPECT_FALSE(fnSpecialHas(rulePyramidSlots));
  RuleParams = saved;
}

// A pyramid whose free cards are selected is a pyramid whose taken cards
// leave gaps: the win test and the drawing rely on both.
TEST(SpecialTraitsTest, PyramidSelectionLeavesSlots) {
  for (const TSpecialGameTraits& row : fnSpecialTraitRows())
    EXPECT_TRUE(!row.has(rulePyramidSelection) || row.has(rulePyramidSlots)) << "code " << row.code;
}

// A game that pairs cards by pressing them removes a group in exactly one way;
// with none its selection would never leave the table.
TEST(SpecialTraitsTest, EveryPairingGameCompletesItsGroupOneWay) {
  for (const TSpecialGameTraits& row : fnSpecialTraitRows()) {
    if (!row.has(prsSelectCard)) continue;
    int ways = 0;
    for (TSpecialTrait way : {rulePairsToFourteen, rulePairsToThirteen, ruleSevensLeave, prsChainSelection})
      ways += row.has(way) ? 1 : 0;
    EXPECT_EQ(ways, 1) << "code " << row.code;
    EXPECT_EQ(row.group, groupNone) << "code " << row.code;  // its presses are not the group presses
  }
}

}  // namespace
