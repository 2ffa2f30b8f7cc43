// The operator boxes of the two-digit target game on the real widgets.
#include "shell/game_panels/operator_boxes.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "engine/board/board_tally.h"
#include "engine/legality_fixture.h"
#include "special/special_fixture.h"

namespace {

class OperatorBoxesTest : public TWithSpecialGames<LegalityTest> {
 protected:
  void SetUp() override {
    TWithSpecialGames<LegalityTest>::SetUp();
    fnSetOperatorBoxesView(&boxes_);
    fnSetTestParams({{54, 108}, {383, 11}, {384, 2}});
  }
  void TearDown() override {
    fnSetOperatorBoxesView(nullptr);
    TWithSpecialGames<LegalityTest>::TearDown();
  }

  // A click on an item, as the player makes it.
  void choose(int box, int row) {
    QListWidget* list = boxes_.lbListBox[static_cast<size_t>(box)];
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  }

  QWidget table_;
  TOperatorBoxes boxes_{&table_};
};

TEST_F(OperatorBoxesTest, ShownForTheGameWithPlusInEveryBoxAndHiddenOtherwise) {
  table_.resize(800, 600);
  table_.show();
  fnPlaceOperatorBoxes(1);
  for (QListWidget* list : boxes_.lbListBox) {
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(3)->text(), "/");
    EXPECT_EQ(list->currentRow(), 0);
  }
  fnPlaceOperatorBoxes(2);
  EXPECT_FALSE(boxes_.boxesShown());
  RuleParams[rpSpecialGameCode] = 0;
  fnPlaceOperatorBoxes(1);
  EXPECT_FALSE(boxes_.boxesShown());
}

TEST_F(OperatorBoxesTest, TheOperatorsChosenSolveTheSumAndTheBoxesGoBackToPlus) {
  table_.resize(800, 600);
  table_.show();
  // 5 * 3 - 2 + 4 makes 17, the target of an Ace and a Seven; the stock
  // card keeps the game going.
  fnSetTestBoard("T1=9 T8=5 T9=3 T10=2 T11=4 R1=1 R2=7 S=20");
  fnPlaceOperatorBoxes(1);
  choose(0, opMultiply);
  EXPECT_TRUE(StockPiles[kDiscardSlot].empty());
  choose(1, opSubtract);
  EXPECT_EQ(fnCardCount(StockPiles[kDiscardSlot]), 7);
  for (QListWidget* list : boxes_.lbListBox) EXPECT_EQ(list->currentRow(), 0);
}

}  // namespace
