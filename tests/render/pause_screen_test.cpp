// The pause screen on small pictures: the first picture slides three pixels
// a step between its turning points, leaving the background behind it, and
// the window follows the buffer.
#include <gtest/gtest.h>

#include <vector>

#include "render/display_info.h"
#include "render/pause_screen.h"
#include "render_fixture.h"

namespace {

constexpr QRgb kPauseGreen = 0xff008000;
constexpr QRgb kWhite = 0xffffffff;

class PauseScreenTest : public TRenderFixture {
 protected:
  void SetUp() override {
    TRenderFixture::SetUp();
    fnSetDisplayFacts(1024, 768, true);
  }
  void TearDown() override { fnSetDisplayFacts(0, 0, true); }

  // A red picture with a see-through green column at its left.
  static QImage picture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < height; ++y) image.setPixel(0, y, kPauseGreen);
    return image;
  }

  bool firstPictureAt(int x) const {
    const int y = screen_.firstY();
    return at(TableBuffer, x, y) != kRed && at(TableBuffer, x + 1, y) == kRed && at(TableBuffer, x + 29, y) == kRed &&
           at(TableBuffer, x + 30, y) != kRed && at(TableBuffer, x - 1, y) != kRed;
  }

  TPauseScreen screen_;
};

TEST_F(PauseScreenTest, ThePicturesStandCentredBelowTheTopOnTheGradient) {
  screen_.show(picture(30, 10, kRed), picture(40, 10, kWhite));
  EXPECT_EQ(screen_.firstX(), 85);
  EXPECT_EQ(screen_.firstY(), 100);
  EXPECT_EQ(screen_.secondX(), 80);
  EXPECT_EQ(screen_.secondY(), 125);
  EXPECT_EQ(screen_.area(), QRect(QPoint(78, 100), QPoint(122, 135)));
  // See-through green shows the gradient: green at the top, dark below.
  EXPECT_EQ(at(TableBuffer, 85, 100), at(BackgroundBitmap, 85, 100));
  EXPECT_EQ(at(TableBuffer, 80, 125), at(BackgroundBitmap, 80, 125));
  EXPECT_EQ(at(TableBuffer, 81, 125), kWhite);
  EXPECT_GT(qGreen(at(FormImage, 0, 0)), 120);
  EXPECT_LT(qGreen(at(FormImage, 0, 199)), qGreen(at(FormImage, 0, 0)));
  EXPECT_EQ(qRed(at(FormImage, 0, 0)), 0);
}

TEST_F(PauseScreenTest, OnFewColoursTheScreenIsPlainGreen) {
  fnSetDisplayFacts(1024, 768, false);
  screen_.show(picture(30, 10, kRed), picture(40, 10, kWhite));
  for (const QPoint p : {QPoint(0, 0), QPoint(199, 199), QPoint(10, 150)})
    EXPECT_EQ(at(FormImage, p.x(), p.y()), kPauseGreen);
}

TEST_F(PauseScreenTest, TheFirstPictureSlidesToAndFroBetweenItsTurningPoints) {
  screen_.show(picture(30, 10, kRed), picture(40, 10, kWhite));
  // Range 7 around 85: it turns where a step would pass 92 or fall below 78.
  const std::vector<int> places = {88, 91, 91, 88, 85, 82, 79, 79, 82, 85};
  for (size_t i = 0; i < places.size(); ++i) {
    screen_.step();
    SCOPED_TRACE(i);
    EXPECT_EQ(screen_.firstX(), places[i]);
    EXPECT_TRUE(firstPictureAt(places[i]));
    // What the picture left shows the background; the window shows the buffer.
    for (int x = 76; x < places[i]; ++x) EXPECT_EQ(at(TableBuffer, x, 105), at(BackgroundBitmap, x, 105)) << x;
    for (int x = places[i] + 30; x < 125; ++x) EXPECT_EQ(at(TableBuffer, x, 105), at(BackgroundBitmap, x, 105)) << x;
    for (int x = 76; x < 125; ++x) EXPECT_EQ(at(FormImage, x, 105), at(TableBuffer, x, 105)) << x;
    EXPECT_EQ(at(TableBuffer, 81, 125), kWhite);
  }
}

TEST_F(PauseScreenTest, AFirstPictureAsWideAsTheSecondStaysStill) {
  screen_.show(picture(40, 10, kRed), picture(40, 10, kWhite));
  const QImage before = TableBuffer.copy();
  for (int i = 0; i < 6; ++i) screen_.step();
  EXPECT_EQ(screen_.firstX(), 80);
  EXPECT_EQ(TableBuffer, before);
}

}  // namespace
