// Moves made through the executor with the drawn view installed leave the
// same picture as drawing the board afresh: a pile the view fails to redraw,
// or redraws in the wrong place, shows up as differing pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "core/cfg_register.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/play/pile_action.h"
#include "engine/board/pile_names.h"
#include "shown_game_fixture.h"

namespace {

constexpr int kKlondike = 0;

class MoveRedrawTest : public TShownGameFixture {
 protected:
  void SetUp() override {
    TShownGameFixture::SetUp();
    fnWriteCfgField(m_CardsAnimate, "Y");
    ASSERT_TRUE(fnStartShownGame(kKlondike, "1", false));
  }

  // What the mouse does: the held cards leave their pile's picture, then
  // the executor moves them.
  void drag(int card, const std::string& to, bool run) {
    DragImageHeight = run ? CardHeight + MainGame.m_VertStepFaceUp : CardHeight;
    view_.liftCard(card, !run);
    EXPECT_TRUE(fnDoPileAction(static_cast<int16_t>(card), to)) << to;
    DragImageHeight = CardHeight;
  }
  static void turnStock() { EXPECT_TRUE(fnDoPileAction(0, kWasteName)); }

  void expectSameAsFullRedraw(const std::string& step) {
    SCOPED_TRACE(step);
    const QImage window = FormImage.copy();
    const QImage afterMoves = TableBuffer.copy();
    EXPECT_TRUE(window == afterMoves.copy(0, 0, window.width(), window.height())) << "the window lags the buffer";
    view_.repaintTable();
    const QImage fresh = TableBuffer.copy();
    ASSERT_EQ(afterMoves.size(), fresh.size());
    QRect differing;
    for (int y = 0; y < fresh.height(); ++y)
      for (int x = 0; x < fresh.width(); ++x)
        if (afterMoves.pixel(x, y) != fresh.pixel(x, y)) differing |= QRect(x, y, 1, 1);
    EXPECT_TRUE(differing.isEmpty()) << "pixels differ in " << differing.x() << "," << differing.y() << " "
                                     << differing.width() << "x" << differing.height();
  }
};

TEST_F(MoveRedrawTest, CardsMovedAndTurnedByTheExecutorLeaveTheFreshPicture) {
  // A single card onto another pile uncovers a card that turns up.
  drag(fnTopCardOf(TableauPiles, 6), fnTableauPileName(1), false);
  EXPECT_EQ(fnCardCountOf(TableauPiles, 0), 2);
  expectSameAsFullRedraw("tableau to tableau");

  for (int i = 0; i < 3; ++i) turnStock();
  expectSameAsFullRedraw("stock to waste");

  drag(fnTopCardOf(StockPiles, kWasteSlot), fnFoundationPileName(1), false);
  expectSameAsFullRedraw("waste to foundation");

  // The whole of pile 1 as a run: the pile empties and shows its mark.
  drag(fnBottomCardOf(TableauPiles, 0), fnTableauPileName(3), true);
  EXPECT_EQ(fnCardCountOf(TableauPiles, 0), 0);
  expectSameAsFullRedraw("run to tableau");

  drag(fnTopCardOf(FoundationPiles, 0), fnTableauPileName(1), false);
  expectSameAsFullRedraw("foundation to tableau");

  drag(fnTopCardOf(TableauPiles, 4), fnFoundationPileName(2), false);
  drag(fnTopCardOf(TableauPiles, 3), fnFoundationPileName(2), false);
  expectSameAsFullRedraw("tableau to foundation");

  // Through the whole stock and back: the empty stock's mark, then the waste turned back.
  while (fnStockHasCard()) turnStock();
  expectSameAsFullRedraw("stock emptied");
  // The first click only presses the empty stock; the next turns the waste
  // back and the first card up again.
  turnStock();
  turnStock();
  EXPECT_EQ(fnWasteCardCount(), 1);
  expectSameAsFullRedraw("waste turned back");
}

}  // namespace
