/*
 * Writes the sums, signs, arrow and information balloon that some games show beside their cards.
 * The drawing routines work out their boxes from the font and the pile positions, then hand a
 * painting function and the rectangle it touches to fnDrawOnTable, which runs it on each canvas
 * that fnWritingCanvases names. The writing clip is shared state: while a TTableWritingClip lives,
 * writing and erasing are cut to its rectangle and reach the buffer alone. fnTurnFoundationCards
 * stands apart, as it draws cards straight onto both canvases and takes no notice of the clip.
 */
#include "render/table_texts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/card_codes.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/board_types.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_string.h"
#include "engine/game/tableau_places.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_patterns.h"
#include "layout/pile_geometry.h"
#include "render/card_painter.h"
#include "render/surfaces.h"
#include "render/table_background.h"

namespace {

// Shared by both sides in fnTextBoxSize, but left free on each side of the lines in the balloon.
constexpr int kTextRoom = 6;
// Marks a column without a complete sum; it must differ from kGridRankTotal, or fnDrawColumnSums
// would label such a column.
constexpr int kNoSum = 100;

// The window rectangle the writing is held to while a part of the table is
// drawn again.
bool writingClipped = false;
// Meaningful only while writingClipped is set. The flag is separate because an empty rectangle is
// a valid clip that lets nothing through.
QRect writingClip;

int tableauX(int i) { return TableauX[i]; }
int tableauY(int i) { return fnTableauPileY(i); }

QSize textSize(const QString& text) {
  const QFontMetrics metrics(fnTableTextFont());
  return {metrics.horizontalAdvance(text), metrics.height()};
}

}  // namespace

QFont fnTableTextFont() { return QGuiApplication::font(); }

// The font's height plus 2 wins once it passes the designed height: at 96 dots per inch a font 13
// high gives 16, one 18 high gives 20.
int fnTextLineHeightFor(int dotsPerInch, const QFont& font) {
  const int designed = dotsPerInch == 96 ? 16 : 17;
  return std::max(designed, QFontMetrics(font).height() + 2);
}

int fnTextLineHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The screen reports a fractional value, so it is rounded before the exact comparison with 96.
  // Without a screen 96 is assumed.
  const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
  return fnTextLineHeightFor(dpi, fnTableTextFont());
}

// Text 40 wide and 15 high, asked for at 28 by 18, gets 46 by 18: each direction grows on its own.
QSize fnTextBoxSize(const QString& text, int width, int height) {
  const QSize needed = textSize(text);
  return {std::max(width, needed.width() + kTextRoom), std::max(height, needed.height() + 2)};
}

void fnDrawTextBox(int left, int top, int right, int bottom) {
  // The right and bottom arguments lie just outside the box, while a QRect made from two points
  // includes both: left 10 and right 40 fill columns 10 to 39.
  const QRect box(QPoint(left, top), QPoint(right - 1, bottom - 1));
  fnDrawOnTable(
      [&](QPainter& painter) {
        painter.fillRect(box, Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
        painter.drawLine(right - 1, bottom - 1, right - 1, top);
      },
      box);
}

void fnDrawTextInBox(const QRect& box, const QString& text) {
  // Left plus width is used because QRect::right() is one less, which would make the box a column
  // too narrow.
  fnDrawTextBox(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
  fnDrawOnTable(
      [&](QPainter& painter) {
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
      },
      box);
}

void fnDrawInfoBalloon(int left, int top, int right, int bottom) {
  // The shadow reaches two pixels past right and bottom, so the changed rectangle must include
  // them.
  const QRect whole(QPoint(left, top), QPoint(right + 2, bottom + 2));
  fnDrawOnTable(
      [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                         QGuiApplication::palette().color(QPalette::ToolTipBase));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline from drawRect ends one pixel past its rectangle, so right - 2 puts
        // the border on column right - 1, the last one filled.
        painter.drawRect(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)));
        const auto dot = [&painter](int x, int y) { painter.drawPoint(x, y); };
        // The outer and inner shadow lines take even coordinates and the middle one odd, which
        // makes the checkered pattern. It starts a few pixels in from the left and top, so the
        // shadow looks offset.
        for (int x = left + 7; x <= right; ++x)
          if (x % 2 == 0) dot(x, bottom);
        for (int y = top + 6; y <= bottom - 1; ++y)
          if (y % 2 == 0) dot(right, y);
        for (int x = left + 7; x <= right + 1; ++x)
          if (x % 2 != 0) dot(x, bottom + 1);
        for (int y = top + 8; y <= bottom + 1; ++y)
          if (y % 2 != 0) dot(right + 1, y);
        for (int x = left + 7; x <= right + 2; ++x)
          if (x % 2 == 0) dot(x, bottom + 2);
        for (int y = top + 6; y <= bottom + 2; ++y)
          if (y % 2 == 0) dot(right + 2, y);
      },
      whole);
}

