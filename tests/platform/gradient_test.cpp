#include "core/platform/gradient.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage paint(void (*fill)(QPainter&, const QRect&, const QColor&, const QColor&), QSize size, const QRect& rect,
             QColor to, QColor from) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  fill(painter, rect, to, from);
  return image;
}

// 512 rows: every band is two rows, band 0 at the bottom.
TEST(Gradient, VerticalBandsRunFromTheBottom) {
  const QImage image = paint(fnFillGradientV, {4, 514}, QRect(0, 1, 4, 512), QColor(255, 0, 0), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(2, 0), QColor(Qt::white));    // above the rectangle
  EXPECT_EQ(image.pixelColor(2, 513), QColor(Qt::white));  // below it
  EXPECT_EQ(image.pixelColor(2, 512), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(2, 511), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(2, 510), QColor(1, 0, 0));    // band 1: MulDiv(1, 255, 256) = 1
  EXPECT_EQ(image.pixelColor(2, 256), QColor(128, 0, 0));  // band 128: 127.5 rounds up
  EXPECT_EQ(image.pixelColor(2, 1), QColor(254, 0, 0));    // band 255
}

// Uneven widths: band edges by rounded proportion; the last band reaches the left edge.
TEST(Gradient, HorizontalBandsRunFromTheRight) {
  const QImage image = paint(fnFillGradientH, {12, 2}, QRect(1, 0, 10, 2), QColor(0, 0, 0), QColor(0, 200, 100));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(11, 0), QColor(Qt::white));
  // Column 10 belongs to band 12, the first whose far edge MulDiv(13, 10, 256) is not 0.
  EXPECT_EQ(image.pixelColor(10, 0), QColor(0, 200 - 9, 100 - 5));
  // Column 1 belongs to band 243; the bands after it are empty.
  EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 200 - 190, 100 - 95));
}

TEST(Gradient, DownwardDifferencesRoundAwayFromZero) {
  const QImage image = paint(fnFillGradientV, {1, 256}, QRect(0, 0, 1, 256), QColor(0, 0, 0), QColor(1, 3, 255));
  // Band 128 at row 127: 1 + MulDiv(128, -1, 256) = 0 (−0.5 rounds to −1).
  EXPECT_EQ(image.pixelColor(0, 127), QColor(0, 1, 127));
}

}  // namespace
