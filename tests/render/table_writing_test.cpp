// What the arithmetic games write on their tables, on the shown table of a
// game that uses each: the total to reach above Five Digits' foundations, the
// row sums and plus signs of Four Sums, and a "30" under every column of
// Thirties whose four cards make thirty.
#include <QFontMetrics>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/main_game.h"
#include "engine/game/tableau_places.h"
#include "engine/game/score.h"
#include "layout/pile_geometry.h"
#include "render/shown_game_fixture.h"
#include "render/table_texts.h"
#include "special/arithmetic_games.h"

namespace {

constexpr int kFiveDigits = 104;
constexpr int kFourSums = 105;
constexpr int kThirties = 98;

bool isWhite(int x, int y) { return (TableBuffer.pixel(x, y + MainGame.m_ScrollOffset) & 0xffffff) == 0xffffff; }

// A white box with dark text in it, in window coordinates.
bool holdsText(const QRect& box) {
  int white = 0, ink = 0;
  for (int y = box.top(); y < box.bottom(); ++y)
    for (int x = box.left(); x < box.right(); ++x) {
      if (isWhite(x, y)) ++white;
      if (qGray(TableBuffer.pixel(x, y + MainGame.m_ScrollOffset)) < 100) ++ink;
    }
  return white > box.width() * box.height() / 2 && ink > 0;
}

// The white run along a row through x, as far as it goes each way.
QRect whiteRun(int x, int y) {
  int left = x, right = x;
  while (left > 0 && isWhite(left - 1, y)) --left;
  while (right + 1 < TableBuffer.width() && isWhite(right + 1, y)) ++right;
  return QRect(QPoint(left, y), QPoint(right, y));
}

using TableWritingTest = TShownGameFixture;

TEST_F(TableWritingTest, FiveDigitsWritesTheTotalToReachCentredAboveItsFoundations) {
  ASSERT_TRUE(fnStartShownGame(kFiveDigits, "4242", false));
  const QString text = QStringLiteral("Select the 5 cards whose sum is: %1").arg(fnGetTargetTotal());
  const int width = QFontMetrics(fnTableTextFont()).horizontalAdvance(text) + 20;
  const int first = MainGame.GetFoundationX(0), last = MainGame.GetFoundationX(4) + CardWidth;
  const int top = MainGame.GetFoundationY(0) - 30;
  const int left = first + (last - first - width) / 2;
  const QRect box(left, top, width, fnTextLineHeight());
  EXPECT_TRUE(holdsText(box.adjusted(0, 0, -1, -1)));
  // The white of the box runs its text's width and no further (its right
  // column is the box's line).
  const QRect run = whiteRun(left + 2, top + 1);
  EXPECT_EQ(run.left(), left);
  EXPECT_EQ(run.right(), left + width - 2);
}

TEST_F(TableWritingTest, FourSumsWritesEachRowsSumAndThePlusSignsBetweenItsCards) {
  ASSERT_TRUE(fnStartShownGame(kFourSums, "4242", false));
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const int top = fnTableauPileY(4 * row) + (CardHeight - 18) / 2;
    EXPECT_TRUE(holdsText(QRect(TableauX[3] + CardWidth + 20, top, 58, 17)));
    for (int i = 4 * row; i < 4 * row + 3; ++i) {
      const int gap = TableauX[i + 1] - (TableauX[i] + CardWidth);
      const QRect sign(TableauX[i] + CardWidth + (gap - 14) / 2,
                       fnTableauPileY(i) + (CardHeight - fnTextLineHeight()) / 2, 13, fnTextLineHeight() - 1);
      EXPECT_TRUE(holdsText(sign)) << "plus sign after pile " << i + 1;
    }
  }
  // A white bar between two rows of cards.
  const int gap = (fnTableauPileY(4) - fnTableauPileY(0) - CardHeight) / 2;
  EXPECT_TRUE(isWhite(TableauX[1], fnTableauPileY(4) - gap));
  EXPECT_FALSE(isWhite(TableauX[1], fnTableauPileY(4) - gap - 3));
}

TEST_F(TableWritingTest, ThirtiesMarksAColumnOfThirtyAndClearsTheMarkWhenItStopsBeingOne) {
  ASSERT_TRUE(fnStartShownGame(kThirties, "4242", false));
  // Column 1 holds the ten of hearts, the ten of diamonds and two fives.
  const auto setFirst = [](int row, int code) {
    TableauPiles[static_cast<size_t>(row)].replace(0, kCodeWidth, fnCardCodeText(code));
  };
  setFirst(0, 10);
  setFirst(1, 23);
  setFirst(2, 31);
  setFirst(3, 44);
  fnUpdateScore();
  const QRect mark(fnHorizontalFanCardX(0, 0) + (CardWidth - 28) / 2, fnTableauPileY(3) + CardHeight + 20, 27, 17);
  EXPECT_TRUE(holdsText(mark));
  setFirst(3, 45);
  fnUpdateScore();
  EXPECT_FALSE(holdsText(mark));
  EXPECT_FALSE(isWhite(mark.left() + 2, mark.top() + 2));
}

}  // namespace
