// The table's texts, balloon and arrow: boxes hold their texts whatever the
// font, the line height follows the screen, and with the table scrolled every
// item lands at the same place on the window as in the visible buffer.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <functional>

#include "core/card_codes.h"
#include "engine/board/card_table.h"
#include "render/table_captions_qt.h"
#include "render/table_texts.h"
#include "render_fixture.h"

namespace {

// Tests call one drawing function and then read FormImage pixel by pixel, where a pixel that is
// still kBlue counts as untouched. Expected sizes come from QFontMetrics for the font in use, so
// the checks do not depend on which font the machine has. Some tests change the application font
// or the scroll offset, which are global, and TearDown puts both back for the next test. The
// scroll test also compares the window with a slice of TableBuffer, and the last test works on the
// foundation piles and the table of face-down cards.
class TableTextsTest : public TRenderFixture {
 protected:
  void TearDown() override {
    QGuiApplication::setFont(saved_);
    MainGame.m_ScrollOffset = 0;
  }

  // Every pixel outside the rectangle still shows the canvas's blue.
  static bool untouchedOutside(const QImage& image, const QRect& rect) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (!rect.contains(x, y) && at(image, x, y) != kBlue) return false;
    return true;
  }

  // Read while the fixture object is built, which gtest does anew for each test, so it holds the
  // font from before the test body changes it.
  const QFont saved_ = QGuiApplication::font();
};

TEST_F(TableTextsTest, TheLineHeightFollowsTheScreenAndGrowsWithTheFont) {
  QFont small;
  small.setPixelSize(9);
  EXPECT_EQ(fnTextLineHeightFor(96, small), 16);
  EXPECT_EQ(fnTextLineHeightFor(120, small), 17);
  QFont large;
  large.setPixelSize(30);
  // At 30 pixels the font decides the height instead of the first argument: the text's own height
  // and at least two pixels more.
  EXPECT_GE(fnTextLineHeightFor(96, large), QFontMetrics(large).height() + 2);
}

TEST_F(TableTextsTest, EveryBoxHoldsItsTextWhateverTheFont) {
  for (const int pixels : {9, 14, 26}) {
    QFont font = saved_;
    font.setPixelSize(pixels);
    QGuiApplication::setFont(font);
    for (const QString& text : {QStringLiteral("+"), QStringLiteral("30"), QStringLiteral("Sum = 120")}) {
      SCOPED_TRACE(text.toStdString() + " at " + std::to_string(pixels) + " pixels");
      // Repainted for each text, so that the box drawn before cannot count as paint outside the
      // next one.
      FormImage.fill(kBlue);
      // "Sum = 120" at 26 pixels is far wider than the 14 passed here, so the returned size has to
      // grow beyond it.
      const QSize size = fnTextBoxSize(text, 14, 16);
      EXPECT_GE(size.width(), QFontMetrics(font).horizontalAdvance(text));
      EXPECT_GE(size.height(), QFontMetrics(font).height());
      const QRect box(QPoint(20, 30), size);
      fnDrawTextInBox(box, text);
      EXPECT_TRUE(untouchedOutside(FormImage, box));
      // Some of the text is drawn: black pixels inside the white box.
      bool ink = false;
      // bottom() and right() are the last row and column inside a QRect, and the loops stop before
      // the last two. For a box 16 high at y 30, bottom() is 45 and y runs from 30 to 43, so a
      // dark line along those edges is not taken for text.
      for (int y = box.top(); y < box.bottom() - 1; ++y)
        for (int x = box.left(); x < box.right() - 1; ++x) ink = ink || qGray(at(FormImage, x, y)) < 100;
      EXPECT_TRUE(ink);
    }
  }
}

// A row's caption left of its first card grows away from the card.
TEST_F(TableTextsTest, ACaptionThatGrowsLeftKeepsItsRightEdge) {
  TQtTableCaptions captions;
  TCaptionBox box{120, 30, 18, "Sum = 120"};
  box.growsLeft = true;
  captions.drawCaption(box);
  // Both start outside the image, so the first painted pixel replaces them. If nothing is painted,
  // rightmost stays -1 and the check below fails.
  int leftmost = FormImage.width(), rightmost = -1;
  for (int y = 0; y < FormImage.height(); ++y)
    for (int x = 0; x < FormImage.width(); ++x)
      if (at(FormImage, x, y) != kBlue) leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
  // The box was asked for at x 120 with a width of 18, so its last column is 120 + 18 - 1 = 137.
  EXPECT_EQ(rightmost, 137) << "the right edge stays where it was asked";
  EXPECT_LT(leftmost, 119) << "the box grew to hold its text";
}

