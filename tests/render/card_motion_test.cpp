// Cards taken out of the picture of their pile and brought back, on a shown
// Klondike deal: what lay under them comes back, piles reaching over them are
// not cut, and a refused drop without animation comes back at once.
#include "render/card_motion.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>
#include <string>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/game/tableau_places.h"
#include "layout/pile_geometry.h"
#include "render/card_painter.h"
#include "render/drag_image.h"
#include "render/surfaces.h"
#include "render/table_background.h"
#include "render/table_drawing.h"
#include "shown_game_fixture.h"

namespace {

constexpr int kKlondike = 0;
constexpr QRgb kStale = 0xffff00ff;

class CardMotionTest : public TShownGameFixture {
 protected:
  void SetUp() override {
    TShownGameFixture::SetUp();
    fnSetHeadlessWaits(true);
    fnWriteCfgField(m_CardsShadowed, "N");
  }
  void deal() {
    ASSERT_TRUE(fnStartShownGame(kKlondike, "1", false));
    DragImageHeight = CardHeight;
  }
  // Draws the whole table afresh from the board as it stands.
  static void drawAfresh() {
    fnPaintChosenBackground(TCanvas::buffer());
    fnDrawTable(TCanvas::buffer(), false);
    fnCopyBufferToForm();
  }
  // The next count cards of the stock, face up.
  static std::string fromStock(int count) {
    std::string codes;
    for (int i = 0; i < count; ++i) {
      const int card = fnTopCardOf(StockPiles, kStockSlot);
      fnFindCardInPile(StockPiles, kStockSlot, card, fmDelete);
      fnSetCardFace(CardTable, card, "1");
      codes += fnCardCodeText(card);
    }
    return codes;
  }
  static bool windowEqualsBuffer(const QRect& rect) {
    return FormImage.copy(rect) == TableBuffer.copy(rect.translated(0, MainGame.m_ScrollOffset));
  }
};

TEST_F(CardMotionTest, APileWhoseFanReachesOverTheLiftedCardIsDrawnAgain) {
  deal();
  TableauPiles[0] = fromStock(6);
  TableauPiles[1] = fromStock(1);
  const int step = MainGame.m_VertStepFaceUp;
  ASSERT_GT(step, 0);
  // Pile 1's fan runs down behind pile 2, which stands a little to its left.
  TableauX[1] = static_cast<int16_t>(TableauX[0] - 10);
  TableauY[1] = static_cast<int16_t>(TableauY[0] + 3 * step);
  drawAfresh();
  // Pile 1 is drawn over pile 2 where they meet.
  const QRect overlap(TableauX[0] + 3, TableauY[1] + 3, CardWidth - 16, CardHeight - 6);
  const QImage drawn = TableBuffer.copy(overlap);

  fnLiftCard(fnTopCardOf(TableauPiles, 1), true);
  EXPECT_EQ(TableBuffer.copy(overlap), drawn);
  EXPECT_EQ(fnCardCountOf(TableauPiles, 1), 1) << "a lift leaves the board as it was";
}

TEST_F(CardMotionTest, WithIrregularPilesTheStripsBesideThePileAreRepainted) {
  fnWriteCfgField(m_PilesTT, "Y");
  deal();
  const int pile = 6;
  const std::string name = fnTableauPileName(pile + 1);
  const int x = TableauX[pile], top = TableauY[pile];
  const int cardTop = fnCardTopInPile(name, pile, 1, false);
  fnSetDragRects(x, cardTop, x + CardWidth, cardTop + CardHeight);
  FormImage.fill(kStale);
  fnLiftCard(fnTopCardOf(TableauPiles, pile), true);
  // Down to the lifted card's lower edge at least.
  const int height = cardTop + CardHeight - top;
  EXPECT_TRUE(windowEqualsBuffer(QRect(x - 2, top, 2, height)));
  EXPECT_TRUE(windowEqualsBuffer(QRect(x + CardWidth, top, 2, height)));
  // Nothing beyond the strips.
  EXPECT_EQ(FormImage.pixel(x - 3, top + 5), kStale);
  EXPECT_EQ(FormImage.pixel(x + CardWidth + 2, top + 5), kStale);
  EXPECT_EQ(FormImage.pixel(x + 5, top + 5), kStale);
}

TEST_F(CardMotionTest, RegularPilesRepaintNoStrips) {
  deal();
  const int pile = 6;
  FormImage.fill(kStale);
  fnLiftCard(fnTopCardOf(TableauPiles, pile), true);
  EXPECT_EQ(FormImage.pixel(TableauX[pile] - 1, TableauY[pile] + 5), kStale);
}

TEST_F(CardMotionTest, WithoutAnimationARefusedCardIsBackAtOnce) {
  for (const char* animate : {"N", "Y"}) {
    SCOPED_TRACE(animate);
    fnWriteCfgField(m_CardsAnimate, animate);
    deal();
    const QImage dealt = TableBuffer.copy();
    const int card = fnTopCardOf(TableauPiles, 6);
    MainGame.m_HeldCard = static_cast<int16_t>(card);
    fnSetDragRects(600, 500, 600 + CardWidth, 500 + CardHeight);
    fnLiftCard(card, true);
    fnReturnDraggedCards(card);
    // Only a flight moves the picture from where it was dropped.
    EXPECT_EQ(DragRect.left == 600, std::string(animate) == "N");
    EXPECT_EQ(TableBuffer, dealt);
    EXPECT_TRUE(windowEqualsBuffer(FormImage.rect()));
  }
}

TEST_F(CardMotionTest, ABounceLeavesTheBufferAloneUntilTheCardIsDrawnBack) {
  deal();
  const int card = fnTopCardOf(TableauPiles, 6);
  const int x = TableauX[6], y = fnCardTopInPile(fnTableauPileName(7), 6, 1, false);
  const QImage before = TableBuffer.copy();
  // Every wait of the flights sees the buffer as it was; only the card's
  // final drawing, before the last wait, touches it.
  struct TBufferWatch : TWaitHost {
    const QImage* expected = nullptr;
    std::vector<bool> same;
    void processEvents() override {}
    void flushPaint() override { same.push_back(TableBuffer == *expected); }
  } watch;
  watch.expected = &before;
  fnWriteCfgField(m_SpeedMoveCard, "3");
  fnSetWaitHost(&watch);
  fnBounceCard(card, 6, x, y);
  fnSetWaitHost(nullptr);
  ASSERT_GT(watch.same.size(), 3u);
  watch.same.pop_back();
  EXPECT_EQ(std::count(watch.same.begin(), watch.same.end(), false), 0);
  // Nothing is left where the card jumped to.
  QImage after = TableBuffer.copy();
  QImage expected = before.copy();
  for (QImage* image : {&after, &expected}) {
    QPainter blank(image);
    blank.fillRect(QRect(x, y, CardWidth, CardHeight), Qt::black);
  }
  EXPECT_EQ(after, expected);
  EXPECT_TRUE(windowEqualsBuffer(QRect(x - 30, y - 30, CardWidth + 60, CardHeight + 60)));
}

}  // namespace
