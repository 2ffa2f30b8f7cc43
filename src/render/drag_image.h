#pragma once
// The picture of the held card or run moved over the window without drawing
// the table again: what it uncovers comes from TableBuffer, which never holds
// the picture until it is laid down. The drag state (DragRect, the grab
// offsets, DragImageHeight) is the engine's, see card_metrics.h.
#include <QRect>

// The used part of DragBitmap: (0, 0, CardWidth, DragImageHeight).
extern QRect DragSrcRect;

// Whether held cards cast a shadow now (a flight switches it off).
bool fnCardsShadowed();

// DragRect := the rectangle; DragSrcRect follows DragImageHeight.
void fnSetDragRects(int left, int top, int right, int bottom);
// The held card, or the run from it to its pile's top, into DragBitmap.
void fnDrawDragImage();
// The picture with its top-left at window (x, y). drop lays it into the
// buffer as well; fixCorners gives its rounded corners the table under the
// new place; angle draws it turned. False when the point was the last one.
bool fnMoveDragImage(int x, int y, bool drop, bool fixCorners, int angle);
// The held picture drawn again where it is, after the window was given the
// buffer's picture whole.
void fnShowDragImageAgain();
// The held picture jumps up and left by the shadow, the pointer keeping its
// place on the card.
void fnLiftDragImage();
