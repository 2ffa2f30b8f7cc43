// The held picture moving over the window: no trails, nothing in the buffer
// until it is laid down, and the flights' steps.
#include "core/cfg_register.h"
#include "core/waits.h"
#include "render/card_flight.h"
#include "render/drag_image.h"
#include "render_fixture.h"

#include <vector>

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

// Shadows on, with a right and a bottom strip of solid black.
class DragShadowTest : public DragImageTest {
 protected:
  void SetUp() override {
    DragImageTest::SetUp();
    QImage right(ShadowSize, CardHeight - 7, QImage::Format_RGB32);
    QImage bottom(CardWidth + 1, ShadowSize, QImage::Format_RGB32);
    right.fill(Qt::black);
    bottom.fill(Qt::black);
    ShadowRightBitmap = right;
    ShadowBottomBitmap = bottom;
    fnWriteCfgField(m_CardsShadowed, "Y");
  }
  void TearDown() override {
    ShadowRightBitmap = QImage();
    ShadowBottomBitmap = QImage();
    DragImageTest::TearDown();
  }
  static constexpr QRgb kBlack = 0xff000000;
};

TEST_F(DragShadowTest, ACardCastsTheSolidShadowAndARunTheDitheredOne) {
  fnMoveDragImage(40, 20, false, true, 0);
  const int right = 40 + CardWidth;
  // The strip beside the card is solid: two rows running are both dark.
  EXPECT_EQ(at(FormImage, right, 20 + 7), kBlack);
  EXPECT_EQ(at(FormImage, right, 20 + 8), kBlack);

  // A run of two cards: every other pixel of the shadow.
  TableBuffer.fill(kBlue);
  FormImage.fill(kBlue);
  DragImageHeight = CardHeight + 20;
  fnSetDragRects(40, 20, right, 20 + DragImageHeight);
  MainGame.m_LastDragX = MainGame.m_LastDragY = 0;
  fnDrawDragImage();
  fnMoveDragImage(42, 22, false, true, 0);
  EXPECT_EQ(at(FormImage, 42 + CardWidth, 22 + 7), kBlack);
  EXPECT_EQ(at(FormImage, 42 + CardWidth, 22 + 8), kBlue);
  EXPECT_EQ(at(FormImage, 42 + CardWidth, 22 + 9), kBlack);
  EXPECT_EQ(at(FormImage, 42 + 8, 22 + DragImageHeight), kBlack);
  EXPECT_EQ(at(FormImage, 42 + 9, 22 + DragImageHeight), kBlue);
}

TEST_F(DragShadowTest, TheShadowMovesWithTheCardAndALandingCastsNone) {
  fnMoveDragImage(40, 20, false, true, 0);
  fnMoveDragImage(70, 60, false, true, 0);
  // Only the card and its new shadow differ from the buffer.
  EXPECT_TRUE(windowShowsBufferOutside(QRect(70, 60, CardWidth + ShadowSize + 1, CardHeight + ShadowSize + 1)));
  EXPECT_EQ(at(FormImage, 70 + CardWidth, 60 + 8), kBlack);
  fnMoveDragImage(90, 70, true, true, 0);
  EXPECT_TRUE(windowShowsBufferOutside(QRect()));
  EXPECT_EQ(at(TableBuffer, 90 + CardWidth, 70 + 8), kBlue);
}

TEST_F(DragImageTest, FixedCornersShowTheTableUnderTheNewPlace) {
  for (const bool fix : {true, false}) {
    fnDrawDragImage();
    MainGame.m_LastDragX = MainGame.m_LastDragY = 0;
    TableBuffer.fill(kBlue);
    TableBuffer.setPixel(60, 30, kGreen);
    TableBuffer.setPixel(60 + CardWidth - 1, 30 + CardHeight - 1, kYellow);
    fnMoveDragImage(60, 30, false, fix, 0);
    EXPECT_EQ(at(FormImage, 60, 30), fix ? kGreen : kRed) << fix;
    EXPECT_EQ(at(FormImage, 60 + CardWidth - 1, 30 + CardHeight - 1), fix ? kYellow : kRed) << fix;
    EXPECT_EQ(at(FormImage, 65, 35), kRed) << fix;
  }
}

