// Strongbox keeps its reserve face down until the stock is out: a click on
// the top card then turns it up, as its own undo step, and a face-up card is
// taken like any other.
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/undo_history.h"
#include "engine/play/undo_redo.h"
#include "table_fixture.h"

namespace {

constexpr int kStrongbox = 183;

int boxTop() { return fnTopCardOf(ReservePiles, 0); }

using ReservePressTest = TTableFixture;

TEST_F(ReservePressTest, TheStrongboxOpensOnlyOnceTheStockIsOut) {
  ASSERT_TRUE(start(kStrongbox, "1"));
  const int top = boxTop();
  ASSERT_GT(top, 0);
  ASSERT_TRUE(fnIsCardFaceDown(top));
  const QPoint at = fnCardGrip(top);
  click(at);
  EXPECT_TRUE(fnIsCardFaceDown(top)) << "locked while the stock holds a card";
  EXPECT_EQ(fnUndoStepCount(), 0);

  // The whole stock on the waste.
  StockPiles[kWasteSlot] += StockPiles[kStockSlot];
  StockPiles[kStockSlot].clear();
  click(at);
  EXPECT_FALSE(fnIsCardFaceDown(top));
  EXPECT_EQ(fnUndoStepCount(), 1);
  EXPECT_EQ(MainGame.m_HeldCard, 0);

  // Face up, the card is picked up and goes back when dropped on the table.
  press(at);
  EXPECT_EQ(MainGame.m_HeldCard, top);
  release(at);
  EXPECT_EQ(boxTop(), top);

  ASSERT_TRUE(fnUndoRedo(1));
  EXPECT_TRUE(fnIsCardFaceDown(top));
}

}  // namespace
