// The look of a dealt table with the shipped resource library: markers on the
// table, a card size the library cannot give, and background numbers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "core/platform/resources.h"
#include "core/resource_names.h"
#include "engine/board/card_metrics.h"
#include "render/card_images.h"
#include "render/pile_marks.h"
#include "render/table_background.h"
#include "shown_game_fixture.h"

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

}  // namespace
