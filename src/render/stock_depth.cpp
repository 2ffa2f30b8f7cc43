#include "render/stock_depth.h"

#include <QRegion>
#include <algorithm>

#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"
#include "engine/game/tableau_places.h"
#include "core/platform/rotate_bitmap.h"
#include "render/card_images.h"
#include "render/card_painter.h"
#include "render/pile_marks.h"
#include "render/table_drawing.h"

namespace {

// Where the other stock slots and the foundations stand now, each from its
// top card to the end of its edges.
QRegion otherStacks(int group, int index) {
  QRegion stacks;
  const auto add = [&stacks](int x, int y, int baseX, int baseY) {
    if (fnIsShownPosition(x) && fnIsShownPosition(baseX))
      stacks += QRect(QPoint(x, y), QPoint(baseX + CardWidth - 1, baseY + CardHeight - 1));
  };
  for (int slot = 0; slot < kStockGroupSize; ++slot)
    if (group != kDepthGroupStock || slot != index)
      add(MainGame.GetStockX(slot), MainGame.GetStockY(slot), MainGame.m_BasePos[kBaseStockX + slot],
          MainGame.m_BasePos[kBaseStockY + slot]);
  for (int f = 0; f < kMaxFoundations; ++f)
    if (group != kDepthGroupFoundation || f != index)
      add(MainGame.GetFoundationX(f), MainGame.GetFoundationY(f), MainGame.m_BasePos[kBaseFoundationX + f],
          MainGame.m_BasePos[kBaseFoundationY + f]);
  return stacks;
}

void drawEdges(QImage& image, int yOffset, int group, int index, int bx, int by, int depth, int maxDepth) {
  fnBlitKeyed(DepthEdgeBottomBitmap, QRect(0, 15 - depth, CardWidth + 11, depth + 1), image,
              {bx - 13, by + CardHeight - 1 - depth + yOffset}, kDepthEdgeKey);
  fnBlitKeyed(DepthEdgeRightBitmap, QRect(15 - depth, 0, depth + 1, CardHeight + 13), image,
              {bx + CardWidth - 1 - depth, by - 13 + yOffset}, kDepthEdgeKey);
  // The table comes back where a deeper stack stood, but not over a
  // neighbour that stands closer than the deepest stack would.
  const QRegion bare = QRegion(QRect(bx - maxDepth, by - maxDepth, CardWidth + maxDepth + 1, maxDepth - depth + 1)) +
                       QRect(bx - maxDepth, by - maxDepth + 1, maxDepth - depth + 1, CardHeight + maxDepth) -
                       otherStacks(group, index);
  const int scroll = fnScrollPosition();
  for (const QRect& part : bare)
    fnBlit(BackgroundBitmap, part.translated(0, scroll), image, part.topLeft() + QPoint(0, yOffset));
}

// The deal's source pile needs its corners put back before cards fly from it.
bool restoresSource(int sourceKind) { return sourceKind > 1 || (sourceKind == 1 && StockPiles[kStockSlot].empty()); }

QRect baseRect(int xEntry, int yEntry) { return fnCardRectAt(MainGame.m_BasePos[xEntry], MainGame.m_BasePos[yEntry]); }

void drawSlot(const TCanvas& canvas, int slot, bool faceDownRule, int faceKind, int emptyKind, bool animate) {
  if (!fnIsShownPosition(MainGame.GetStockX(slot))) return;
  const TPileString& pile = StockPiles[static_cast<size_t>(slot)];
  fnApplyStockDepth(canvas, kDepthGroupStock, slot, static_cast<int>(pile.size()), true, false);
  const int x = MainGame.GetStockX(slot), y = MainGame.GetStockY(slot);
  if (pile.empty()) {
    fnDrawEmptyPile(emptyKind, x, y, -1, canvas, slot == kStockSlot ? 0 : MainGame.GetStockAngle(slot));
    return;
  }
  if (faceDownRule || (slot == kStockSlot && animate)) fnDrawCardBack(x, y, CardHeight, canvas, true);
  else fnDrawCardAt(fnPileTopCode(pile), x, y, faceKind, -1, canvas, true, MainGame.GetStockAngle(slot));
  if (pile.size() == kCodeWidth) fnRestoreCanvasCardCorners(canvas, baseRect(kBaseStockX + slot, kBaseStockY + slot));
}

}  // namespace

int fnStackDepth(int group, int pileLength) {
  return fnStackDepthOfCards(pileLength / kCodeWidth, group == kDepthGroupStock ? kStockMaxDepth : kFoundationMaxDepth);
}

