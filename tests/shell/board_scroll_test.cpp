// The table's scroll bar on the main window: when it shows and how far the
// buffers grow, what follows the bar, and a long column in a short window.
#include <QScrollBar>
#include <QTest>

#include "core/cfg_register.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "input/table_drag.h"
#include "main_window_fixture.h"
#include "render/board_scroll.h"
#include "render/stock_depth.h"
#include "render/surfaces.h"

namespace {

class BoardScrollTest : public TMainWindowFixture {
 protected:
  void SetUp() override {
    TMainWindowFixture::SetUp();
    fnSetCardMetrics('B');
  }
  void TearDown() override {
    fnHideBoardScrollBar();
    TMainWindowFixture::TearDown();
  }

  // A bare table of 800 x 600 with no game on it.
  static void bareTable(int fanType, const char* preference) {
    FormImage = QImage(800, 600, QImage::Format_RGB32);
    TableBuffer = QImage(800, 600, QImage::Format_RGB32);
    BackgroundBitmap = QImage(800, 600, QImage::Format_RGB32);
    RuleParams.fill(0);
    RuleParams[rpTableauFanType] = fanType;
    fnWriteCfgField(m_VertScrollBar, preference);
  }

  static void drawnDownTo(int lowest) {
    MainGame.m_LowestDrawnY = static_cast<int16_t>(lowest);
    fnAdjustBoardScrollBar();
  }

