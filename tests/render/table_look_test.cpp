// The look of a dealt table with the shipped resource library: markers on the
// table, a card size the library cannot give, and background numbers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/cfg_register.h"
#include "core/platform/resources.h"
#include "core/resource_names.h"
#include "engine/board/card_metrics.h"
#include "render/card_images.h"
#include "render/pile_marks.h"
#include "render/table_background.h"
#include "render/picture_reader.h"
#include "shown_game_fixture.h"
#include "support/picture_files.h"

namespace {

constexpr QRgb kTableGreen = 0xff008000u;
constexpr int kKlondike = 0;

class TableLookTest : public TShownGameFixture {
 protected:
  int messagesHolding(const std::string& text) const {
    return static_cast<int>(std::count_if(messages_.shown.begin(), messages_.shown.end(),
                                          [&](const std::string& m) { return m.find(text) != std::string::npos; }));
  }
};

// A program folder with COR.RGF but without the add-on package.
class WithoutAddOnPackage : public TableLookTest {
 protected:
  void SetUp() override {
    TableLookTest::SetUp();
    ASSERT_TRUE(QFile::link(QDir(fnTestProgramFolder()).filePath(kMainLibraryFile),
                            QDir(bare_.path()).filePath(kMainLibraryFile)));
    ASSERT_TRUE(fnLoadResourceLibrary(bare_.path()));
  }
  void TearDown() override {
    fnLoadResourceLibrary(fnTestProgramFolder());
    TableLookTest::TearDown();
  }
  QTemporaryDir bare_;
};

TEST_F(WithoutAddOnPackage, SizeXFallsBackToSizeBWithOneMessage) {
  fnWriteCfgField(m_CardSize, "X");
  fnLoadFirstCardSet();
  ASSERT_TRUE(fnStartShownGame(kKlondike, "1", false));
  EXPECT_EQ(messagesHolding("Can't find/load"), 1);
  EXPECT_EQ(fnReadCfgField(m_CardSize), "B");
  EXPECT_EQ(CardWidth, 71);
  EXPECT_EQ(CardBackBitmap.size(), QSize(71, 96));
  EXPECT_EQ(EmptyPositionJqkBitmap.size(), QSize(71, 96));
}

// Each marker is a light frame: outside the rounded outline the table shows,
// on the outline the ink is light, inside the table shows darkened, never black.
TEST_F(TableLookTest, EmptyPileMarkersAreALightFrameOnTheTable) {
  BackgroundBitmap.fill(kTableGreen);
  TableBuffer.fill(qRgb(0, 0, 200));  // a card was there before
  const struct {
    TEmptyMarkKind kind;
    int rule;
  } cases[] = {{emkTableau, -1}, {emkTableau, 0}, {emkTableau, 13}, {emkReserve, 0}, {emkFoundation, 0}};
  int x = 10;
  for (const auto& c : cases) {
    RuleParams[rpTableauEmptyRule(0)] = static_cast<int16_t>(c.rule);
    fnDrawEmptyPile(c.kind, x, 10, 0, TCanvas::buffer(), 0);
    const QRgb corner = TableBuffer.pixel(x, 10);
    const QRgb edge = TableBuffer.pixel(x + CardWidth / 2, 11);
    const QRgb inside = TableBuffer.pixel(x + 4, 10 + CardHeight / 2);
    EXPECT_EQ(corner, kTableGreen) << c.kind << "/" << c.rule;
    EXPECT_GT(std::min({qRed(edge), qGreen(edge), qBlue(edge)}), 150) << c.kind << "/" << c.rule;
    EXPECT_GT(qGreen(inside), 60) << c.kind << "/" << c.rule;
    EXPECT_LT(qGreen(inside), 0x80) << c.kind << "/" << c.rule;
    EXPECT_LT(qBlue(inside), 20) << c.kind << "/" << c.rule;
    x += CardWidth + 5;
  }
}

TEST_F(TableLookTest, LoadedMarkersKeepTheirSeeThroughCorners) {
  fnLoadPileMarker(MarkerBitmap, "EmptyPosition");
  ASSERT_FALSE(MarkerBitmap.isNull());
  EXPECT_EQ(qAlpha(MarkerBitmap.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(EmptyPositionJqkBitmap.pixel(0, 0)), 0);
  EXPECT_GT(qAlpha(MarkerBitmap.pixel(CardWidth / 2, 1)), 200);
}

TEST_F(TableLookTest, ABackgroundNumberNotInTheLibraryGivesTheFadedDefaultWithOneMessage) {
  for (const int number : {499, 599}) {
    messages_.shown.clear();
    BackgroundBitmap.fill(Qt::black);
    fnWriteCfgField(m_BackgroundDef, "N");
    fnWriteCfgField(m_FadeBackground, "N");
    fnWriteCfgField(m_BackgroundBmp, std::to_string(number));
    fnPaintChosenBackground(TCanvas::buffer());
    EXPECT_EQ(messages_.shown.size(), 1u) << number;
    EXPECT_EQ(BackgroundBitmap.pixel(20, 0), kTableGreen) << number;
    EXPECT_LT(qGreen(BackgroundBitmap.pixel(20, 700)), qGreen(kTableGreen)) << "faded " << number;
    EXPECT_EQ(fnReadCfgField(m_BackgroundDef), "Y");
    EXPECT_EQ(fnReadCfgField(m_FadeBackground), "Y");
  }
}

TEST_F(TableLookTest, APictureNumberedFiveHundredOrMoreIsDrawnOnceNotTiled) {
  const QImage picture = fnLoadNamedPicture(QString::fromStdString(fnBackgroundPictureName(501)));
  ASSERT_FALSE(picture.isNull()) << "the library holds a picture drawn once";
  fnSizeSurfaces(picture.width() + 60, 300);
  fnPaintBackground(TCanvas::buffer(), 501, 0, 0, false, "");
  EXPECT_TRUE(messages_.shown.empty());
  for (const QPoint p : {QPoint(0, 0), QPoint(picture.width() / 2, 150), QPoint(picture.width() - 1, 299)})
    EXPECT_EQ(BackgroundBitmap.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
  // Right of the picture no second copy begins.
  EXPECT_EQ(BackgroundBitmap.pixel(picture.width() + 10, 10), kTableGreen);
  EXPECT_NE(picture.pixel(10, 10), kTableGreen);
  // The pictures never shrink by themselves: the next test gets the usual size.
  for (QImage* surface : {&FormImage, &TableBuffer, &BackgroundBitmap}) *surface = QImage();
  fnSizeSurfaces(1024, 768);
}

// The file with the size its header declares changed (JPEG frame or bitmap
// header); nothing else.
void declareSize(const std::string& path, int width, int height) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  if (bytes.startsWith("BM")) {
    for (int i = 0; i < 4; ++i) {
      bytes[18 + i] = char((width >> (8 * i)) & 0xFF);
      bytes[22 + i] = char((height >> (8 * i)) & 0xFF);
    }
  } else {
    const qsizetype at = std::max(bytes.indexOf("\xFF\xC0"), bytes.indexOf("\xFF\xC2"));
    ASSERT_GT(at, 0);
    bytes[at + 5] = char(height >> 8);
    bytes[at + 6] = char(height & 0xFF);
    bytes[at + 7] = char(width >> 8);
    bytes[at + 8] = char(width & 0xFF);
  }
  file.seek(0);
  file.write(bytes);
}

void writeBitmap(const std::string& path, int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(qRgb(20, 20, 220));
  for (int y = 0; y < std::min(height, 100); ++y)
    for (int x = 0; x < std::min(width, 100); ++x) picture.setPixel(x, y, qRgb(220, 20, 20));
  ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
}

bool nearColour(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 30 && std::abs(qGreen(a) - qGreen(b)) < 30 && std::abs(qBlue(a) - qBlue(b)) < 30;
}

// The player's own picture as the table's background: a photo far larger than
// the table is taken and costs only what the table shows of it; a picture
// that cannot be used says why.
TEST_F(TableLookTest, PlayersPicturesAreTakenAsFarAsTheTableShowsThem) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* said;  // the message before the path; none when taken
  } cases[] = {
      {"small.bmp", [](const std::string& path) { writeBitmap(path, 150, 120); }, nullptr},
      {"camera.jpg", [](const std::string& path) { writeJpeg(path, 7000, 5000); }, nullptr},
      {"hundred-megapixels.jpg", [](const std::string& path) { writeJpeg(path, 10000, 10000); }, nullptr},
      {"scan.bmp", [](const std::string& path) { writeBitmap(path, 3000, 2500); }, nullptr},
      {"many-scans.jpg", [](const std::string& path) { writeJpeg(path, 3000, 2000, true); }, nullptr},
      {"torn.jpg",
       [](const std::string& path) {
         writeJpeg(path, 300, 300);
         std::filesystem::resize_file(path, 2000);
       },
       "Image is not valid: "},
      {"gigantic-many-scans.jpg",
       [](const std::string& path) {
         writeJpeg(path, 64, 64, true);
         declareSize(path, 60000, 60000);
       },
       "Image is too large to be shown (60000 x 60000 pixels): "},
      {"gigantic.bmp",
       [](const std::string& path) {
         writeBitmap(path, 64, 64);
         declareSize(path, 16384, 16384);
       },
       "Image is too large to be shown (16384 x 16384 pixels): "},
      {"beyond-any-reader.bmp",
       [](const std::string& path) {
         writeBitmap(path, 64, 64);
         declareSize(path, 30000, 30000);
       },
       "Image is too large to be shown (30000 x 30000 pixels): "},
  };
  const QSize table = TableBuffer.size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = DataFolder + c.name;
    c.make(path);
    messages_.shown.clear();
    BackgroundBitmap.fill(Qt::black);
    fnWriteCfgField(m_BackgroundDef, "N");
    fnWriteCfgField(m_CustomizedBackground, "Y");
    fnPaintBackground(TCanvas::buffer(), bkPlayerPicture, 0, 0, false, path);
    if (c.said) {
      ASSERT_EQ(messages_.shown.size(), 1u);
      EXPECT_EQ(messages_.shown[0], c.said + path);
      EXPECT_EQ(fnReadCfgField(m_BackgroundDef), "Y") << "back to the default";
      continue;
    }
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(fnReadCfgField(m_CustomizedBackground), "Y");
    EXPECT_TRUE(nearColour(BackgroundBitmap.pixel(50, 50), qRgb(220, 20, 20)));
    EXPECT_TRUE(nearColour(BackgroundBitmap.pixel(140, 50), qRgb(20, 20, 220)));
    EXPECT_TRUE(nearColour(BackgroundBitmap.pixel(table.width() - 1, table.height() - 1), qRgb(20, 20, 220)));
    // A picture narrower than the table comes again to its right.
    if (std::string(c.name) == "small.bmp") EXPECT_TRUE(nearColour(BackgroundBitmap.pixel(200, 50), qRgb(220, 20, 20)));
    std::string refusal;
    const QImage part = fnLoadPicturePart(path, table + QSize(1, 1), &refusal);
    EXPECT_TRUE(refusal.empty());
    EXPECT_LE(part.width(), table.width() + 1);
    EXPECT_LE(part.height(), table.height() + 1);
    EXPECT_LE(part.sizeInBytes(), qsizetype(table.width() + 1) * (table.height() + 1) * 4);
  }
}

}  // namespace
