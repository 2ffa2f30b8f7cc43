#pragma once
// The pictures the table is drawn on. TableBuffer holds the whole scrollable
// table in table coordinates; BackgroundBitmap the bare background, also in
// table coordinates; FormImage is what the window shows, in window
// coordinates. Every painter draws on one canvas its caller names and takes
// window coordinates: on the buffer it adds the scroll position itself.
#include <QImage>
#include <QRect>
#include <functional>

extern QImage TableBuffer;
extern QImage BackgroundBitmap;
extern QImage FormImage;

class TCanvas {
 public:
  static TCanvas window();
  static TCanvas buffer();
  QImage& image() const { return *image_; }
  bool isBuffer() const { return isBuffer_; }
  // Rows to add to a window y to address this canvas.
  int yOffset() const;
  QRect toCanvas(const QRect& windowRect) const { return windowRect.translated(0, yOffset()); }
  // Tells the window that a part of it changed. Every painting that does not
  // go through fnBlit must say so, also on the buffer: a pile redraw shows
  // only what was said to have changed.
  void changed(const QRect& windowRect) const;

 private:
  TCanvas(QImage* image, bool isBuffer) : image_(image), isBuffer_(isBuffer) {}
  QImage* image_;
  bool isBuffer_;
};

// The table's scroll position (rows of the table above the window).
int fnScrollPosition();

// What a new size leaves where the pictures show more than before (on the
// window picture, everywhere): black, or anything for a caller that draws the
// whole table over it before it shows.
enum class TUncovered { Black, Redrawn };

// Sizes the three pictures: the window picture to the window, the buffer and
// the background to the window's width and its height, or the height the
// table grew to if taller. Each lies on pixels with room to spare: a size
// within the room takes no new memory, and what lies beyond it never shows.
void fnSizeSurfaces(int windowWidth, int windowHeight, TUncovered uncovered = TUncovered::Black);
// The buffer and the background of the window's size, the table's growth
// forgotten; the window picture takes that size. Nothing is painted: the
// caller paints the background whole before they show (a game's start does).
void fnResetSurfaces(int windowWidth, int windowHeight);
// The buffer and the background grow at their bottom to at least that height
// (a taller table).
void fnGrowSurfacesTo(int height, TUncovered uncovered = TUncovered::Black);
// The buffer and the background as tall as the window again: the table no
// longer needs more.
void fnFitSurfacesToWindow(TUncovered uncovered);

// The background's painter notes what it painted; the background then keeps
// it through resizes within its room (where the resize leaves it) until
// anything else writes to it.
void fnNoteBackgroundPainted(const QRect& painted);
QRect fnBackgroundKept();

// What the window does when its picture changes: mark a rectangle for
// painting, and paint what is marked at once. The table window installs
// both; without a window they do nothing.
struct TWindowHooks {
  std::function<void(const QRect&)> invalidate;
  std::function<void()> update;
};
void fnSetWindowHooks(TWindowHooks hooks);
// Paints the changed parts of the window now (the window's Update).
void fnUpdateWindow();

// Copies the buffer's visible part into the window picture.
void fnCopyBufferToForm();
// The same for only what was painted on either picture since, and painted
// at once: a redraw of one pile copies that pile, not the whole table.
void fnShowBufferChanges();
// The part of the window the buffer changed since it was last shown.
QRect fnUnshownRect();
void fnCopyBufferToForm2();
// Copies a window rectangle from the buffer (at table y) to the window and
// paints it at once.
void fnRepaintRect(const QRect& windowRect);

// Opaque block copy between pictures, clipped to both.
void fnBlit(const QImage& source, const QRect& sourceRect, QImage& target, const QPoint& targetTopLeft);
// The same, leaving the target where the source has keyColor.
void fnBlitKeyed(const QImage& source, const QRect& sourceRect, QImage& target, const QPoint& targetTopLeft,
                 QRgb keyColor);
