#include "render/surfaces.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/board/main_game.h"
#include "render/window_hook_state.h"

QImage TableBuffer;
QImage BackgroundBitmap;
QImage FormImage;

namespace {
TWindowHooks windowHooks;

// Where the window picture may differ from the buffer's visible part, in
// window coordinates, and the scroll position both last agreed at. A pile
// redraw copies only this, not the whole buffer.
QRect unshownRect;
int shownScroll = 0;

void noteUnshown(const QRect& windowRect) { unshownRect |= windowRect; }

void noteAllUnshown() { unshownRect = QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21); }

// Every write into the buffer or the window passes here or through a canvas.
void noteBlit(const QImage& source, const QRect& sourceRect, const QImage& target, const QPoint& targetTopLeft) {
  const QRect written(targetTopLeft, sourceRect.size());
  if (&target == &TableBuffer) {
    noteUnshown(written.translated(0, -fnScrollPosition()));
  } else if (&target == &FormImage) {
    const bool showsBuffer = &source == &TableBuffer && sourceRect.x() == targetTopLeft.x() &&
                             sourceRect.y() - fnScrollPosition() == targetTopLeft.y();
    if (!showsBuffer) noteUnshown(written);
  }
}

// Pixels with room to spare for one picture. The picture is a view of the
// size in use on them, so a window that shrinks, or grows back within the
// room, takes no new memory and no painting.
struct TRoom {
  std::shared_ptr<uchar[]> pixels;
  QSize size;
  qsizetype bytesPerLine = 0;
};

TRoom tableRoom, backgroundRoom, formRoom;
// The height the table grew to below the window since the buffer was new.
int grownRows = 0;

// The part of the background that still holds what its painter noted, and
// the background's key then: any other write changes the key.
QRect backgroundKept;
qint64 backgroundKey = 0;

void releasePixels(void* pixels) { delete static_cast<std::shared_ptr<uchar[]>*>(pixels); }

TRoom roomFor(const QSize& size) {
  const qsizetype bytesPerLine = qsizetype(size.width()) * qsizetype(sizeof(QRgb));
  return {std::shared_ptr<uchar[]>(new uchar[static_cast<size_t>(bytesPerLine * size.height())]), size, bytesPerLine};
}

// Every view holds the pixels: a copy of the picture outlives a larger room.
QImage viewOf(const TRoom& room, const QSize& size) {
  return QImage(room.pixels.get(), size.width(), size.height(), room.bytesPerLine, QImage::Format_RGB32, releasePixels,
                new std::shared_ptr<uchar[]>(room.pixels));
}

// A caller may have put a picture of its own in place of the view.
bool onRoom(const QImage& image, const TRoom& room) {
  return room.pixels && image.constBits() == room.pixels.get() && image.bytesPerLine() == room.bytesPerLine;
}

void fillBlack(QImage& image, const QRect& rect) {
  const QRect r = rect & image.rect();
  if (r.isEmpty()) return;
  uchar* first = image.bits() + r.y() * image.bytesPerLine() + r.x() * sizeof(QRgb);
  for (int row = 0; row < r.height(); ++row)
    std::fill_n(reinterpret_cast<QRgb*>(first + row * image.bytesPerLine()), r.width(), 0xff000000u);
}

// Returns the part of the picture that holds what it held before.
QRect resizeOnRoom(QImage& image, TRoom& room, const QSize& size, TUncovered uncovered, bool keeps) {
  noteAllUnshown();
  const QImage before = image;
  if (size.isEmpty()) {
    image = QImage();
    return {};
  }
  if (!room.pixels || size.width() > room.size.width() || size.height() > room.size.height())
    room = roomFor(size.expandedTo(room.size));
  image = viewOf(room, size);
  // On the same room the pixels lie in place already.
  const bool inPlace = onRoom(before, room);
  if (uncovered == TUncovered::Redrawn) return inPlace ? before.rect() & image.rect() : QRect();
  QRect kept;
  if (keeps && !before.isNull()) {
    kept = before.rect() & image.rect();
    if (!inPlace) fnBlit(before, kept, image, kept.topLeft());
  }
  fillBlack(image, QRect(kept.right() + 1, 0, size.width(), kept.bottom() + 1));
  fillBlack(image, QRect(0, kept.bottom() + 1, size.width(), size.height()));
  return kept;
}

