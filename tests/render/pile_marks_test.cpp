#include "render/pile_marks.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include "core/data_folder.h"
#include "core/platform/resources.h"
#include "engine/board/seq_lists.h"
#include "render/card_painter.h"
#include "render/table_background.h"
#include "render_fixture.h"

namespace {

class PileMarksTest : public TRenderFixture {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(fnLoadResourceLibrary(qEnvironmentVariable("CORVANTA_PROGRAM_DIR"))) << "build corvanta_rgf first";
  }
  static void TearDownTestSuite() { fnFreeResourceLibrary(); }
  void SetUp() override {
    TRenderFixture::SetUp();
    DataFolder = scratch_.path().toStdString() + "/";
  }
  QTemporaryDir scratch_;

  // A marker as it shows on the fixture's bare green table.
  static QImage onTheTable(const char* suffix) {
    const QImage marker = fnMarkerPicture('M', suffix);
    if (marker.isNull()) return marker;
    QImage table = solid(kGreen);
    QPainter(&table).drawImage(0, 0, marker);
    return table;
  }
};

TEST_F(PileMarksTest, InvertingACardPutsItsCornersBackFromTheBackground) {
  fnDrawCardAt(1, 10, 10, pkTableau, 0, TCanvas::buffer(), false, 0);
  const QRect card(10, 10, CardWidth, CardHeight);
  fnInvertCardRect(TCanvas::buffer(), false, card);
  EXPECT_EQ(at(TableBuffer, 30, 30), kRed ^ 0x00ffffffu);
  EXPECT_EQ(at(TableBuffer, 10, 10), kGreen);
  EXPECT_EQ(at(TableBuffer, 10 + CardWidth - 1, 10 + CardHeight - 1), kGreen);
  // Outside the rectangle nothing changes.
  EXPECT_EQ(at(TableBuffer, 9, 30), kBlue);
}

TEST_F(PileMarksTest, InvertingTwiceKeepingCornersGivesTheCardBack) {
  fnDrawCardAt(1, 10, 10, pkTableau, 0, TCanvas::buffer(), false, 0);
  const QImage before = TableBuffer.copy();
  const QRect card(10, 10, CardWidth, CardHeight);
  fnInvertCardRectKeepCorners(TCanvas::buffer(), false, card);
  EXPECT_EQ(at(TableBuffer, 10, 10), kBlue);  // the corner kept its colour
  EXPECT_EQ(at(TableBuffer, 40, 40), kRed ^ 0x00ffffffu);
  fnInvertCardRectKeepCorners(TCanvas::buffer(), false, card);
  EXPECT_EQ(TableBuffer, before);
}

TEST_F(PileMarksTest, HighlightColoursOutsideThePaletteDrawBlack) {
  EXPECT_EQ(fnHighlightColor(11, 0), 0xff800040u);
  EXPECT_EQ(fnHighlightColor(15, 0xff010203), 0xff010203u);
  fnDrawHighlightMark(10, 10, 40, 40, TCanvas::buffer(), hsSolid, 99, true);
  EXPECT_EQ(at(TableBuffer, 20, 20), 0xff000000u);
  fnDrawHighlightMark(60, 10, 40, 40, TCanvas::buffer(), hsNone, 3, true);
  EXPECT_EQ(at(TableBuffer, 70, 20), kBlue);
}

TEST_F(PileMarksTest, DiagonalHighlightLeavesTheRoundedCornersAlone) {
  fnDrawCardAt(1, 10, 10, pkTableau, 0, TCanvas::buffer(), false, 0);
  const QImage before = TableBuffer.copy();
  fnDrawHighlightMark(10, 10, CardWidth, CardHeight, TCanvas::buffer(), hsDiagonalLines, 3, false);
  EXPECT_NE(TableBuffer, before);
  // The mark starts one pixel in; the corner set of its picture stays clear.
  EXPECT_EQ(at(TableBuffer, 11, 11), at(before, 11, 11));
  EXPECT_EQ(at(TableBuffer, 12, 11), at(before, 12, 11));
  EXPECT_EQ(at(TableBuffer, 13, 13), 0xff00ff00u);  // on the first diagonal
}