  QScrollBar* bar() const { return window_->boardScrollBar(); }
};

TEST_F(BoardScrollTest, ATableBelowTheWindowGrowsBothBuffersAndShowsTheBar) {
  bareTable(1, "Y");
  ASSERT_EQ(CardHeight, 96);
  EXPECT_FALSE(fnBoardScrollBarShown());
  drawnDownTo(900);
  // Two cards below the lowest edge: 192 + 900 - 600.
  EXPECT_EQ(TableBuffer.height(), 600 + 492);
  EXPECT_EQ(BackgroundBitmap.height(), 600 + 492);
  EXPECT_EQ(fnBoardScrollMax(), 100 + 492 - 30);
  EXPECT_TRUE(fnBoardScrollBarShown());
  EXPECT_EQ(bar()->objectName(), "scrBarMain");
  // The bar itself stops where the buffer ends.
  EXPECT_EQ(bar()->maximum(), 492);
  EXPECT_EQ(bar()->singleStep(), 30);
  EXPECT_EQ(bar()->pageStep(), 90);
  // Drawn again to the same depth: the buffer is tall enough.
  drawnDownTo(900);
  EXPECT_EQ(TableBuffer.height(), 1092);
  EXPECT_EQ(fnBoardScrollMax(), 562);
  // The next game starts with the bar hidden and needs no taller buffer.
  fnHideBoardScrollBar();
  drawnDownTo(900);
  EXPECT_TRUE(fnBoardScrollBarShown());
  EXPECT_EQ(TableBuffer.height(), 1092);
  EXPECT_EQ(BackgroundBitmap.height(), 1092);
  EXPECT_EQ(fnBoardScrollMax(), 562);
}

// Every table scrolls as far as its cards reach; only games that fan
// downwards, and only while the player lets them, get room for two cards more.
TEST_F(BoardScrollTest, OnlyGamesThatFanDownwardsGrowAndOnlyWhileThePlayerLetsThem) {
  struct TCase {
    const char* name;
    int fanType;
    int reserveFanType;
    const char* preference;
    bool grows;
  };
  const TCase cases[] = {
      {"downward fan", 1, 0, "Y", true},    {"fan type 8", 8, 0, "Y", true},    {"fan type 12", 12, 0, "Y", true},
      {"reserve fan 13", 2, 13, "Y", true}, {"sideways fan", 2, 0, "Y", false}, {"preference off", 1, 0, "N", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    fnHideBoardScrollBar();
    bareTable(c.fanType, c.preference);
    RuleParams[rpReserveFanType] = c.reserveFanType;
    drawnDownTo(900);
    EXPECT_TRUE(fnBoardScrollBarShown());
    EXPECT_EQ(TableBuffer.height(), c.grows ? 1092 : 900);
    EXPECT_EQ(bar()->maximum(), c.grows ? 492 : 300);
  }
}

TEST_F(BoardScrollTest, TheBarGoesWhenTheTableFitsAgainAndStopsAtTheCardsWhenThePreferenceForbidsGrowing) {
  for (const bool forbid : {false, true}) {
    SCOPED_TRACE(forbid ? "preference off" : "table fits");
    fnHideBoardScrollBar();
    bareTable(1, "Y");
    drawnDownTo(900);
    ASSERT_TRUE(fnBoardScrollBarShown());
    bar()->setValue(200);
    if (forbid) fnWriteCfgField(m_VertScrollBar, "N");
    drawnDownTo(forbid ? 1000 : 550);
    EXPECT_EQ(fnBoardScrollBarShown(), forbid);
    EXPECT_EQ(fnBoardScrollMax(), forbid ? 400 : 100);
    if (forbid) {
      EXPECT_EQ(bar()->maximum(), 400);
      continue;
    }
    EXPECT_EQ(MainGame.m_ScrollOffset, 0);
    EXPECT_EQ(bar()->value(), 0);
  }
}

TEST_F(BoardScrollTest, ScrollingMovesTheWindowOverTheBufferAndTheStockRowsAlong) {
  bareTable(1, "Y");
  drawnDownTo(900);
  for (int y = 0; y < TableBuffer.height(); ++y)
    for (int x = 0; x < 4; ++x) TableBuffer.setPixel(x, y, qRgb(y % 256, y / 256, 0));
  for (int i = 0; i < 3; ++i) MainGame.m_BasePos[kBaseStockTableY + i] = static_cast<int16_t>(20 + i);
  MainGame.m_BasePos[kBaseFoundationTableY + 5] = 300;
  MainGame.m_PanelTableY = 400;
  bar()->setValue(150);
  EXPECT_EQ(MainGame.m_ScrollOffset, 150);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(MainGame.m_BasePos[kBaseStockY + i], 20 + i - 150);
  EXPECT_EQ(MainGame.m_BasePos[kBaseFoundationY + 5], 150);
  EXPECT_EQ(MainGame.m_PanelY, 250);
  for (int y : {0, 299, 599}) EXPECT_EQ(FormImage.pixel(1, y), TableBuffer.pixel(1, y + 150)) << y;
}

TEST_F(BoardScrollTest, ALongColumnInAShortWindowScrollsInsteadOfBeingCut) {
  window_->show();
  window_->resize(800, 330);
  QApplication::processEvents();
  fnWriteCfgField(m_VertScrollBar, "Y");
  startGame(0);
  const int client = window_->table()->height();
  ASSERT_LT(client, MainGame.m_LowestDrawnY);
  ASSERT_TRUE(fnBoardScrollBarShown());
  EXPECT_GE(TableBuffer.height(), MainGame.m_LowestDrawnY);
  EXPECT_EQ(bar()->geometry(), QRect(window_->table()->width() - 17, 0, 17, client));
  // The lowest card can be brought into the window.
  bar()->setValue(bar()->maximum());
  EXPECT_GE(bar()->value() + client, MainGame.m_LowestDrawnY);
  // A card dragged near the lower edge scrolls the table one large step; at
  // the top edge it scrolls back.
  bar()->setValue(0);
  MainGame.m_HeldCard = 1;
  fnBoardMouseMove(100, client - 2);
  EXPECT_EQ(bar()->value(), std::min(90, bar()->maximum()));
  fnBoardMouseMove(100, 2);
  EXPECT_EQ(bar()->value(), 0);
  MainGame.m_HeldCard = 0;
}

}  // namespace
