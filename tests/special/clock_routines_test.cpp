// The numbered piles of the clock games and the stock and sum tests of
// single games.
#include "special/clock_routines.h"

#include "engine/board/card_table.h"
#include "engine/legality_fixture.h"

namespace {

class ClockTest : public LegalityTest {
 protected:
  static void faceDown(std::initializer_list<int> cards) {
    for (int card : cards) fnSetCardFace(CardTable, card, "0");
  }
  static std::string pile(int number) { return TableauPiles[static_cast<size_t>(number - 1)]; }
};

TEST_F(ClockTest, TheTopCardGoesUnderThePileAndTheNextTurnsUp) {
  fnSetTestParams({{rpSpecialGameCode, 100}, {rpTableauCount, 2}});
  fnSetTestBoard("T1=1.2.3");
  faceDown({1, 2});
  fnMoveTopCardToBottom(0);
  EXPECT_EQ(pile(1), "003001002");
  EXPECT_FALSE(fnIsCardFaceDown(2));
  EXPECT_TRUE(fnIsCardFaceDown(1));
}

TEST_F(ClockTest, AClockPileShowingItsOwnNumberPassesPlayToTheNextFaceDownPileWrappingAround) {
  fnSetTestParams({{rpSpecialGameCode, 40}, {rpTableauCount, 13}});
  // Pile 3: its Three on top with only face-up cards under it. Piles 4 to 13
  // and pile 2 show face-up tops; pile 1's top is face down.
  fnSetTestBoard("T1=20.21 T2=22 T3=44.3 T4=23 T5=24 T6=25 T7=26 T8=30 T9=31 T10=32 T11=33 T12=34 T13=35");
  faceDown({20, 21});
  fnCycleMatchedPile(2);
  EXPECT_EQ(pile(1), "021020") << "pile 1 was cycled";
  EXPECT_FALSE(fnIsCardFaceDown(20));
  EXPECT_EQ(pile(3), "044003");
}

TEST_F(ClockTest, AClockPileWhoseOwnCardLiesOnAFaceDownCardCyclesAgain) {
  fnSetTestParams({{rpSpecialGameCode, 40}, {rpTableauCount, 13}});
  fnSetTestBoard("T2=5.6.2");  // a Two on pile 2, two face-down cards below
  faceDown({5, 6});
  fnCycleMatchedPile(1);
  EXPECT_EQ(pile(2), "002005006");
  EXPECT_FALSE(fnIsCardFaceDown(6));
}

TEST_F(ClockTest, TheFoundationsFullTestAsksEveryTableauPileButTheLast) {
  fnSetTestParams({{rpSpecialGameCode, 49}, {rpTableauCount, 3}});
  fnSetTestBoard("T1=1 T2=2");
  EXPECT_TRUE(fnCheckFoundationsFull()) << "an empty last pile does not refuse the stock";
  fnSetTestBoard("T1=1 T3=2");
  EXPECT_FALSE(fnCheckFoundationsFull());
}

TEST_F(ClockTest, NinetyOneCountsTopCardsUpToTheFirstEmptyPile) {
  fnSetTestParams({{rpSpecialGameCode, 44}, {rpTableauCount, 14}});
  // Ace to King in any order on the tops (1 + 2 + ... + 13 = 91).
  fnSetTestBoard("T1=13 T2=1 T3=12 T4=2 T5=11 T6=3 T7=10 T8=4 T9=9 T10=5 T11=8 T12=6 T13=20.7");
  EXPECT_TRUE(fnIsTopSumNinetyOne());
  fnSetTestBoard("T1=13 T2=1 T3=12 T4=2 T5=11 T6=3 T8=10 T9=4 T10=9 T11=5 T12=8 T13=6 T14=7");
  EXPECT_FALSE(fnIsTopSumNinetyOne()) << "an empty pile stops the sum";
}

}  // namespace