void fnApplyStockDepth(const TCanvas& canvas, int group, int index, int pileLength, bool force, bool alsoBuffer) {
  const bool foundation = group == kDepthGroupFoundation;
  if (index < 0 || index >= (foundation ? kMaxFoundations : kStockGroupSize)) return;
  if (foundation && MainGame.GetFoundationAngle(index) != 0) return;
  const int maxDepth = foundation ? kFoundationMaxDepth : kStockMaxDepth;
  const int depth = fnStackDepth(group, pileLength);
  const int bx = MainGame.m_BasePos[(foundation ? kBaseFoundationX : kBaseStockX) + index];
  const int by = MainGame.m_BasePos[(foundation ? kBaseFoundationY : kBaseStockY) + index];
  if (!fnIsShownPosition(bx)) return;
  const int x = bx - depth, y = by - depth;
  const int currentX = foundation ? MainGame.GetFoundationX(index) : MainGame.GetStockX(index);
  const int currentY = foundation ? MainGame.GetFoundationY(index) : MainGame.GetStockY(index);
  if (!force && currentX == x && currentY == y) return;
  const auto tableY = static_cast<int16_t>(y + fnScrollPosition());
  if (foundation) {
    MainGame.SetFoundationX(index, static_cast<int16_t>(x));
    MainGame.SetFoundationY(index, tableY);
  } else {
    MainGame.SetStockX(index, static_cast<int16_t>(x));
    MainGame.SetStockY(index, tableY);
  }
  drawEdges(canvas.image(), canvas.yOffset(), group, index, bx, by, depth, maxDepth);
  canvas.changed(QRect(bx - 13, by - 13, CardWidth + 26, CardHeight + 26));
  if (alsoBuffer && !canvas.isBuffer())
    drawEdges(TableBuffer, fnScrollPosition(), group, index, bx, by, depth, maxDepth);
}

void fnDrawStockSlot(const TCanvas& canvas, int slot, bool animate) {
  struct TSlotLook {
    int backRule, faceKind, emptyKind;
  };
  static constexpr TSlotLook kLooks[kStockGroupSize] = {{rpStockFaceDown, pkStock, emkStock},
                                                        {rpWasteNoAutoPlay, pkWaste, emkWaste},
                                                        {rpStockDrawing, pkDiscard, emkDiscard}};
  if (slot < 0 || slot >= kStockGroupSize) return;
  const TSlotLook& look = kLooks[slot];
  drawSlot(canvas, slot, fnRuleParam(look.backRule) != 0, look.faceKind, look.emptyKind, animate);
}

void fnDrawFoundation(const TCanvas& canvas, int i, bool animate, int sourceX, int sourceY, int sourceKind) {
  if (!fnIsShownPosition(MainGame.GetFoundationX(i))) return;
  const int fanType = fnRuleParam(rpFoundationFanType);
  const TPileString& pile = FoundationPiles[static_cast<size_t>(i)];
  bool depthLook = false;
  if (fanType != 2 && fanType != 7) {
    fnApplyStockDepth(canvas, kDepthGroupFoundation, i, static_cast<int>(pile.size()), true, false);
    depthLook = true;
  }
  const int angle = MainGame.GetFoundationAngle(i);
  if (angle != 0) {
    const TRotatedBitmap turned = fnRotateBitmap(CardBitmaps[1], Qt::white, angle);
    MainGame.SetRotatedCardRect(
        i, TRect{turned.bounds.left(), turned.bounds.top(), turned.bounds.width(), turned.bounds.height()});
  }
  for (int card = 0; card <= fnPilePositionCount(pile); ++card) {
    fnDrawPileCard("Dest", pile, pkFoundation, i, card, sourceX, sourceY, MainGame.GetFoundationX(i),
                   MainGame.GetFoundationY(i), animate, canvas, restoresSource(sourceKind), depthLook, angle);
    if (animate) fnUpdateWindow();
  }
  if (angle == 0 && pile.size() == kCodeWidth)
    fnRestoreCanvasCardCorners(canvas, baseRect(kBaseFoundationX + i, kBaseFoundationY + i));
}

QRect fnStackArea(int group, int index) {
  const bool foundation = group == kDepthGroupFoundation;
  if (index < 0 || index >= (foundation ? kMaxFoundations : kStockGroupSize)) return {};
  const int bx = MainGame.m_BasePos[(foundation ? kBaseFoundationX : kBaseStockX) + index];
  const int by = MainGame.m_BasePos[(foundation ? kBaseFoundationY : kBaseStockY) + index];
  if (!fnIsShownPosition(bx)) return {};
  const int maxDepth = foundation ? kFoundationMaxDepth : kStockMaxDepth;
  const QRect area(QPoint(bx - maxDepth, by - maxDepth), QPoint(bx + CardWidth, by + CardHeight));
  // A turned card reaches beyond its upright rectangle.
  const int angle = foundation ? MainGame.GetFoundationAngle(index) : MainGame.GetStockAngle(index);
  return angle == 0 ? area : area.adjusted(-CardHeight, -CardHeight, CardHeight, CardHeight);
}

void fnDrawStockAndFoundations(const TCanvas& canvas, bool animate, int sourceX, int sourceY, int sourceKind) {
  for (int slot = 0; slot < kStockGroupSize; ++slot) fnDrawStockSlot(canvas, slot, animate);
  for (int i = 0; i < kMaxFoundations; ++i) fnDrawFoundation(canvas, i, animate, sourceX, sourceY, sourceKind);
}
