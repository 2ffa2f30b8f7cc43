#include "render/card_painter.h"

#include <QPainter>
#include <algorithm>

#include "core/card_codes.h"
#include "core/platform/rotate_bitmap.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "engine/game/tableau_places.h"
#include "layout/pile_geometry.h"
#include "render/card_images.h"

int LastRectX = 0;
int LastRectY = 0;

namespace {

constexpr QRgb kShadowBlack = 0xff000000u;

bool sidewaysTableau() {
  const int type = RuleParams[rpTableauFanType];
  return type == ftRight || type == ftRightFixed || type == ftLeft || RuleParams[rpMixedFanScheme] != 0;
}

// Shadow pixels inside the picture, by address: a shadow beside a long run is
// hundreds of them, drawn at every step of a drag.
class TShadowPixels {
 public:
  explicit TShadowPixels(QImage& image)
      : bits_(image.bits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height()) {}
  void put(int x, int y) const {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = kShadowBlack;
  }

 private:
  uchar* bits_;
  qsizetype stride_;
  int width_, height_;
};

// Writes the corners a card bitmap needs for its place, then copies it.
void putCard(QImage& bitmap, const QRect& windowRect, int rows, const TCanvas& canvas, bool topFromCanvas,
             bool depthLook) {
  const QRect onCanvas = canvas.toCanvas(windowRect);
  const QRect onBackground = windowRect.translated(0, fnScrollPosition());
  if (topFromCanvas) fnCopyTopCorners(canvas.image(), onCanvas, bitmap, CardRect);
  if (depthLook) fnCopyBottomCornersDepth(BackgroundBitmap, onBackground, bitmap, CardRect);
  else fnCopyBottomCorners(BackgroundBitmap, onBackground, bitmap, CardRect);
  fnBlit(bitmap, QRect(0, 0, windowRect.width(), rows), canvas.image(), onCanvas.topLeft());
  canvas.changed(windowRect);
}

}  // namespace

QRect fnCardRectAt(int x, int y) { return QRect(x, y, CardWidth, CardHeight); }

void fnRaiseLowestDrawn(int y) {
  const int bottom = y + CardHeight + fnScrollPosition();
  if (bottom > MainGame.m_LowestDrawnY) MainGame.m_LowestDrawnY = static_cast<int16_t>(std::min(bottom, 32767));
}

void fnDrawCardAt(int code, int x, int y, int kind, int pileIndex, const TCanvas& canvas, bool depthLook, int angle) {
  const int index = fnCardDeckIndex(code);
  if (index >= 0 && index < kCardPictures) {
    QImage& bitmap = CardBitmaps[static_cast<size_t>(index)];
    if (angle != 0) {
      fnDrawBitmapAt(bitmap, x, y, canvas, angle);
    } else {
      const QRect dest = fnCardRectAt(x, y);
      if (kind == pkTableau && sidewaysTableau()) {
        const int type = fnTableauFanTypeOf(pileIndex);
        const QRect onCanvas = canvas.toCanvas(dest);
        if (type == ftRight || type == ftRightFixed) fnCopyCornersFanRight(canvas.image(), onCanvas, bitmap, CardRect);
        else fnCopyCornersFanLeft(canvas.image(), onCanvas, bitmap, CardRect);
        fnBlit(bitmap, CardRect, canvas.image(), onCanvas.topLeft());
        canvas.changed(dest);
      } else {
        putCard(bitmap, dest, CardHeight, canvas, true, depthLook);
      }
    }
  }
  fnRaiseLowestDrawn(y);
}

void fnDrawCardBack(int x, int y, int height, const TCanvas& canvas, bool depthLook) {
  if (x <= kHiddenPosition || y <= kHiddenPosition) return;
  const QRect dest(x, y, CardWidth, height);
  putCard(CardBackBitmap, dest, height, canvas, true, depthLook);
  fnRaiseLowestDrawn(y);
}

void fnDrawBitmapAt(const QImage& bitmap, int x, int y, const TCanvas& canvas, int angle) {
  if (angle != 0) {
    QPainter painter(&canvas.image());
    fnDrawRotatedBitmap(bitmap, &painter, nullptr, angle, x, y + canvas.yOffset());
    canvas.changed(QRect(x, y, bitmap.width() * 2, bitmap.height() * 2));
    return;
  }
  if (x < kLowestShownPosition || y < kLowestShownPosition) return;
  const QRect dest = fnCardRectAt(x, y);
  const QPoint at = canvas.toCanvas(dest).topLeft();
  if (bitmap.hasAlphaChannel()) {
    // A see-through picture (a marker) lies on the bare table, not on what
    // was drawn there before.
    fnBlit(BackgroundBitmap, dest.translated(0, fnScrollPosition()), canvas.image(), at);
    QPainter painter(&canvas.image());
    painter.drawImage(at, bitmap, QRect(0, 0, CardWidth, CardHeight));
  } else {
    fnBlit(bitmap, QRect(0, 0, CardWidth, CardHeight), canvas.image(), at);
  }
  canvas.changed(dest);
}

void fnCopyCornersFanRight(const QImage& source, const QRect& sourceRect, QImage& dest, const QRect& destRect) {
  fnCopyCorners(source, sourceRect, dest, destRect, TCornerPart::LeftHalf);
  const int tableY = &source == &TableBuffer ? sourceRect.top() : sourceRect.top() + fnScrollPosition();
  fnCopyCorners(TableBuffer, QRect(sourceRect.left(), tableY, sourceRect.width(), sourceRect.height()), dest, destRect,
                TCornerPart::RightHalf);
}

