#include "render/surfaces.h"

#include <algorithm>
#include <cstring>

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

void growTo(QImage& image, int width, int height) {
  if (!image.isNull() && image.width() >= width && image.height() >= height) return;
  noteAllUnshown();
  QImage grown(std::max(width, image.width()), std::max(height, image.height()), QImage::Format_RGB32);
  grown.fill(Qt::black);
  if (!image.isNull()) fnBlit(image, image.rect(), grown, {0, 0});
  image = grown;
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

void fnSizeSurfaces(int windowWidth, int windowHeight) {
  if (FormImage.size() != QSize(windowWidth, windowHeight)) {
    FormImage = QImage(windowWidth, windowHeight, QImage::Format_RGB32);
    FormImage.fill(Qt::black);
    noteAllUnshown();
  }
  growTo(TableBuffer, windowWidth, windowHeight);
  growTo(BackgroundBitmap, windowWidth, windowHeight);
}

void fnResetSurfaces(int windowWidth, int windowHeight) {
  TableBuffer = QImage();
  BackgroundBitmap = QImage();
  fnSizeSurfaces(windowWidth, windowHeight);
}

void fnGrowSurfacesTo(int height) {
  growTo(TableBuffer, TableBuffer.width(), height);
  growTo(BackgroundBitmap, BackgroundBitmap.width(), height);
}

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