TEST_F(DragImageTest, AnAngledLandingLaysTheTurnedPictureIntoTheBuffer) {
  const int x = 40, y = 30;
  fnMoveDragImage(x, y, true, true, 90);
  // The turned card stands about a point right of and below its corner, as
  // every turned card does; turned a quarter it lies wider than high.
  const int centreX = x + (CardWidth - 1) * 10 / 11, centreY = y + (CardHeight - 1) * 2 / 3;
  for (const QImage* picture : {&TableBuffer, &FormImage}) {
    EXPECT_EQ(at(*picture, centreX + CardHeight / 2 - 5, centreY), kRed);
    EXPECT_EQ(at(*picture, centreX, centreY + CardWidth / 2 - 5), kRed);
    // Not also laid down upright.
    EXPECT_EQ(at(*picture, x + 3, y + 3), kBlue);
  }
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

TEST_F(DragShadowTest, AFlightThatEndsWithoutLandingLeavesNoShadowOnTheWindow) {
  // Deals keep the shadow while the card flies; other flights drop it.
  for (int dealing : {1, 0}) {
    TableBuffer.fill(kBlue);
    FormImage.fill(kBlue);
    MainGame.m_bDealingCards = static_cast<int16_t>(dealing);
    fnAnimateCardMove(1, 10, 10, 100, 60 + 10 * dealing, 0);
    EXPECT_TRUE(windowShowsBufferOutside(QRect(100, 60 + 10 * dealing, CardWidth, CardHeight))) << dealing;
  }
}

TEST_F(DragImageTest, AFlightToAHiddenPileLeavesOverTheTopLeft) {
  fnAnimateCardMove(1, 50, 50, -10000, -10000, false, false, false, true, 0);
  EXPECT_EQ(DragRect.left, -3 * CardWidth);
  EXPECT_EQ(DragRect.top, -3 * CardHeight);
  EXPECT_TRUE(windowShowsBufferOutside(QRect()));
}

// Where the flying picture stood at each wait of a flight.
class TWaitLog : public TWaitHost {
 public:
  void processEvents() override {}
  void flushPaint() override { places.emplace_back(DragRect.left, DragRect.top); }
  std::vector<QPoint> places;
};

TEST_F(DragImageTest, ALiftedFlightEndsAboveTheTargetAndSettlesOntoIt) {
  fnWriteCfgField(m_SpeedMoveCard, "10");
  TWaitLog waits;
  fnSetWaitHost(&waits);
  fnAnimateCardMove(1, 10, 10, 120, 80, true, false, true, true, 0);
  fnSetWaitHost(nullptr);
  ASSERT_GE(waits.places.size(), 2u);
  // The last wait is the settle: the card stands lifted by the shadow.
  EXPECT_EQ(waits.places.back(), QPoint(120 - ShadowSize, 80 - ShadowSize));
  EXPECT_EQ(DragRect.left, 120);
  EXPECT_EQ(DragRect.top, 80);
  EXPECT_EQ(at(TableBuffer, 125, 85), kRed);
  EXPECT_EQ(at(TableBuffer, 120 - ShadowSize + 2, 80 - ShadowSize + 2), kBlue);

  // Without the lift there is no settle: the last wait is already at the target.
  waits.places.clear();
  TableBuffer.fill(kBlue);
  fnSetWaitHost(&waits);
  fnAnimateCardMove(1, 10, 10, 120, 80, true, false, false, true, 0);
  fnSetWaitHost(nullptr);
  ASSERT_FALSE(waits.places.empty());
  EXPECT_NE(waits.places.back(), QPoint(120 - ShadowSize, 80 - ShadowSize));
  EXPECT_EQ(DragRect.left, 120);
}

}  // namespace