TEST_F(TableTextsTest, TheBalloonHasABorderAndACheckeredShadow) {
  // The last two arguments are the far corner and not a size: the border ends at (59, 39), one
  // pixel before (60, 40).
  fnDrawInfoBalloon(10, 10, 60, 40);
  const QRgb black = 0xff000000;
  EXPECT_EQ(at(FormImage, 10, 10), black);
  EXPECT_EQ(at(FormImage, 59, 39), black);
  EXPECT_NE(at(FormImage, 30, 20), black);
  // Three shadow rows and columns, every other pixel.
  EXPECT_EQ(at(FormImage, 18, 40), black);
  // Shadow pixels are black where x + y is even: 19 + 40 is odd and stays blue, 19 + 41 is even
  // and is black.
  EXPECT_EQ(at(FormImage, 19, 40), kBlue);
  EXPECT_EQ(at(FormImage, 19, 41), black);
  EXPECT_EQ(at(FormImage, 20, 42), black);
  EXPECT_EQ(at(FormImage, 60, 16), black);
  EXPECT_EQ(at(FormImage, 61, 19), black);
  EXPECT_EQ(at(FormImage, 62, 20), black);
  EXPECT_EQ(at(FormImage, 16, 40), kBlue);
  EXPECT_EQ(at(FormImage, 63, 20), kBlue);
}

TEST_F(TableTextsTest, TheBalloonGrowsForItsLines) {
  QFont font = saved_;
  font.setPixelSize(20);
  QGuiApplication::setFont(font);
  const QStringList lines = {QStringLiteral("Tableau 3"), QStringLiteral("Cards: 12 of them, 4 face down")};
  const QRect balloon = fnShowInfoBalloon(5, 5, lines);
  EXPECT_GE(balloon.width(), QFontMetrics(font).horizontalAdvance(lines[1]));
  EXPECT_GE(balloon.height(), 2 * QFontMetrics(font).height());
  // The returned rectangle leaves out the shadow, so three more columns and rows may be painted.
  EXPECT_TRUE(untouchedOutside(FormImage, balloon.adjusted(0, 0, 3, 3)));
}

TEST_F(TableTextsTest, WithTheTableScrolledEveryItemStandsWhereTheBufferShowsIt) {
  const std::pair<const char*, std::function<void()>> items[] = {
      {"text box", [] { fnDrawTextInBox(QRect(20, 30, 60, 18), QStringLiteral("Sum = 30")); }},
      {"balloon", [] { fnShowInfoBalloon(15, 40, {QStringLiteral("Reserve 1")}); }},
      {"arrow", [] { fnDrawRightArrow(40, 60, 60); }},
  };
  TableBuffer = QImage(200, 400, QImage::Format_RGB32);
  BackgroundBitmap = QImage(200, 400, QImage::Format_RGB32);
  BackgroundBitmap.fill(kGreen);
  MainGame.m_ScrollOffset = 150;
  for (const auto& [name, draw] : items) {
    SCOPED_TRACE(name);
    TableBuffer.fill(kBlue);
    FormImage.fill(kBlue);
    draw();
    // Also fails when nothing is drawn, a case the next check would accept as two equal blue
    // images.
    EXPECT_NE(FormImage, TableBuffer.copy(0, 0, 200, 200));
    // With an offset of 150 the window shows buffer rows 150 to 349, so an item at window row 30
    // has to lie at buffer row 180.
    EXPECT_EQ(FormImage, TableBuffer.copy(0, 150, 200, 200));
  }
}

TEST_F(TableTextsTest, FoundationCardsTurnDownOneAfterAnotherAndUpTogether) {
  fnResetCardTable(CardTable);
  RuleParams[rpFoundationCount] = 2;
  FoundationPiles[0] = "001";
  FoundationPiles[1] = "014";
  MainGame.SetFoundationX(0, 10);
  MainGame.SetFoundationX(1, 100);
  fnTurnFoundationCards(true);
  EXPECT_TRUE(fnIsCardFaceDown(1));
  EXPECT_TRUE(fnIsCardFaceDown(14));
  // Both probes lie 30 columns inside their card: 10 + 30 for the first foundation, 100 + 30 for
  // the second.
  EXPECT_EQ(at(FormImage, 40, 40), kYellow);
  EXPECT_EQ(at(TableBuffer, 130, 40), kYellow);
  fnTurnFoundationCards(false);
  EXPECT_FALSE(fnIsCardFaceDown(1));
  EXPECT_EQ(at(FormImage, 40, 40), kRed);
  EXPECT_EQ(at(TableBuffer, 130, 40), kRed);
}

}  // namespace
