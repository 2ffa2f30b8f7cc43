// The executor's drawing: piles shown anew, flights, lifts and the stock press.
#include <QRect>

#include "core/cfg_register.h"
#include <algorithm>

#include "engine/board/board_piles.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/rules/rule_params.h"
#include "engine/game/tableau_places.h"
#include "layout/pile_geometry.h"
#include "render/board_scroll.h"
#include "render/card_flight.h"
#include "render/card_images.h"
#include "render/card_motion.h"
#include "render/card_painter.h"
#include "render/drag_image.h"
#include "render/pile_show.h"
#include "render/surfaces.h"
#include "render/table_background.h"
#include "render/table_drawing.h"
#include "render/table_view_qt.h"
#include "render/window_services.h"

namespace {

// The rectangle of the lifted card, or of the run from it to the pile's top.
TTableRect heldRectOf(int card, bool alone) {
  const std::string name = fnPileNameOfLocation(fnLocateCard(card));
  int x = 0, y = 0;
  if (!fnCardPlaceOnPile(card, name, x, y)) return {0, 0, CardWidth, CardHeight};
  const int bottom = alone ? y + CardHeight : std::max(y + CardHeight, fnPileBottom(name));
  return {x, y, x + CardWidth, bottom};
}

// The slot the player presses: the stock, else the waste, when the rules say so.
int pressableSlot() {
  if (RuleParams[rpStockPressable] == 1) return kStockSlot;
  if (RuleParams[rpWastePressable] == 1) return kWasteSlot;
  return -1;
}

}  // namespace

void TRenderedTableView::showPile(const std::string& pileName) {
  fnShowPile(pileName);
  fnShowBufferWithCaptions();
}

// No picture is held while the engine moves cards itself: the pile is drawn.
void TRenderedTableView::placeDragImage(const std::string& pileName) { showPile(pileName); }

void TRenderedTableView::flyCard(int card, const std::string& fromPile, const std::string& toPile, bool showBack) {
  if (fnReadCfgField(m_CardsAnimate) == "N") return;
  fnFlyCardBetweenPiles(card, fromPile, toPile, showBack);
}

void TRenderedTableView::flyCardBetweenPlaces(int card, const TTablePoint& from, const TTablePoint& to,
                                              bool clearFrom) {
  if (fnReadCfgField(m_CardsAnimate) == "N" || !fnIsShownPosition(from.x) || !fnIsShownPosition(to.x)) return;
  if (clearFrom) fnDrawBackgroundRect(TCanvas::buffer(), fnCardRectAt(from.x, from.y));
  fnAnimateCardMove(fnIsCardFaceDown(card) ? -1 : card, from.x, from.y, to.x, to.y, true, false, false, true, 0);
}

void TRenderedTableView::liftCard(int card, bool onlyThisCard) {
  const TTableRect held = DragRect;
  DragRect = heldRectOf(card, onlyThisCard);
  fnLiftCard(card, onlyThisCard);
  DragRect = held;
  fnShowBufferWithCaptions();
}

void TRenderedTableView::bounceCard(int card, const std::string& pileName) {
  int x = 0, y = 0;
  if (!fnCardPlaceOnPile(card, pileName, x, y) || !fnIsShownPosition(x)) return;
  fnBounceCard(card, fnPilePlaceOfName(pileName).index, x, y);
}

void TRenderedTableView::showStockPressed(bool pressed) {
  const int slot = pressableSlot();
  if (slot < 0 || !StockPiles[static_cast<size_t>(slot)].empty()) return;
  const int x = MainGame.GetStockX(slot), y = MainGame.GetStockY(slot);
  if (!fnIsShownPosition(x)) return;
  fnLoadPileMarker(MarkerBitmap, pressed ? "StockDown" : "StockUp");
  fnDrawBitmapAt(MarkerBitmap, x, y, TCanvas::window(), MainGame.GetStockAngle(slot));
  fnUpdateWindow();
}

// A pile that grows past a side widens the table. Without a scroll bar a
// pile that grows past the window's lower edge is reached by laying the
// table out again.
void TRenderedTableView::extendScrollRange(const std::string& pileName) {
  if (fnWidenTableForCards()) return;
  if (fnBoardScrollBar() && fnBoardMayGrow()) fnExtendBoardScroll(fnPileBottom(pileName) + fnScrollPosition());
  else if (fnPileBottom(pileName) > FormImage.height()) relayoutMainWindow();
}

void TRenderedTableView::relayoutMainWindow() { fnRedrawBoard(); }

void TRenderedTableView::setDragRects(const TTableRect& rect) {
  fnSetDragRects(rect.left, rect.top, rect.right, rect.bottom);
}

void TRenderedTableView::drawDragImage() { fnDrawDragImage(); }

void TRenderedTableView::liftDragImage() { fnLiftDragImage(); }

// The card was lifted out of the buffer first: the window shows the buffer there.
void TRenderedTableView::clearSelectionMark(const TTableRect& rect) {
  fnRepaintRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
}

void TRenderedTableView::flyHeldCards(int card, const std::string& pileName, bool nextPlace) {
  fnFlyHeldCards(pileName, nextPlace);
}

void TRenderedTableView::returnDraggedCards(int card) { fnReturnDraggedCards(card); }
