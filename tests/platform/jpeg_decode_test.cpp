#include "core/platform/jpeg_decode.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/messages.h"

namespace {

// Left half red, right half blue: colours far enough apart to survive compression.
QImage twoColourPicture() {
  QImage picture(32, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) picture.setPixelColor(x, y, x < 16 ? QColor(220, 20, 20) : QColor(20, 20, 220));
  return picture;
}

QByteArray encodedJpeg() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(twoColourPicture().save(&buffer, "JPG", 95));
  return bytes;
}

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

class JpegFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fnSetMessageService(&messages); }
  void TearDown() override { fnSetMessageService(nullptr); }

  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QTemporaryDir folder;
  THeadlessMessages messages;
  const QImage before = [] {
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    return image;
  }();
};

TEST(JpegDecode, DecodesToRgbOfThePictureSize) {
  bool ok = false;
  const QImage image = fnDecodeJpeg(encodedJpeg(), &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(image.size(), QSize(32, 16));
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  EXPECT_TRUE(near(image.pixelColor(4, 8), QColor(220, 20, 20)));
  EXPECT_TRUE(near(image.pixelColor(28, 8), QColor(20, 20, 220)));
}

TEST(JpegDecode, DamagedDataIsRefused) {
  const QByteArray whole = encodedJpeg();
  for (const QByteArray& data : {QByteArray(), QByteArray("not a picture at all"), whole.left(40)}) {
    bool ok = true;
    EXPECT_TRUE(fnDecodeJpeg(data, &ok).isNull());
    EXPECT_FALSE(ok);
  }
}

// The picture with the size its frame header declares changed; nothing else.
QByteArray withDeclaredSize(QByteArray jpeg, quint16 width, quint16 height) {
  for (qsizetype at = 2; at + 9 < jpeg.size(); ++at) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (static_cast<unsigned char>(jpeg[at]) != 0xFF || (marker != 0xC0 && marker != 0xC2)) continue;
    jpeg[at + 5] = char(height >> 8);
    jpeg[at + 6] = char(height & 0xFF);
    jpeg[at + 7] = char(width >> 8);
    jpeg[at + 8] = char(width & 0xFF);
    return jpeg;
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

TEST(JpegDecode, PicturesBeyondThePixelBudgetAreRefusedBeforeDecoding) {
  const QByteArray whole = encodedJpeg();
  // 65476 x 65496 pixels would take 12 GB; both sides below the format's limit.
  for (const auto& [width, height] :
       {std::pair<quint16, quint16>{65476, 65496}, {40000, 16}, {16, 40000}, {9000, 9000}}) {
    bool ok = true;
    EXPECT_TRUE(fnDecodeJpeg(withDeclaredSize(whole, width, height), &ok).isNull()) << width << "x" << height;
    EXPECT_FALSE(ok);
  }
  bool ok = false;
  EXPECT_EQ(fnDecodeJpeg(withDeclaredSize(whole, 32, 16), &ok).size(), QSize(32, 16));
  EXPECT_TRUE(ok);
}

TEST_F(JpegFileTest, TruncatedOrCorruptPicturesAreNotValid) {
  const QByteArray whole = encodedJpeg();
  QByteArray corrupt = whole;
  corrupt[corrupt.size() - 12] = '\xFF';  // a marker in the middle of the picture data
  corrupt[corrupt.size() - 11] = '\xD0';
  const std::vector<std::pair<const char*, QByteArray>> cases = {
      {"cut before its end marker", whole.left(whole.size() - 2)},
      {"cut in its picture data", whole.left(whole.size() - 30)},
      {"picture data broken", corrupt},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    QImage bitmap = before;
    const QString path = write("damaged.jpg", bytes);
    messages.shown.clear();
    EXPECT_FALSE(fnLoadJpegFile(bitmap, path));
    EXPECT_EQ(bitmap, before);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Image is not valid: " + path.toStdString());
  }
}

TEST_F(JpegFileTest, LoadsAFile) {
  QImage bitmap = before;
  EXPECT_TRUE(fnLoadJpegFile(bitmap, write("good.jpg", encodedJpeg())));
  EXPECT_EQ(bitmap.size(), QSize(32, 16));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(JpegFileTest, BadFileIsReportedAndLeavesTheBitmap) {
  QImage bitmap = before;
  const QString path = write("bad.jpg", "GIF89a and then some");
  EXPECT_FALSE(fnLoadJpegFile(bitmap, path));
  EXPECT_EQ(bitmap, before);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], "Image is not valid: " + path.toStdString());
}

TEST_F(JpegFileTest, MissingFileDoesNothing) {
  QImage bitmap = before;
  EXPECT_FALSE(fnLoadJpegFile(bitmap, folder.filePath("absent.jpg")));
  EXPECT_EQ(bitmap, before);
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
