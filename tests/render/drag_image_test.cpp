// The held picture moving over the window: no trails, nothing in the buffer
// until it is laid down, and the flights' steps.
#include "core/cfg_register.h"
#include "core/waits.h"
#include "render/card_flight.h"
#include "render/drag_image.h"
#include "render_fixture.h"

namespace {

class DragImageTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    fnSetHeadlessWaits(true);
    fnWriteCfgField(m_CardsShadowed, "N");
    DragImageHeight = CardHeight;
    MainGame.m_HeldCard = 1;
    fnSetDragRects(10, 10, 10 + CardWidth, 10 + CardHeight);
    fnDrawDragImage();
  }

  // Every window pixel outside rect shows the buffer.
  static bool windowShowsBufferOutside(const QRect& rect) {
    const int scroll = MainGame.m_ScrollOffset;
    for (int y = 0; y < FormImage.height(); ++y)
      for (int x = 0; x < FormImage.width(); ++x)
        if (!rect.contains(x, y) && at(FormImage, x, y) != at(TableBuffer, x, y + scroll)) return false;
    return true;
  }
};

TEST_F(DragImageTest, MovesLeaveNoTrailAndTheBufferUntouched) {
  const QImage buffer = TableBuffer.copy();
  for (const QPoint& p : {QPoint(20, 20), QPoint(31, 24), QPoint(15, 60), QPoint(90, 12), QPoint(89, 13)})
    EXPECT_TRUE(fnMoveDragImage(p.x(), p.y(), false, true, 0));
  EXPECT_EQ(TableBuffer, buffer);
  EXPECT_EQ(at(FormImage, 89 + 5, 13 + 5), kRed);
  EXPECT_TRUE(windowShowsBufferOutside(QRect(89, 13, CardWidth, CardHeight)));
}

TEST_F(DragImageTest, TheSamePointTwiceDrawsOnce) {
  EXPECT_TRUE(fnMoveDragImage(40, 30, false, true, 0));
  FormImage.fill(kYellow);
  EXPECT_FALSE(fnMoveDragImage(40, 30, false, true, 0));
  EXPECT_EQ(at(FormImage, 45, 35), kYellow);
}

TEST_F(DragImageTest, ALandingLaysThePictureIntoTheBuffer) {
  fnMoveDragImage(40, 30, true, true, 0);
  EXPECT_EQ(at(TableBuffer, 45, 35), kRed);
  EXPECT_TRUE(windowShowsBufferOutside(QRect()));
}

TEST_F(DragImageTest, AScrolledTableIsReadLowerInTheBuffer) {
  TableBuffer = QImage(200, 260, QImage::Format_RGB32);
  TableBuffer.fill(kBlue);
  for (int y = 50; y < 60; ++y)
    for (int x = 0; x < 200; ++x) TableBuffer.setPixel(x, y, kGreen);
  MainGame.m_ScrollOffset = 40;
  fnMoveDragImage(40, 10, false, true, 0);
  EXPECT_EQ(at(FormImage, 15, 12), kGreen);
  EXPECT_EQ(at(FormImage, 15, 25), kBlue);
}

struct TStepCase {
  int distance;
  bool fast;
  bool demonstration;
  int step;
};

void PrintTo(const TStepCase& c, std::ostream* out) {
  *out << c.distance << " pixels" << (c.fast ? ", fast" : "") << (c.demonstration ? ", demonstration" : "");
}

class FlightStepTest : public ::testing::TestWithParam<TStepCase> {};

TEST_P(FlightStepTest, LongFlightsTakeHardlyMoreSteps) {
  EXPECT_EQ(fnFlightStep(GetParam().distance, GetParam().fast, GetParam().demonstration), GetParam().step);
}

const TStepCase kSteps[] = {
    {500, false, false, 48}, {100, false, false, 19}, {500, true, false, 43},
    {500, false, true, 24},  {0, false, false, 0},    {1, true, true, 1},
};
INSTANTIATE_TEST_SUITE_P(Distances, FlightStepTest, ::testing::ValuesIn(kSteps), [](const auto& info) {
  const TStepCase& c = info.param;
  return "Distance" + std::to_string(c.distance) + (c.fast ? "Fast" : "") + (c.demonstration ? "Demonstration" : "");
});

TEST_F(DragImageTest, AFlightInPlaceDrawsOnceAtTheTarget) {
  fnAnimateCardMove(1, 50, 50, 50, 50, true, false, false, true, 0);
  EXPECT_EQ(at(TableBuffer, 55, 55), kRed);
  EXPECT_EQ(DragRect.left, 50);
}

TEST_F(DragImageTest, AFlightThatEndsWithoutLandingLeavesNoShadowOnTheWindow) {
  QImage right(ShadowSize, CardHeight - 7, QImage::Format_RGB32);
  QImage bottom(CardWidth + 1, ShadowSize, QImage::Format_RGB32);
  right.fill(Qt::black);
  bottom.fill(Qt::black);
  ShadowRightBitmap = right;
  ShadowBottomBitmap = bottom;
  fnWriteCfgField(m_CardsShadowed, "Y");
  // Deals keep the shadow while the card flies; other flights drop it.
  for (int dealing : {1, 0}) {
    TableBuffer.fill(kBlue);
    FormImage.fill(kBlue);
    MainGame.m_bDealingCards = static_cast<int16_t>(dealing);
    fnAnimateCardMove(1, 10, 10, 100, 60 + 10 * dealing, 0);
    EXPECT_TRUE(windowShowsBufferOutside(QRect(100, 60 + 10 * dealing, CardWidth, CardHeight))) << dealing;
  }
  ShadowRightBitmap = QImage();
  ShadowBottomBitmap = QImage();
}

TEST_F(DragImageTest, AFlightToAHiddenPileLeavesOverTheTopLeft) {
  fnAnimateCardMove(1, 50, 50, -10000, -10000, false, false, false, true, 0);
  EXPECT_EQ(DragRect.left, -3 * CardWidth);
  EXPECT_EQ(DragRect.top, -3 * CardHeight);
  EXPECT_TRUE(windowShowsBufferOutside(QRect()));
}

}  // namespace