// The picture at that size, on new pixels only when it outgrows its room.
// What it showed stays where it was if it keeps, the rest turns black; a
// caller that redraws it all has neither done.
void resizePicture(QImage& image, TRoom& room, const QSize& size, TUncovered uncovered, bool keeps) {
  if (image.size() == size) return;
  const bool wasNoted = &image == &BackgroundBitmap && image.cacheKey() == backgroundKey;
  const QRect kept = resizeOnRoom(image, room, size, uncovered, keeps);
  if (&image != &BackgroundBitmap) return;
  backgroundKept = wasNoted ? backgroundKept & kept : QRect();
  backgroundKey = image.cacheKey();
}

// A picture put in place of the buffer is as tall as its table.
void adoptPlacedBuffer() {
  if (!onRoom(TableBuffer, tableRoom)) grownRows = TableBuffer.height();
}

// The buffer and the background at the window's width, as tall as the window
// or the table.
void sizeTable(int width, int windowHeight, TUncovered uncovered) {
  const QSize size(width, std::max(windowHeight, grownRows));
  resizePicture(TableBuffer, tableRoom, size, uncovered, true);
  resizePicture(BackgroundBitmap, backgroundRoom, size, uncovered, true);
}

// The part of sourceRect that both pictures hold, with the target point moved along.
bool clip(const QImage& source, QRect& sourceRect, const QImage& target, QPoint& targetTopLeft) {
  QRect s = sourceRect.intersected(source.rect());
  QPoint t = targetTopLeft + (s.topLeft() - sourceRect.topLeft());
  const QRect targetRect = QRect(t, s.size()).intersected(target.rect());
  s = QRect(s.topLeft() + (targetRect.topLeft() - t), targetRect.size());
  sourceRect = s;
  targetTopLeft = targetRect.topLeft();
  return !s.isEmpty();
}
}  // namespace

TCanvas TCanvas::window() { return TCanvas(&FormImage, false); }
TCanvas TCanvas::buffer() { return TCanvas(&TableBuffer, true); }

int TCanvas::yOffset() const { return isBuffer_ ? fnScrollPosition() : 0; }

void TCanvas::changed(const QRect& windowRect) const {
  noteUnshown(windowRect);
  if (!isBuffer_ && windowHooks.invalidate) windowHooks.invalidate(windowRect);
}

int fnScrollPosition() { return MainGame.m_ScrollOffset; }

void fnSizeSurfaces(int windowWidth, int windowHeight, TUncovered uncovered) {
  resizePicture(FormImage, formRoom, QSize(windowWidth, windowHeight), uncovered, false);
  adoptPlacedBuffer();
  sizeTable(windowWidth, windowHeight, uncovered);
}

void fnResetSurfaces(int windowWidth, int windowHeight) {
  resizePicture(FormImage, formRoom, QSize(windowWidth, windowHeight), TUncovered::Black, false);
  grownRows = 0;
  noteAllUnshown();
  backgroundKept = QRect();
  for (auto [image, room] : {std::pair{&TableBuffer, &tableRoom}, std::pair{&BackgroundBitmap, &backgroundRoom}}) {
    if (!onRoom(*image, *room)) *image = QImage();
    resizePicture(*image, *room, QSize(windowWidth, windowHeight), TUncovered::Redrawn, false);
  }
}

void fnGrowSurfacesTo(int height, TUncovered uncovered) {
  adoptPlacedBuffer();
  grownRows = std::max(grownRows, height);
  sizeTable(TableBuffer.width(), TableBuffer.height(), uncovered);
}

void fnFitSurfacesToWindow(TUncovered uncovered) {
  grownRows = 0;
  sizeTable(FormImage.width(), FormImage.height(), uncovered);
}