void fnCopyCornersFanLeft(const QImage& source, const QRect& sourceRect, QImage& dest, const QRect& destRect) {
  fnCopyCorners(source, sourceRect, dest, destRect, TCornerPart::RightHalf);
  const int tableY = &source == &TableBuffer ? sourceRect.top() : sourceRect.top() + fnScrollPosition();
  fnCopyCorners(TableBuffer, QRect(sourceRect.left(), tableY, sourceRect.width(), sourceRect.height()), dest, destRect,
                TCornerPart::LeftHalf);
}

void fnRestoreCanvasCardCorners(const TCanvas& canvas, const QRect& windowRect) {
  fnCopyCardCorners(BackgroundBitmap, windowRect.translated(0, fnScrollPosition()), canvas.image(),
                    canvas.toCanvas(windowRect));
  canvas.changed(windowRect);
}

void fnRestoreCardCorners(const QRect& windowRect) {
  fnRestoreCanvasCardCorners(TCanvas::window(), windowRect);
  fnRestoreCanvasCardCorners(TCanvas::buffer(), windowRect);
}

void fnRestoreTableauCardCorners(int pileIndex) {
  if (pileIndex < 0 || pileIndex >= kMaxTableauPiles) return;
  const std::string name = "Fila" + std::to_string(pileIndex + 1);
  const QRect rect = fnCardRectAt(fnCardLeftInPile(name, pileIndex, 0, false), fnTableauPileY(pileIndex));
  const QRect onBackground = rect.translated(0, fnScrollPosition());
  const TPileString& pile = TableauPiles[static_cast<size_t>(pileIndex)];
  const int type = fnTableauFanTypeOf(pileIndex);
  TCornerPart part = TCornerPart::All;
  if (pile.size() != kCodeWidth) {
    if (type == ftRight || type == ftLeft) return;
    part = TCornerPart::Top;
  }
  for (const TCanvas& canvas : {TCanvas::window(), TCanvas::buffer()}) {
    fnCopyCorners(BackgroundBitmap, onBackground, canvas.image(), canvas.toCanvas(rect), part);
    canvas.changed(rect);
  }
}

void fnRestoreLastRect() {
  if (LastRectX == 0 && LastRectY == 0) return;
  fnRepaintRect(fnCardRectAt(LastRectX, LastRectY));
  LastRectX = 0;
  LastRectY = 0;
}

void fnDrawDragShadow(const TCanvas& canvas, const QRect& rect) {
  // QRect's right() is the last pixel inside; the painter's Right is one beyond.
  const int right = rect.left() + rect.width();
  const int bottom = rect.top() + rect.height();
  const int offset = canvas.yOffset();
  fnBlitKeyed(ShadowRightBitmap, ShadowRightBitmap.rect(), canvas.image(),
              {right, rect.top() + ShadowSize - 2 + offset}, kShadowKey);
  fnBlitKeyed(ShadowBottomBitmap, ShadowBottomBitmap.rect(), canvas.image(),
              {rect.left() + ShadowSize - 1, bottom + offset}, kShadowKey);
  if (rect.width() >= kWideCardWidth) {
    const TShadowPixels pixels(canvas.image());
    pixels.put(right - 1, bottom - 2 + offset);
    pixels.put(right - 2, bottom - 1 + offset);
  }
  canvas.changed(QRect(rect.left(), rect.top(), rect.width() + ShadowSize + 2, rect.height() + ShadowSize + 2));
}

void fnDrawDitheredShadow(const TCanvas& canvas, const QRect& rect) {
  const int left = rect.left(), top = rect.top();
  const int right = rect.left() + rect.width(), bottom = rect.top() + rect.height();
  const int offset = canvas.yOffset();
  const TShadowPixels pixels(canvas.image());
  for (int i = 0; i <= 6; ++i) {
    const int start = i == 6 ? top + 9 : (i % 2 == 0 ? top + 7 : top + 8);
    for (int y = start; y <= bottom; y += 2) pixels.put(right + i, y + offset);
  }
  for (int i = 0; i <= 6; ++i) {
    const int start = i == 6 ? left + 10 : (i % 2 == 0 ? left + 8 : left + 9);
    const int end = i <= 4 ? right + 6 : right + 4;
    for (int x = start; x <= end; x += 2) pixels.put(x, bottom + i + offset);
  }
  pixels.put(right - 1, bottom - 2 + offset);
  pixels.put(right - 2, bottom - 1 + offset);
  canvas.changed(QRect(left, top, rect.width() + 8, rect.height() + 8));
}

void fnEraseDragShadow() {
  const int left = DragRect.left, top = DragRect.top, right = DragRect.right, bottom = DragRect.bottom;
  fnRepaintRect(QRect(QPoint(left + ShadowSize - 1, bottom), QPoint(right + ShadowSize - 1, bottom + ShadowSize - 1)));
  fnRepaintRect(QRect(QPoint(right, top + ShadowSize - 2), QPoint(right + ShadowSize - 1, bottom + ShadowSize - 1)));
  // The two shadow pixels in the rounded corner of a wide card.
  if (right - left >= kWideCardWidth) {
    fnRepaintRect(QRect(right - 1, bottom - 2, 1, 1));
    fnRepaintRect(QRect(right - 2, bottom - 1, 1, 1));
  }
}
