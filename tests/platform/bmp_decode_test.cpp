#include "core/platform/bmp_decode.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Four quadrants of four colours, with a stripe of single pixels at the top
// so every column differs from its neighbour.
QImage quadrants(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2, low = y >= height / 2;
      QRgb colour = right ? (low ? qRgb(250, 250, 250) : qRgb(0, 0, 250)) : (low ? qRgb(0, 250, 0) : qRgb(250, 0, 0));
      if (y == 0) colour = x % 2 ? qRgb(0, 0, 0) : qRgb(250, 250, 250);
      picture.setPixel(x, y, colour);
    }
  return picture;
}

class BitmapDecode : public ::testing::Test {
 protected:
  QString save(const QImage& picture, const char* name) {
    const QString path = folder.filePath(name);
    EXPECT_TRUE(picture.save(path, "BMP"));
    return path;
  }
  QTemporaryDir folder;
};

// Bitmaps as the toolkit writes them at three depths: the whole picture, its
// top left part and a reduced picture, each as the picture holds them.
TEST_F(BitmapDecode, ReadsTheWholeAPartOrAReducedPictureOfEachDepth) {
  const QImage colours = quadrants(37, 22);
  const struct {
    const char* name;
    QImage picture;
  } cases[] = {
      {"true-colour.bmp", colours},
      {"palette.bmp", colours.convertToFormat(QImage::Format_Indexed8)},
      {"two-colour.bmp", colours.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = save(c.picture, c.name);
    const QImage expected = c.picture.convertToFormat(QImage::Format_RGB32);
    const TBitmapFileHeader header = fnBitmapFileHeader(path);
    EXPECT_EQ(header.size, QSize(37, 22));
    EXPECT_TRUE(header.readByRows);
    EXPECT_EQ(fnDecodeBitmapFilePart(path, QSize()), expected);
    EXPECT_EQ(fnDecodeBitmapFilePart(path, QSize(10, 5)), expected.copy(0, 0, 10, 5));
    EXPECT_EQ(fnDecodeBitmapFilePart(path, QSize(100, 100)), expected);
    const QImage quarter = fnDecodeBitmapFilePart(path, QSize(), 2);
    ASSERT_EQ(quarter.size(), QSize(10, 6)) << "each side rounded up";
    for (const QPoint at : {QPoint(2, 2), QPoint(7, 2), QPoint(2, 4), QPoint(7, 4)})
      EXPECT_EQ(quarter.pixel(at), expected.pixel(at * 4 + QPoint(1, 1))) << at.x() << "," << at.y();
    EXPECT_EQ(fnDecodeBitmapFilePart(path, QSize(4, 3), 2), quarter.copy(0, 0, 4, 3));
  }
}

TEST_F(BitmapDecode, ACutFileOrOneOfAnotherKindGivesNothing) {
  const QString path = save(quadrants(40, 40), "cut.bmp");
  QFile::resize(path, QFile(path).size() - 200);
  EXPECT_EQ(fnBitmapFileHeader(path).size, QSize(40, 40));
  EXPECT_TRUE(fnDecodeBitmapFilePart(path, QSize()).isNull());
  EXPECT_TRUE(fnDecodeBitmapFilePart(path, QSize(10, 10)).isNull()) << "the top rows lie at the file's end";
  const QString png = folder.filePath("picture.png");
  ASSERT_TRUE(quadrants(8, 8).save(png, "PNG"));
  EXPECT_FALSE(fnBitmapFileHeader(png).size.isValid());
  EXPECT_TRUE(fnDecodeBitmapFilePart(png, QSize()).isNull());
  EXPECT_TRUE(fnDecodeBitmapFilePart(folder.filePath("absent.bmp"), QSize()).isNull());
}

}  // namespace
