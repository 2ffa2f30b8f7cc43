/*
 * Carries out the engine's drawing requests on the rendered table. Most methods draw into the
 * buffer and then bring the window up to date, through fnShowBufferWithCaptions where single piles
 * may have covered captions and through fnShowBuffer elsewhere. Animated drawing, the marks of
 * selected cards and turned foundation cards go onto the window directly, so those methods do not
 * copy the buffer afterwards. Several others just pass the call on to the drawing functions.
 */
#include "render/table_view_qt.h"

#include <algorithm>

#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"
#include "engine/game/tableau_places.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"
#include "render/pile_marks.h"
#include "render/pile_redraw.h"
#include "render/stock_depth.h"
#include "render/surfaces.h"
#include "render/board_scroll.h"
#include "render/card_images.h"
#include "render/table_background.h"
#include "render/table_captions_qt.h"
#include "render/table_drawing.h"
#include "render/table_texts.h"
#include "render/window_services.h"

void fnShowBuffer() { fnShowBufferChanges(); }

void fnShowBufferWithCaptions() {
  // Must come before the buffer is shown: the unshown rectangle tells which captions may have been
  // drawn over, and the repaired captions then appear together with the pile.
  fnRedrawCaptionsOver(fnUnshownRect());
  fnShowBufferChanges();
}

void TRenderedTableView::drawTable(bool animate) {
  if (animate) {
    // The flights are meant to be seen as they happen, so they are drawn on the window itself
    // rather than in the buffer.
    fnDrawTable(TCanvas::window(), true);
    fnUpdateWindow();
    return;
  }
  fnDrawTable(TCanvas::buffer(), false);
  fnShowBuffer();
}

void TRenderedTableView::copyBufferToForm() { fnCopyBufferToForm(); }

void TRenderedTableView::redrawPile(const std::string& pileName) {
  fnRedrawPile(pileName, 0, 0, false, TCanvas::buffer());
  fnShowBufferWithCaptions();
}

void TRenderedTableView::redrawTableauPile(int pileNumber) {
  // Pile numbers count from 1 while the arrays count from 0; a number out of range or a pile that
  // is not shown is ignored.
  if (pileNumber < 1 || pileNumber > kMaxTableauPiles) return;
  const int i = pileNumber - 1;
  if (!fnIsShownPosition(TableauX[i])) return;
  const int top = fnTableauPileY(i);
  // The pile may have been longer before, so the strip reaches down to the lowest card drawn so
  // far. That value is kept without scrolling: 600 at scroll position 100 is window row 500, which
  // is erased even if the pile now ends at 350.
  const int bottom =
      std::max<int>(MainGame.m_LowestDrawnY - fnScrollPosition(), fnPileBottom("Fila" + std::to_string(pileNumber)));
  // Two pixels wider than the card on each side, and the bottom row is included.
  const QRect erased(TableauX[i] - 2, top, CardWidth + 4, bottom - top + 1);
  fnDrawBackgroundRect(TCanvas::buffer(), erased);
  // Piles laid out in rows lie in the erased strip too: they are drawn
  // again, in table order, with the pile itself.
  for (int j = 0; j < fnTableauPilesInUse(); ++j) {
    const std::string name = "Fila" + std::to_string(j + 1);
    const int y = fnTableauPileY(j);
    if (j != i && (!fnIsShownPosition(TableauX[j]) ||
                   !erased.intersects(QRect(TableauX[j], y, CardWidth, fnPileBottom(name) - y))))
      continue;
    fnRedrawPile(name, 0, 0, false, TCanvas::buffer());
  }
  fnShowBufferWithCaptions();
}

void TRenderedTableView::drawPileByName(const std::string& pileName, int pileIndex) {
  fnDrawPileByName(pileName, pileIndex, TCanvas::buffer());
  fnShowBufferWithCaptions();
}

void TRenderedTableView::repaintTable() {
  // The background has to come first, as it would cover the cards if painted after them.
  fnPaintChosenBackground(TCanvas::buffer());
  fnDrawTable(TCanvas::buffer(), false);
  fnShowBuffer();
}

void TRenderedTableView::highlightFoundations(int foundationIndex) { fnHighlightFoundations(foundationIndex); }

void TRenderedTableView::showSelectedCards() {
  // Both pictures receive the marks, so they agree without the buffer being shown.
  fnShowSelectedCards(TCanvas::buffer(), false);
  fnShowSelectedCards(TCanvas::window(), true);
}

void TRenderedTableView::clearCardSelection() { fnClearCardSelection(); }

void TRenderedTableView::markCard(int card) {
  TRect r;
  if (!fnFindCardRect(card, r)) return;
  // TRect's right and bottom lie just outside the card and QRect's corner points inside it: 10 to
  // 81 becomes columns 10 to 80.
  const QRect rect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
  // A chosen card is drawn as the whole drawing draws it: its face inverted,
  // even where its pile shows its back (inverting the back would show
  // neither), and over what the table writes across its edges.
  if (fnIsCardFaceDown(card) || fnIsCardShownSelected(card)) {
    fnDrawTableArea(rect);
    fnShowBuffer();
    return;
  }
  // Where the whole drawing lays the selected card over the table, its
  // corners show what lies under them, marked or not.
  const auto invert = fnSpecialHas(picSelectionHeldImage) ? fnInvertCardRectKeepCorners : fnInvertCardRect;
  // Inverting the same pixels twice restores them, so each picture must be inverted just once per
  // call. Leaving out the buffer would lose the mark when that part is next shown.
  invert(TCanvas::window(), true, rect);
  invert(TCanvas::buffer(), false, rect);
  fnUpdateWindow();
}

void TRenderedTableView::turnFoundationCards(bool faceDown) {
  fnTurnFoundationCards(faceDown);
  // The cards are already on both canvases, so the window only needs to be painted.
  fnUpdateWindow();
}

void TRenderedTableView::drawEmptyPile(int kind, int x, int y, int pileIndex, int angle) {
  fnDrawEmptyPile(kind, x, y, pileIndex, TCanvas::buffer(), angle);
  fnShowBufferWithCaptions();
}

void TRenderedTableView::applyStockDepth(int group, int index, int pileLength) {
  fnApplyStockDepth(TCanvas::buffer(), group, index, pileLength, false, false);
  fnShowBuffer();
}

// Changes the buffer alone; the window keeps its picture until a later call shows the buffer.
void TRenderedTableView::paintChosenBackground() { fnPaintChosenBackground(TCanvas::buffer()); }

// Needs no showing step, since the sums are written through fnDrawOnTable and fnEraseOnTable,
// which choose the canvases themselves.
void TRenderedTableView::drawColumnSums() { fnDrawColumnSums(); }

void TRenderedTableView::loadCardSet() { fnLoadCardSet(); }

void TRenderedTableView::hideBoardScrollBar() { fnHideBoardScrollBar(); }

// Also sets the lowest drawn row back to 0, so redrawTableauPile no longer erases down to where
// the previous table's cards reached.
void TRenderedTableView::startFreshTable() { fnStartFreshTable(); }

void TRenderedTableView::waitUntilTableDrawn() { fnUpdateWindow(); }
