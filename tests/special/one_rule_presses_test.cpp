// The presses of the games with one rule of their own: which tableau cards
// the rows let the mouse lift, and the memory game that is played by
// pressing the card that follows the foundation.
#include <string>
#include <tuple>
#include <vector>

#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/undo_history.h"
#include "engine/play/undo_redo.h"
#include "engine/executor_fixture.h"
#include "special/row_freedom.h"
#include "special/special_fixture.h"

namespace {

class OneRulePressTest : public TWithSpecialGames<ExecutorTest> {
 protected:
  static TSpecialPressAnswer press(const std::string& pile, int card) {
    TSpecialPress p;
    p.pileName = pile;
    p.card = card;
    return fnSpecialGames().pressCard(p);
  }
};

struct TFreeCase {
  const char* board;
  int pile;
  bool free;
};

// Hearts are 1-13, diamonds 14-26, clubs 27-39, spades 40-52.
TEST_F(OneRulePressTest, RowsUnderReservesFreeACardBesideAnEmptyPlace) {
  const TFreeCase cases[] = {
      {"R2=5 T2=6 T10=7 T18=8", 10, false},      // both neighbours in its column hold cards
      {"R2=5 T10=7 T18=8", 10, true},            // the place above is empty
      {"R2=5 T2=6 T10=7", 10, true},             // the place below is empty
      {"R2=5 T2=6 T10=7", 2, false},             // the first row looks up to the reserve of its column
      {"T2=6 T10=7", 2, true},                   // whose reserve is empty
      {"R1=5 T1=6 T9=7 T33=9 T25=1", 33, true},  // the last row is always free
      {"R1=5 T1=6 T9=7 T17=3 T25=1 T33=9", 25, false},
  };
  for (const TFreeCase& c : cases) {
    fnSetTestParams({{rpSpecialGameCode, 53}, {rpTableauCount, 40}, {rpReserveCount, 8}});
    fnSetTestBoard(c.board);
    EXPECT_EQ(fnIsRowsOfEightPileFree(c.pile), c.free) << c.board << " pile " << c.pile;
    const int card = fnTopCardOf(TableauPiles, c.pile - 1);
    const TSpecialPressAnswer answer = press("Fila" + std::to_string(c.pile), card);
    EXPECT_TRUE(answer.taken);
    EXPECT_EQ(answer.mayLift, c.free) << c.board << " pile " << c.pile;
    EXPECT_EQ(answer.goesOn, c.free);
  }
}

TEST_F(OneRulePressTest, TheReceivingRowKeepsItsCards) {
  fnSetTestParams({{rpSpecialGameCode, 54}, {rpTableauCount, 16}});
  fnSetTestBoard("T8=5 T9=6 T16=7 T1=8");
  for (const auto& [pile, card, lifts] :
       std::vector<std::tuple<int, int, bool>>{{1, 8, true}, {8, 5, true}, {9, 6, false}, {16, 7, false}}) {
    const TSpecialPressAnswer answer = press("Fila" + std::to_string(pile), card);
    EXPECT_TRUE(answer.taken);
    EXPECT_EQ(answer.mayLift, lifts) << "pile " << pile;
    EXPECT_EQ(answer.liftAlone, lifts) << "pile " << pile;
  }
}

// The numbered-pile games lift a pile's face-up top card and nothing else.
TEST_F(OneRulePressTest, TheNumberedPilesLiftOnlyAFaceUpTopCard) {
  for (const int code : {40, 100}) {
    fnSetTestParams({{rpSpecialGameCode, code}, {rpTableauCount, 13}});
    fnSetTestBoard("T1=5.6.7 T2=8.9");
    fnSetCardFace(CardTable, 9, "0");
    for (const auto& [pile, card, lifts] :
         std::vector<std::tuple<int, int, bool>>{{1, 7, true}, {1, 6, false}, {2, 9, false}}) {
      const TSpecialPressAnswer answer = press("Fila" + std::to_string(pile), card);
      EXPECT_TRUE(answer.taken) << "code " << code << " card " << card;
      EXPECT_EQ(answer.mayLift, lifts) << "code " << code << " card " << card;
      EXPECT_EQ(answer.liftAlone, lifts) << "code " << code << " card " << card;
      EXPECT_EQ(answer.goesOn, lifts) << "code " << code << " card " << card;
    }
  }
}

class RecallPressTest : public OneRulePressTest {
 protected:
  void SetUp() override {
    OneRulePressTest::SetUp();
    fnSetTestParams({{rpSpecialGameCode, 61},
                     {rpTableauCount, 3},
                     {rpFoundationCount, 1},
                     {rpStockSlotCount, 2},
                     {rpStockPasses, 1},
                     {rpStockTurnCount, 1},
                     {rpFoundationBuildRule(0), 20},
                     {rpFoundationMaxCards, 52}});
  }
  static void hide(std::initializer_list<int> cards) {
    for (int card : cards) fnSetCardFace(CardTable, card, "0");
  }
};

TEST_F(RecallPressTest, TheNeededCardGoesToTheFoundationAsOneStep) {
  fnSetTestBoard("F1=13 T1=4.27 T2=40 S=20.21.22");
  hide({27, 40});
  // After the King an Ace is needed, of any suit.
  EXPECT_TRUE(press("Fila2", 40).result);
  EXPECT_EQ(FoundationPiles[0], "013040");
  EXPECT_TRUE(TableauPiles[1].empty());
  EXPECT_EQ(fnUndoStepCount(), 1);
  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_EQ(TableauPiles[1], "040");
  EXPECT_TRUE(fnIsCardFaceDown(40));
}

TEST_F(RecallPressTest, AMissHidesThePilesAndTurnsTwoStockCardsAsOneMove) {
  fnSetTestBoard("F1=1 T1=4.27 T2=40 T3=5 S=20.21.22");
  hide({27, 40});
  fnSetCardFace(CardTable, 5, "1");
  EXPECT_TRUE(press("Fila1", 27).result);
  EXPECT_EQ(FoundationPiles[0], "001");
  EXPECT_TRUE(fnIsCardFaceDown(27));
  EXPECT_TRUE(fnIsCardFaceDown(5));
  EXPECT_EQ(StockPiles[kStockSlot], "020");
  EXPECT_EQ(StockPiles[kWasteSlot], "022021");
  EXPECT_EQ(moves(), 1);
  EXPECT_EQ(fnUndoStepCount(), 1);
}

TEST_F(RecallPressTest, AMissWithTheStockSpentEndsTheGame) {
  fnSetTestBoard("F1=1 T1=27 W=20");
  MainGame.m_PassesMade = 1;
  press("Fila1", 27);
  EXPECT_FALSE(fnGetStateFlag(sfGameInProgress));
  EXPECT_EQ(TableauPiles[0], "027");
}

TEST_F(RecallPressTest, TheWasteCardPlaysOnlyWhenItIsNeeded) {
  fnSetTestBoard("F1=1 T1=27 W=5.2");
  EXPECT_TRUE(press("Mazzo_Vis", 2).result);
  EXPECT_EQ(FoundationPiles[0], "001002");
  EXPECT_FALSE(press("Mazzo_Vis", 5).result);
  EXPECT_EQ(StockPiles[kWasteSlot], "005");
}

}  // namespace
