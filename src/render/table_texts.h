#pragma once
// What some games write on the table: a target total, row and column sums,
// plus signs between cards, an arrow, and the balloon of the pile
// information. Everything is drawn on the window and into the buffer, in the
// system's interface font, and every box is sized from the font so that its
// text never spills over.
#include <functional>
#include <vector>

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include "render/surfaces.h"

class QPainter;

QFont fnTableTextFont();

// Runs a drawing in window coordinates on the window and in the buffer.
void fnDrawOnTable(const std::function<void(QPainter&)>& draw, const QRect& changed);
// The table's background shows again in a window rectangle, on the window
// and in the buffer.
void fnEraseOnTable(const QRect& windowRect);

// The canvases the table's writing over a window rectangle goes on: the
// window and the buffer, or within a writing clip the buffer alone, and
// none when the rectangle lies outside the clip.
std::vector<TCanvas> fnWritingCanvases(const QRect& windowRect);
bool fnWritingClipped();

// While one lives, the table's writing goes into the buffer alone and only
// within a window rectangle: a part of the table drawn again gets the
// writing a whole drawing puts there, and the rest stays as it was.
class TTableWritingClip {
 public:
  explicit TTableWritingClip(const QRect& windowRect);
  ~TTableWritingClip();
  TTableWritingClip(const TTableWritingClip&) = delete;
  TTableWritingClip& operator=(const TTableWritingClip&) = delete;

 private:
  QRect outer_;
  bool outerSet_;
};

// A one-line text box: 16 pixels at 96 pixels per inch, 17 otherwise, taller
// when the font needs it.
int fnTextLineHeight();
int fnTextLineHeightFor(int dotsPerInch, const QFont& font);
// The smallest box of at least the given size that holds the text with a
// little room around it.
QSize fnTextBoxSize(const QString& text, int width, int height);

// White inside, a line along its bottom and right edge (window coordinates).
void fnDrawTextBox(int left, int top, int right, int bottom);
// A text box with its text centred in it.
void fnDrawTextInBox(const QRect& box, const QString& text);

// The information balloon: tool-tip colours, a black border and a checkered
// shadow three pixels wide to its right and below.
void fnDrawInfoBalloon(int left, int top, int right, int bottom);
// The balloon at a window point sized for its lines, which it shows.
QRect fnShowInfoBalloon(int left, int top, const QStringList& lines);

// "Select the 5 cards whose sum is: " and the total, centred above the first
// five foundations.
void fnDrawSumTarget(int total);
// The sums of a tableau of four rows of four piles, the plus signs between
// their cards and the bars between the rows.
void fnDrawRowSums();
// A small box with text in the gap right of a tableau pile (index from 0).
void fnDrawGapSign(const QString& text, int tableauIndex);
// "30" under each of the thirteen columns of four row piles whose ranks add up
// to 30; the other places show the table.
void fnDrawColumnSums();
// A white arrow pointing right from x1 to x2 at window row y.
void fnDrawRightArrow(int x1, int y, int x2);
// Every foundation card turned face down (one after another) or face up.
void fnTurnFoundationCards(bool faceDown);