TEST_F(PileMarksTest, AnEmptyTableauPileShowsTheMarkerOfItsEmptyRule) {
  const struct {
    int rule;
    const char* suffix;
  } cases[] = {{13, "011"}, {0, "_TABLEAU"}, {-1, "004"}, {1, "010"}};
  for (const auto& c : cases) {
    RuleParams[rpTableauEmptyRule(2)] = static_cast<int16_t>(c.rule);
    TableBuffer.fill(kBlue);
    fnDrawEmptyPile(emkTableau, 20, 30, 2, TCanvas::buffer(), 0);
    const QImage marker = onTheTable(c.suffix);
    ASSERT_FALSE(marker.isNull()) << c.suffix;
    EXPECT_EQ(TableBuffer.copy(20, 30, CardWidth, CardHeight), marker) << c.rule;
  }
  EXPECT_EQ(MainGame.m_LowestDrawnY, 30 + CardHeight);
}

TEST_F(PileMarksTest, CodeSeventyThreeShowsItsSpecialStockUntilItsSpecialMove) {
  RuleParams[rpSpecialGameCode] = 73;
  const struct {
    const char* undoMarks;
    const char* suffix;
  } cases[] = {{"", "021"}, {"001,,003,", "021"}, {"001,004,", "008"}, {"004,,", "008"}};
  for (const auto& c : cases) {
    fnSeqListSet(1, c.undoMarks);
    TableBuffer.fill(kBlue);
    fnDrawEmptyPile(emkStock, 20, 30, -1, TCanvas::buffer(), 0);
    EXPECT_EQ(TableBuffer.copy(20, 30, CardWidth, CardHeight), onTheTable(c.suffix)) << c.undoMarks;
  }
  fnSeqListClear(1);
}

TEST_F(PileMarksTest, RuleNinetyFourShowsTheBareTable) {
  EXPECT_TRUE(fnDrawFoundationMark(94, 20, 30, TCanvas::buffer(), 0));
  EXPECT_EQ(at(TableBuffer, 40, 60), kGreen);
  EXPECT_FALSE(fnDrawFoundationMark(77, 100, 30, TCanvas::buffer(), 0));
}

TEST_F(PileMarksTest, AFixedColourDoesNotHideAPictureBackground) {
  fnPaintBackground(TCanvas::buffer(), 323, 0, 32768, false, "");
  const QRgb first = at(BackgroundBitmap, 5, 5);
  bool varied = false;
  for (int x = 0; x < 150 && !varied; x += 7) varied = at(BackgroundBitmap, x, 40) != first;
  EXPECT_TRUE(varied) << "the picture was painted over";
  fnPaintBackground(TCanvas::buffer(), bkSolidColour, 255, 32768, false, "");
  EXPECT_EQ(at(BackgroundBitmap, 50, 50), 0xff008000u);
  EXPECT_EQ(at(TableBuffer, 50, 50), 0xff008000u);
  fnPaintBackground(TCanvas::buffer(), bkSolidColour, 255, 0, true, "");
  EXPECT_EQ(at(TableBuffer, 50, 50), 0xffff0000u);
  EXPECT_EQ(at(BackgroundBitmap, 50, 50), 0xff008000u);  // canvas only
}

TEST_F(PileMarksTest, TilingRepeatsThePictureAndCutsTheLastCopy) {
  QImage tile(30, 20, QImage::Format_RGB32);
  tile.fill(kYellow);
  tile.setPixel(0, 0, kRed);
  QImage target(75, 45, QImage::Format_RGB32);
  target.fill(kBlue);
  fnTileBackground(target, 75, 45, "", false, tile, false);
  for (const QPoint p : {QPoint(0, 0), QPoint(30, 0), QPoint(60, 0), QPoint(0, 20), QPoint(60, 40)})
    EXPECT_EQ(at(target, p.x(), p.y()), kRed) << p.x() << "," << p.y();
  EXPECT_EQ(at(target, 74, 44), kYellow);
}

}  // namespace
