// Piles that each build their own way: turning a pile over turns its
// direction, and undo and redo carry both.
#include "special/pile_directions.h"

#include "engine/board/undo_history.h"
#include "engine/play/undo_redo.h"
#include "engine/executor_fixture.h"
#include "engine/rules/drop_rules.h"
#include "special_fixture.h"

namespace {

// Gives piles 3 to 10 of a ten-pile game a direction digit each, then turns piles over and checks
// card order, digit and legal builds together. The argument of fnReversePileOrder counts from pile
// 3, so 1 is pile 4 and 6 is pile 9. A turn needs an empty stock and a pile with cards, and makes
// one undo step covering both order and digit.
class PileDirectionsTest : public TWithSpecialGames<ExecutorTest> {
 protected:
  void SetUp() override {
    TWithSpecialGames<ExecutorTest>::SetUp();
    fnSetTestParams({{rpSpecialGameCode, 79}, {rpTableauCount, 10}});
    for (int i = 2; i < 10; ++i) RuleParams[rpTableauBuildRule(i)] = 149;
    // Digits read from the left: the first number covers piles 3 to 6, the second piles 7 to 10.
    MainGame.m_PileDirs1 = MainGame.m_PileDirs2 = 1111;
  }
  static std::string pile(int number) { return TableauPiles[static_cast<size_t>(number - 1)]; }
};

TEST_F(PileDirectionsTest, AnEmptyStockLetsAPileTurnOverAndBuildTheOtherWay) {
  // Pile 4: black Eight, red Seven, building down: a black Six fits, a black Eight does not.
  fnSetTestBoard("T4=47.20");
  EXPECT_TRUE(fnCanBuildOnTableau(TableauPiles, 3, 45, 1));
  EXPECT_FALSE(fnCanBuildOnTableau(TableauPiles, 3, 34, 1));

  ASSERT_TRUE(fnReversePileOrder(1));
  EXPECT_EQ(pile(4), "020047");
  EXPECT_EQ(fnGetPileDirection(1), 2);
  EXPECT_EQ(MainGame.m_PileDirs1, 1211);
  EXPECT_EQ(fnUndoStepCount(), 1);
  EXPECT_TRUE(fnCanBuildOnTableau(TableauPiles, 3, 22, 1)) << "now the pile climbs from its Eight: a red Nine";
  EXPECT_FALSE(fnCanBuildOnTableau(TableauPiles, 3, 7, 1)) << "a red Seven no longer";

  EXPECT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(pile(4), "047020");
  EXPECT_EQ(MainGame.m_PileDirs1, 1111);
  EXPECT_TRUE(fnUndoRedo(0));
  EXPECT_EQ(pile(4), "020047");
  EXPECT_EQ(MainGame.m_PileDirs1, 1211);
}

TEST_F(PileDirectionsTest, NothingTurnsWhileTheStockHoldsCardsOrThePileIsEmpty) {
  fnSetTestBoard("S=1 T9=47.20");
  EXPECT_FALSE(fnReversePileOrder(6));
  EXPECT_EQ(pile(9), "047020");
  // The stock is empty now, so the empty pile is the only reason left to refuse.
  fnSetTestBoard("T9=47.20");
  EXPECT_FALSE(fnReversePileOrder(5)) << "pile 8 is empty";
  EXPECT_EQ(MainGame.m_PileDirs2, 1111);
  EXPECT_EQ(fnUndoStepCount(), 0);
  ASSERT_TRUE(fnReversePileOrder(6));
  EXPECT_EQ(MainGame.m_PileDirs2, 1121);
}

}  // namespace