QRect fnShowInfoBalloon(int left, int top, const QStringList& lines) {
  const QFontMetrics metrics(fnTableTextFont());
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int lineHeight = metrics.height();
  // Three lines of height 15, the widest 80, give a balloon 92 wide and 51 high. This rectangle is
  // also the result, and it leaves out the shadow just beyond it.
  const QRect balloon(left, top, width + 2 * kTextRoom, static_cast<int>(lines.size()) * lineHeight + kTextRoom);
  fnDrawInfoBalloon(balloon.left(), balloon.top(), balloon.left() + balloon.width(), balloon.top() + balloon.height());
  fnDrawOnTable(
      [&](QPainter& painter) {
        painter.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i)
          painter.drawText(QRect(left + kTextRoom, top + kTextRoom / 2 + i * lineHeight, width, lineHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
      },
      balloon);
  return balloon;
}

void fnDrawSumTarget(int total) {
  const QString text = QStringLiteral("Select the 5 cards whose sum is: %1").arg(total);
  const QSize box = fnTextBoxSize(text, textSize(text).width() + 20, fnTextLineHeight());
  const int first = MainGame.GetFoundationX(0), fifth = MainGame.GetFoundationX(4);
  // Centres the box on the span from the first foundation's left edge to the fifth's right edge:
  // foundations at 100 and 500, cards 71 wide and a box of 271 give 100 + 200 / 2 = 200.
  const int left = first + (fifth + CardWidth - first - box.width()) / 2;
  fnDrawTextInBox(QRect(QPoint(left, MainGame.GetFoundationY(0) - 30), box), text);
}

void fnDrawRowSums() {
  // In row order from the top; row r begins at tableau pile 4 * r.
  const std::array<int, 4> sums = {MainGame.m_PileDirs1, MainGame.m_PileDirs2, MainGame.m_TargetSum1,
                                   MainGame.m_TargetSum2};
  for (int row = 0; row < 4; ++row) {
    const QString text = QStringLiteral("Sum = %1").arg(sums[static_cast<size_t>(row)]);
    const QSize box = fnTextBoxSize(text, 58, 18);
    const int top = tableauY(4 * row) + (CardHeight - box.height()) / 2;
    fnDrawTextInBox(QRect(QPoint(tableauX(3) + CardWidth + 20, top), box), text);
  }
  // Piles 3, 7, 11 and 15 end their rows and have no neighbour to add.
  for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14}) fnDrawGapSign(QStringLiteral("+"), i);
  for (int k = 1; k <= 3; ++k) {
    // Half the free strip between two rows: rows at 100 and 220 with cards 96 high leave 24, so
    // the bar runs from 208 to 210, a white line above a black one.
    const int gap = (tableauY(4 * k) - tableauY(4 * k - 4) - CardHeight) / 2;
    fnDrawTextBox(tableauX(0), tableauY(4 * k) - gap, tableauX(3) + CardWidth, tableauY(4 * k) - gap + 2);
  }
}

void fnDrawGapSign(const QString& text, int tableauIndex) {
  const QSize box = fnTextBoxSize(text, 14, fnTextLineHeight());
  const int i = tableauIndex;
  // Measured between piles 0 and 1 for whichever pile is asked, so the columns must be evenly
  // spaced. A box wider than the space makes this negative and overlaps both cards alike.
  const int gap = (tableauX(1) - (tableauX(0) + CardWidth) - box.width()) / 2;
  fnDrawTextInBox(QRect(QPoint(tableauX(i) + CardWidth + gap, tableauY(i) + (CardHeight - box.height()) / 2), box),
                  text);
}

