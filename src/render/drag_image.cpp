#include "render/drag_image.h"

#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_runs.h"
#include "layout/pile_geometry.h"
#include "render/card_images.h"
#include "render/card_painter.h"
#include "render/corners.h"
#include "render/surfaces.h"

QRect DragSrcRect;

namespace {

// A rectangle given by its edges, right and bottom exclusive.
QRect edges(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

void restoreFromBuffer(const QRect& windowRect) {
  if (windowRect.isEmpty()) return;
  fnBlit(TableBuffer, windowRect.translated(0, fnScrollPosition()), FormImage, windowRect.topLeft());
  TCanvas::window().changed(windowRect);
}

// Room for the tallest run without growing while the picture moves.
void ensureDragBitmap(int height) {
  const int rows = std::max({height, CardHeight, FormImage.height()});
  if (DragBitmap.width() == CardWidth && DragBitmap.height() >= rows && DragBitmap.format() == QImage::Format_RGB32)
    return;
  DragBitmap = QImage(CardWidth, rows, QImage::Format_RGB32);
  DragBitmap.fill(Qt::white);
}

const QImage* faceOf(int card) {
  const int index = fnCardDeckIndex(card);
  if (index < 0 || index >= kCardPictures) return nullptr;
  return &CardBitmaps[static_cast<size_t>(index)];
}

// The held card and the cards above it, each at its own offset in the fan.
void drawRun(int card) {
  const std::vector<std::string> run = fnGetCardsFromCard(card);
  const std::string name = fnPileNameOfLocation(fnLocateCard(card));
  const TPilePlace place = fnPilePlaceOfName(name);
  const int count = static_cast<int>(run.size());
  const int top = fnCardTopInPile(name, place.index, count - 1, false);
  for (int i = 0; i < count; ++i) {
    const int y = place.kind == pkNone ? i * MainGame.m_VertStepFaceUp
                                       : fnCardTopInPile(name, place.index, count - 1 - i, false) - top;
    QImage* face = const_cast<QImage*>(faceOf(std::stoi(run[static_cast<size_t>(i)])));
    if (!face) continue;
    const QRect at(0, y, CardWidth, CardHeight);
    fnCopyTopCorners(DragBitmap, at, *face, CardRect);
    fnBlit(*face, CardRect, DragBitmap, at.topLeft());
  }
}

}  // namespace

bool fnCardsShadowed() { return fnReadCfgField(m_CardsShadowed) != "N" && ShadowSize > 0; }

void fnSetDragRects(int left, int top, int right, int bottom) {
  DragRect = {left, top, right, bottom};
  DragSrcRect = QRect(0, 0, CardWidth, DragImageHeight);
}

void fnDrawDragImage() {
  ensureDragBitmap(DragImageHeight);
  const int card = MainGame.m_HeldCard;
  if (DragRect.bottom - DragRect.top == CardHeight) {
    const QImage* face = card < 0 ? &CardBackBitmap : faceOf(card);
    if (face) fnBlit(*face, CardRect, DragBitmap, {0, 0});
    return;
  }
  drawRun(card);
}

bool fnMoveDragImage(int x, int y, bool drop, bool fixCorners, int angle) {
  const int w = CardWidth, h = DragImageHeight;
  const QRect now(x, y, w, h);
  bool moved = false;
  if (x != MainGame.m_LastDragX || y != MainGame.m_LastDragY) {
    const int l = DragRect.left, t = DragRect.top, r = DragRect.right, b = DragRect.bottom;
    QRect first, second;
    if (x >= l && y >= t) {
      first = edges(l, t, r + 1, y);
      second = edges(l, t, x, b);
    } else if (x <= l && y >= t) {
      first = edges(l, t, r + 1, y);
      second = edges(x + w, t, r + 2, b);
    } else if (x <= l && y <= t) {
      first = edges(l, y + h, r + 1, b);
      second = edges(x + w, t, r + 2, b);
    } else {
      first = edges(l, y + h, r + 1, b);
      second = edges(l, t, x, b);
    }
    // One pixel more each way, as the strips are copied.
    if (!first.isEmpty()) first.adjust(0, 0, 1, 1);
    if (!second.isEmpty()) second.adjust(0, 0, 1, 1);
    restoreFromBuffer(first);
    restoreFromBuffer(second);
    const bool shadowed = fnCardsShadowed();
    if (shadowed) {
      restoreFromBuffer(edges(l + ShadowSize - 1, b, r + ShadowSize, b + ShadowSize));
      restoreFromBuffer(edges(r, t + ShadowSize - 2, r + ShadowSize, b + ShadowSize));
    }
    const QRect onTable = now.translated(0, fnScrollPosition());
    if (fixCorners) fnCopyCardCorners(TableBuffer, onTable, DragBitmap, QRect(0, 0, w, h));
    fnBlit(DragBitmap, QRect(0, 0, w, h), FormImage, now.topLeft());
    TCanvas::window().changed(now);
    DragRect = {x, y, x + w, y + h};
    if (drop && angle == 0) {
      fnBlit(DragBitmap, QRect(0, 0, w, h), TableBuffer, onTable.topLeft());
      for (const QRect& rect : {first, second, now})
        if (!rect.isEmpty()) fnRepaintRect(rect);
    } else if (!drop && shadowed) {
      if (h > CardHeight) fnDrawDitheredShadow(TCanvas::window(), now);
      else fnDrawDragShadow(TCanvas::window(), now);
    }
    MainGame.m_LastDragX = static_cast<int16_t>(x);
    MainGame.m_LastDragY = static_cast<int16_t>(y);
    moved = true;
  }
  if (angle != 0) {
    fnRepaintRect(now);
    const QImage image = DragBitmap.copy(0, 0, w, h);
    fnDrawBitmapAt(image, x, y, TCanvas::window(), angle);
    if (drop) fnDrawBitmapAt(image, x, y, TCanvas::buffer(), angle);
    fnUpdateWindow();
  }
  return moved;
}

void fnShowDragImageAgain() {
  MainGame.m_LastDragX = -1;
  fnMoveDragImage(DragRect.left, DragRect.top, false, true, 0);
}

void fnLiftDragImage() {
  fnMoveDragImage(DragRect.left - ShadowSize + 2, DragRect.top - ShadowSize + 2, false, true, 0);
  GrabOffsetX += ShadowSize - 2;
  GrabOffsetY += ShadowSize - 2;
}