void fnNoteBackgroundPainted(const QRect& painted) {
  backgroundKept = painted & BackgroundBitmap.rect();
  backgroundKey = BackgroundBitmap.cacheKey();
}

QRect fnBackgroundKept() { return BackgroundBitmap.cacheKey() == backgroundKey ? backgroundKept : QRect(); }

void fnSetWindowHooks(TWindowHooks hooks) { windowHooks = std::move(hooks); }

const TWindowHooks& fnWindowHooks() { return windowHooks; }

void fnUpdateWindow() {
  if (windowHooks.update) windowHooks.update();
}

void fnCopyBufferToForm() {
  fnBlit(TableBuffer, QRect(0, fnScrollPosition(), FormImage.width(), FormImage.height()), FormImage, {0, 0});
  if (windowHooks.invalidate) windowHooks.invalidate(FormImage.rect());
  unshownRect = QRect();
  shownScroll = fnScrollPosition();
}

QRect fnUnshownRect() { return unshownRect; }

void fnShowBufferChanges() {
  if (shownScroll != fnScrollPosition() || TableBuffer.isNull()) {
    fnCopyBufferToForm();
  } else {
    const QRect rect = unshownRect & FormImage.rect();
    unshownRect = QRect();
    if (!rect.isEmpty()) {
      fnBlit(TableBuffer, rect.translated(0, fnScrollPosition()), FormImage, rect.topLeft());
      if (windowHooks.invalidate) windowHooks.invalidate(rect);
    }
  }
  // What was marked before is painted now as well, as after a whole copy.
  fnUpdateWindow();
}

void fnCopyBufferToForm2() { fnCopyBufferToForm(); }

void fnRepaintRect(const QRect& windowRect) {
  fnBlit(TableBuffer, windowRect.translated(0, fnScrollPosition()), FormImage, windowRect.topLeft());
  if (windowHooks.invalidate) windowHooks.invalidate(windowRect);
  fnUpdateWindow();
}

void fnBlit(const QImage& source, const QRect& sourceRect, QImage& target, const QPoint& targetTopLeft) {
  QRect s = sourceRect;
  QPoint t = targetTopLeft;
  if (!clip(source, s, target, t)) return;
  noteBlit(source, s, target, t);
  const size_t rowBytes = static_cast<size_t>(s.width()) * sizeof(QRgb);
  // Copying a picture onto itself downwards must not read rows it already wrote.
  const bool backwards = &source == &target && t.y() > s.y();
  // The rows by address: asking the picture for each row checks its sharing each time.
  uchar* to = target.bits() + t.y() * target.bytesPerLine() + t.x() * sizeof(QRgb);
  const uchar* from = source.constBits() + s.y() * source.bytesPerLine() + s.x() * sizeof(QRgb);
  for (int r = 0; r < s.height(); ++r) {
    const int row = backwards ? s.height() - 1 - r : r;
    std::memmove(to + row * target.bytesPerLine(), from + row * source.bytesPerLine(), rowBytes);
  }
}

void fnBlitKeyed(const QImage& source, const QRect& sourceRect, QImage& target, const QPoint& targetTopLeft,
                 QRgb keyColor) {
  QRect s = sourceRect;
  QPoint t = targetTopLeft;
  if (!clip(source, s, target, t)) return;
  noteBlit(source, s, target, t);
  const QRgb key = keyColor | 0xff000000u;
  uchar* to = target.bits() + t.y() * target.bytesPerLine() + t.x() * sizeof(QRgb);
  const uchar* from = source.constBits() + s.y() * source.bytesPerLine() + s.x() * sizeof(QRgb);
  for (int row = 0; row < s.height(); ++row) {
    const auto* in = reinterpret_cast<const QRgb*>(from + row * source.bytesPerLine());
    auto* out = reinterpret_cast<QRgb*>(to + row * target.bytesPerLine());
    for (int col = 0; col < s.width(); ++col)
      if ((in[col] | 0xff000000u) != key) out[col] = in[col];
  }
}
