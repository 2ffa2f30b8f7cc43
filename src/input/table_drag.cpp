#include "input/table_drag.h"

#include <QDateTime>

#include "core/state.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/game/end_game.h"
#include "engine/play/auto_play.h"
#include "engine/play/drop_moves.h"
#include "engine/play/stock_actions.h"
#include "engine/play/stock_press.h"
#include "engine/ports/table_view.h"
#include "input/input_hooks.h"
#include "layout/hit_test.h"
#include "render/card_motion.h"
#include "render/card_painter.h"
#include "render/drag_image.h"
#include "render/pile_marks.h"
#include "render/surfaces.h"

namespace {

// Rows the table scrolls by when a dragged card nears its top or bottom edge.
constexpr int kScrollStep = 90;
constexpr int kScrollMargin = 5;

bool pointAndClick() { return MainGame.m_bPointAndClick == 1; }

// One step towards the edge the pointer nears; true when the table moved.
bool scrollNearEdge(int y) {
  const TTableInputHooks& hooks = fnTableInputHooks();
  if (!hooks.scrollPosition || !hooks.scrollMaximum || !hooks.scrollTo) return false;
  const int position = hooks.scrollPosition();
  if (position > 0 && y < kScrollMargin) {
    hooks.scrollTo(std::max(0, position - kScrollStep));
    return true;
  }
  const int maximum = hooks.scrollMaximum();
  if (maximum > 0 && FormImage.height() < y + kScrollMargin && position < maximum) {
    hooks.scrollTo(std::min(maximum, position + kScrollStep));
    return true;
  }
  return false;
}

// The slot a press on the empty stock shows pressed.
bool outsidePressedSlot(int x, int y) {
  const int slot = fnRuleParam(rpStockPressable) == 1 ? kStockSlot : kWasteSlot;
  const int left = MainGame.GetStockX(slot), top = MainGame.GetStockY(slot);
  return x < left || x > left + CardWidth || y < top || y > top + CardHeight;
}

TTableRect rectUnder(int x, int y) {
  const TRect r = fnPileAtPoint(x, y, true).rect;
  return {r.left, r.top, r.right, r.bottom};
}

void unmarkSelection() {
  MainGame.m_SelectedCard = 0;
  MainGame.m_ClickCount = 0;
}

// The held cards go to the best pile under them, or back.
void dropHeldCards(int x, int y) {
  const int card = MainGame.m_HeldCard;
  const bool pac = pointAndClick();
  const TTableRect rect = pac ? rectUnder(x, y) : DragRect;
  if (MainGame.m_bDragMoved == 0) {
    fnReturnDraggedCards(card);
    return;
  }
  const TDropFlags flags{pac, true, false, false};
  if (fnDropCards(card, rect, flags, -1, -1)) {
    if (fnGetStateFlag(sfGameWon)) fnEndGame();
    if (pac) unmarkSelection();
    return;
  }
  if (!pac) {
    fnReturnDraggedCards(card);
    return;
  }
  unmarkSelection();
  const QRect marked(DragRect.left, DragRect.top, DragRect.right - DragRect.left, DragRect.bottom - DragRect.top);
  fnInvertCardRectKeepCorners(TCanvas::window(), true, marked);
  fnInvertCardRectKeepCorners(TCanvas::buffer(), false, marked);
}

}  // namespace

void fnBoardMouseMove(int x, int y) {
  const TTableInputHooks& hooks = fnTableInputHooks();
  if (MainGame.m_TutorState != kTutorNone) {
    MainGame.m_bSimulatedClick = 0;
    fnCallInputHook(hooks.hidePileTipPanels);
    MainGame.m_bSimulatedClick = 1;
    return;
  }
  StateInts[siLastMouseMove] = -1;
  if (MainGame.m_HeldCard != 0) {
    if (pointAndClick()) return;
    MainGame.m_bDragMoved = 1;
    // The window copied the buffer over the picture: draw it again.
    if (scrollNearEdge(y)) MainGame.m_LastDragX = -1;
    fnMoveDragImage(x - GrabOffsetX, y - GrabOffsetY, false, true, 0);
    fnCallInputHook(hooks.followDrag, x, y);
    return;
  }
  if (MainGame.m_bStockPressed == 1) {
    if (outsidePressedSlot(x, y)) {
      fnReleaseStock();
      MainGame.m_bStockPressed = 0;
    }
    return;
  }
  const bool moved = x != MainGame.m_LastMouseX || y != MainGame.m_LastMouseY;
  if (moved) fnCallInputHook(hooks.showPileInfo, x, y);
  if (fnGetStateFlag(sfGameInProgress)) {
    StateInts[siLastMouseMove] = static_cast<int32_t>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
    if (moved) fnCallInputHook(hooks.hidePileTipPanels);
    MainGame.m_LastMouseX = static_cast<int16_t>(x);
    MainGame.m_LastMouseY = static_cast<int16_t>(y);
  }
  fnCallInputHook(hooks.removeCardCounterHighlight);
}

void fnTableMouseUp(int x, int y) {
  fnEndCardDrag();
  fnReleasePressedStock();
  bool drop = true;
  if (pointAndClick()) {
    if (MainGame.m_ClickCount <= 1) {
      if (MainGame.m_SelectedCard != 0) return;
      drop = false;
    } else {
      MainGame.m_HeldCard = MainGame.m_SelectedCard;
      MainGame.m_bDragMoved = 1;
      MainGame.m_HeldTopCard = 0;
    }
  }
  if (drop && MainGame.m_HeldCard != 0) dropHeldCards(x, y);
  MainGame.m_HeldCard = 0;
  MainGame.m_HeldTopCard = 0;
  fnRestoreLastRect();
  if (fnGetStateFlag(sfGameInProgress)) fnFinishRelease();
  fnCallInputHook(fnTableInputHooks().showPileInfo, x, y);
}