// Each column is either written or erased, so a call after a move also removes a "30" that no
// longer holds. The box is sized once, so erasing covers just the place the writing took.
void fnDrawColumnSums() {
  const QString text = QStringLiteral("30");
  const QSize box = fnTextBoxSize(text, 28, 18);
  for (int column = 0; column < kGridColumns; ++column) {
    std::array<int, 4> codes{};
    int sum = kNoSum;
    // A column that is missing or has an empty place keeps kNoSum and is erased.
    if (fnGridColumn(column, codes) && std::count(codes.begin(), codes.end(), kNoCard) == 0) {
      sum = 0;
      for (int code : codes) sum += fnCardRank(code);
    }
    const int left = fnHorizontalFanCardX(column, 0) + (CardWidth - box.width()) / 2;
    const QRect place(QPoint(left, tableauY(3) + CardHeight + 20), box);
    if (sum == kGridRankTotal) {
      fnDrawTextInBox(place, text);
    } else {
      fnEraseOnTable(place);
    }
  }
}

void fnDrawRightArrow(int x1, int y, int x2) {
  // The head starts 12 pixels left of x2, which may lie left of x1 on a short arrow: from 100 to
  // 105 it starts at 93.
  const QRect changed(QPoint(std::min(x1, x2 - 12) - 2, y - 8), QPoint(std::max(x1, x2) + 2, y + 8));
  fnDrawOnTable(
      [&](QPainter& painter) {
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(x1, y, x2, y);
        painter.drawLine(x2 - 2, y - 1, x2 - 12, y - 6);
        painter.drawLine(x2 - 2, y, x2 - 12, y + 5);
      },
      changed);
}

// Each card is drawn on both canvases, since one drawn on the window alone would be lost when the
// buffer is next shown there.
void fnTurnFoundationCards(bool faceDown) {
  for (const auto& [i, code] : fnFoundationCardsToTurn(faceDown)) {
    if (faceDown) fnWaitMs(200);
    fnSetCardFace(CardTable, code, faceDown ? "0" : "1");
    const int x = MainGame.GetFoundationX(i), y = MainGame.GetFoundationY(i);
    if (faceDown) {
      fnDrawCardBack(x, y, CardHeight, TCanvas::window(), false);
      fnDrawCardBack(x, y, CardHeight, TCanvas::buffer(), false);
    } else {
      const int first = fnBottomCardOf(FoundationPiles, i);
      fnDrawCardAt(first, x, y, pkFoundation, i, TCanvas::buffer(), false, 0);
      fnDrawCardAt(first, x, y, pkFoundation, i, TCanvas::window(), false, 0);
    }
  }
}

std::vector<TCanvas> fnWritingCanvases(const QRect& windowRect) {
  // Writing out of the part drawn again costs nothing.
  if (!writingClipped) return {TCanvas::window(), TCanvas::buffer()};
  if (!windowRect.intersects(writingClip)) return {};
  return {TCanvas::buffer()};
}

bool fnWritingClipped() { return writingClipped; }

// The drawing function runs once per canvas, so twice normally and not at all outside a clip; it
// should do nothing but paint.
void fnDrawOnTable(const std::function<void(QPainter&)>& draw, const QRect& changed) {
  for (const TCanvas& canvas : fnWritingCanvases(changed)) {
    QPainter painter(&canvas.image());
    // Moved before the clip is set, so that the clip is also read in window coordinates.
    painter.translate(0, canvas.yOffset());
    if (writingClipped) painter.setClipRect(writingClip);
    painter.setFont(fnTableTextFont());
    draw(painter);
    // The painter lets go of the image before the change is reported.
    painter.end();
    canvas.changed(writingClipped ? changed & writingClip : changed);
  }
}

void fnEraseOnTable(const QRect& windowRect) {
  // The background is not drawn through a clipped painter here, so the rectangle itself is cut.
  // With no overlap it is empty and no canvas is returned.
  const QRect erased = writingClipped ? windowRect & writingClip : windowRect;
  for (const TCanvas& canvas : fnWritingCanvases(erased)) fnDrawBackgroundRect(canvas, erased);
}

// Clips nest: an inner one can only narrow the outer, and each puts back what it found, so they
// must end in the reverse order of their creation.
TTableWritingClip::TTableWritingClip(const QRect& windowRect) : outer_(writingClip), outerSet_(writingClipped) {
  writingClip = outerSet_ ? windowRect & outer_ : windowRect;
  writingClipped = true;
}

TTableWritingClip::~TTableWritingClip() {
  writingClip = outer_;
  writingClipped = outerSet_;
}
