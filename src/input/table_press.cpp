#include "input/table_press.h"

#include <string>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/platform/qt_messages.h"
#include "core/sounds.h"
#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/card_table.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/game/end_game.h"
#include "engine/play/click_moves.h"
#include "engine/play/pile_action.h"
#include "engine/play/stock_press.h"
#include "engine/play/turn_up.h"
#include "engine/ports/special_hooks.h"
#include "engine/rules/lift_rules.h"
#include "engine/rules/special_traits.h"
#include "input/input_hooks.h"
#include "layout/hit_test.h"
#include "layout/pile_geometry.h"
#include "render/card_flight.h"
#include "render/card_motion.h"
#include "render/card_painter.h"
#include "render/drag_image.h"
#include "render/pile_marks.h"
#include "render/surfaces.h"

int PeekCardX = 0;
int PeekCardY = 0;

namespace {

constexpr char kStockMustBeExhausted[] =
    "The stock must be exhausted before you can reverse the column building order from \"descending\" to "
    "\"ascending\" and back to \"descending\".";

// What one press knows and decides.
struct TPress {
  TMouseButton button;
  bool ctrl;
  int x, y;
  TPileHit hit;
  bool mayLift = false;
  bool liftAlone = false;
  bool middleCard = false;

  bool left() const { return button == TMouseButton::left; }
  bool right() const { return button == TMouseButton::right; }
  TTableRect rect() const { return {hit.rect.left, hit.rect.top, hit.rect.right, hit.rect.bottom}; }
  int card() const { return hit.card; }
  void lift(bool alone) {
    mayLift = true;
    liftAlone = alone;
  }
};

bool pointAndClick() { return MainGame.m_bPointAndClick == 1; }

bool isFaceUp(int card) { return card > 0 && !fnIsCardFaceDown(card); }

void peek(const TPress& p) {
  fnDrawCardAt(p.card(), p.hit.rect.left, p.hit.rect.top, pkNone, 0, TCanvas::window(), false, 0);
  PeekCardX = p.hit.rect.left;
  PeekCardY = p.hit.rect.top;
  // The release puts the covered look back from the buffer.
  LastRectX = PeekCardX;
  LastRectY = PeekCardY;
  fnUpdateWindow();
}

bool mayPeek(const TPress& p) { return isFaceUp(p.card()) && fnReadCfgField(m_ShowPartialHiddenCard) == "Y"; }

bool reversesBuildOrder(const TPress& p, int pile) { return p.left() && p.ctrl && fnBuildOrderTurns(pile - 1); }

TSpecialPress specialPressOf(const TPress& p) {
  TSpecialPress press;
  press.pileName = p.hit.pileName;
  press.card = p.card();
  press.left = p.left();
  press.rect = p.rect();
  press.x = p.x;
  press.y = p.y;
  return press;
}

// What the game made of its own press: the beep, the result, the lift.
void takeAnswer(TPress& p, const TSpecialPressAnswer& answer, TPressOutcome& outcome) {
  if (answer.beep) fnBeep();
  outcome.result = outcome.result || answer.result;
  if (answer.mayLift) p.lift(answer.liftAlone);
}

// The games whose press on a tableau card is their own: true when that row
// decides; ends is set when nothing further happens.
bool specialTableauRow(const TPress& p, bool& ends) {
  ends = true;
  if (fnSpecialHas(prsOwnTableauPressGoesOn)) {
    ends = false;
    return true;
  }
  return (p.left() && fnSpecialHas(prsSelectCard)) || fnSpecialHas(prsOwnTableauPress) ||
         (p.right() && fnSpecialHas(prsOwnTableauRightPress));
}

// The engine's answer taken: a run reaches down to the lower edge of the
// pile's fan.
void liftBy(TPress& p, const TLift& lift) {
  if (!lift.may) return;
  if (!lift.alone) {
    p.hit.rect.bottom = fnPileBottom(p.hit.pileName);
    DragImageHeight = p.hit.rect.bottom - p.hit.rect.top;
  }
  p.lift(lift.alone);
  p.middleCard = lift.fromInside;
}

// Stage 1: a card of a tableau pile. Answers the row when it ends the press.
bool tableauCardPress(TPress& p, int pile, TPressOutcome& outcome) {
  const int card = p.card();
  bool ends = false;
  if (specialTableauRow(p, ends)) {
    outcome.row = TPressRow::specialGame;
    const TSpecialPressAnswer answer = fnSpecialGames().pressCard(specialPressOf(p));
    if (!answer.taken) return ends;
    takeAnswer(p, answer, outcome);
    return !answer.goesOn;
  }
  if (fnSpecialHas(prsOwnCardPress)) {
    outcome.row = TPressRow::specialGame;
    takeAnswer(p, fnSpecialGames().pressCard(specialPressOf(p)), outcome);
    return false;
  }
  if (p.left() && fnPressTurnsUp(pile - 1, card)) {
    if (!fnSpecialHas(prsKeepsFaceDownTop)) fnTurnCardFaceUp(card, pile - 1);
    outcome.row = TPressRow::turnUp;
    return true;
  }
  if (p.left()) liftBy(p, fnCanLift(p.hit.pileName, card, true));
  else if (p.right() && !fnTableauKeepsPlaces() && mayPeek(p)) {
    peek(p);
    outcome.row = TPressRow::peek;
  }
  return false;
}

// Stage 2: buttons other than left end here.
bool otherButtonEnds(const TPress& p, TPressOutcome& outcome) {
  if (p.left() || fnSpecialHas(prsEveryButtonLeft)) return false;
  const TPilePlace place = fnPilePlaceOfName(p.hit.pileName);
  const int reserveFan = fnRuleParam(rpReserveFanType);
  if (p.right() && place.kind == pkReserve && (reserveFan == ftDown || reserveFan == ftRight) && mayPeek(p)) {
    peek(p);
    outcome.row = TPressRow::peek;
  }
  if (PeekCardX > 0 || PeekCardY > 0) {
    if (outcome.row != TPressRow::peek) outcome.row = TPressRow::silent;
    return true;
  }
  fnBeep();
  outcome.row = TPressRow::beep;
  return true;
}

// A face-down reserve card is turned up where the game lets a press do it.
void reservePress(TPress& p, int reserve, TPressOutcome& outcome) {
  if (fnIsCardFaceDown(p.card())) {
    if (fnTurnUpReserveCard(p.card(), reserve - 1)) outcome.row = TPressRow::turnUp;
    return;
  }
  liftBy(p, fnCanLift(p.hit.pileName, p.card(), true));
}

// Stage 3: the stock slots, foundations and reserves. Answers true when the
// press ends there.
bool pilePress(TPress& p, TPressOutcome& outcome) {
  const std::string& name = p.hit.pileName;
  if (name == kStockName) {
    if (fnSpecialHas(prsSelectWasteCard)) {
      const TSpecialPressAnswer answer = fnSpecialGames().pressCard(specialPressOf(p));
      if (answer.taken) {
        takeAnswer(p, answer, outcome);
        outcome.row = TPressRow::specialGame;
        return true;
      }
    }
    outcome.result = fnPressStockPile();
    outcome.row = TPressRow::stock;
    return true;
  }
  if (name == kWasteName) {
    if (p.card() > 0 && fnRuleParam(rpWasteNoAutoPlay) == 0) {
      // The pairing games select the waste card, and one game plays it to
      // its foundation.
      if ((p.left() && fnSpecialHas(prsSelectWasteCard)) || fnSpecialHas(prsOwnCardPress)) {
        outcome.row = TPressRow::specialGame;
        takeAnswer(p, fnSpecialGames().pressCard(specialPressOf(p)), outcome);
        return true;
      }
      liftBy(p, fnCanLift(p.hit.pileName, p.card(), true));
      return false;
    }
    outcome.result = fnPressEmptyWaste();
    outcome.row = TPressRow::waste;
    return true;
  }
  if (name == kDiscardName) {
    outcome.result = fnPressSecondWaste();
    outcome.row = TPressRow::secondWaste;
    return true;
  }
  if (p.card() <= 0) return false;
  if (fnPileNumberOfName(name, kFoundationPrefix, kFoundationCount)) liftBy(p, fnCanLift(name, p.card(), true));
  else if (const int r = fnPileNumberOfName(name, kReservePrefix, kReserveCount)) reservePress(p, r, outcome);
  return false;
}

// Stage 4: point-and-click selects the card or takes the selection back.
void pointAndClickSelect(TPress& p) {
  if (p.hit.pileName == kStockName || !p.mayLift || !pointAndClick()) return;
  if (MainGame.m_SelectedCard == 0) {
    MainGame.m_SelectedCard = static_cast<int16_t>(p.card());
    MainGame.m_ClickCount = 1;
  } else if (p.card() == MainGame.m_SelectedCard) {
    MainGame.m_SelectedCard = 0;
    MainGame.m_ClickCount = 0;
  }
}

// Stage 5: the pick-up.
void pickUp(TPress& p) {
  const int card = p.card();
  const TRect& r = p.hit.rect;
  MainGame.m_LastDragX = static_cast<int16_t>(p.x);
  MainGame.m_LastDragY = static_cast<int16_t>(p.y);
  MainGame.m_HeldCard = static_cast<int16_t>(card);
  if (fnPileKindOfName(p.hit.pileName) != pkTableau)
    MainGame.m_HeldTopCard = static_cast<int16_t>(MainGame.TopCardOfPile(p.hit.pileName));
  GrabOffsetX = p.x - r.left;
  GrabOffsetY = p.y - r.top;
  const int bottom = p.liftAlone ? r.top + CardHeight : r.bottom;
  if (p.liftAlone) DragImageHeight = CardHeight;
  fnSetDragRects(r.left, r.top, r.right, bottom);
  fnDrawDragImage();
  const bool pac = pointAndClick();
  if (!pac) fnLiftDraggedCards(card, p.liftAlone);
  const bool shadows = fnReadCfgField(m_CardsShadowed) != "N";
  ShadowSize = shadows ? kShadowSize : 0;
  if (shadows) {
    if (!pac) {
      fnMoveDragImage(r.left - ShadowSize + 2, r.top - ShadowSize + 2, false, true, 0);
      GrabOffsetX += ShadowSize - 2;
      GrabOffsetY += ShadowSize - 2;
    }
    if (MainGame.m_TutorState == kTutorNone) fnPlayGameSound("card_up", fnCfgFlag(m_SoundsCardUp));
  } else if (p.middleCard || fnReadCfgField(m_PilesTT) != "N") {
    fnMoveDragImage(r.left, r.top, false, true, 0);
  }
  if (pac) {
    const QRect rect(r.left, r.top, CardWidth, bottom - r.top);
    fnInvertCardRectKeepCorners(TCanvas::window(), true, rect);
    fnInvertCardRectKeepCorners(TCanvas::buffer(), false, rect);
  }
}

// Waste-discard games: the picked card flies to the discard pile at once.
bool discardAtOnce(int card) {
  const int x = MainGame.GetStockX(kDiscardSlot), y = MainGame.GetStockY(kDiscardSlot);
  fnAnimateCardMove(card, DragRect.left, DragRect.top, x, y, true, false, true, true, 0);
  const bool moved = fnDoPileAction(static_cast<int16_t>(card), "Waste");
  if (fnGetStateFlag(sfGameWon)) fnEndGame();
  return moved;
}

TPressOutcome generalPress(TPress& p) {
  TPressOutcome outcome;
  const TPilePlace place = fnPilePlaceOfName(p.hit.pileName);
  if (p.card() > 0 && place.kind == pkTableau && tableauCardPress(p, place.index + 1, outcome)) return outcome;
  if (otherButtonEnds(p, outcome)) return outcome;
  if (pilePress(p, outcome)) return outcome;
  pointAndClickSelect(p);
  if (!p.mayLift) return outcome;
  outcome.row = TPressRow::pickUp;
  pickUp(p);
  // A playable card goes to the discard pile at once.
  if (fnSpecialHas(prsDiscardByClick)) {
    MainGame.m_HeldCard = 0;
    outcome.result = discardAtOnce(p.card());
  }
  if (pointAndClick()) MainGame.m_HeldCard = 0;
  return outcome;
}

}  // namespace

TPressOutcome fnTableMouseDown(TMouseButton button, bool ctrl, int x, int y) {
  const TTableInputHooks& hooks = fnTableInputHooks();
  StateInts[siLastMouseMove] = -1;
  if (MainGame.m_bSimulatedClick == 0) fnCallInputHook(hooks.hidePileTipPanels);
  TPress p{button, ctrl, x, y, {}};
  // A decided game whose end waits is in progress no more.
  if (!fnGetStateFlag(sfGameInProgress) || fnEndPending()) {
    if (!p.right() || !ctrl) return {TPressRow::noGame, false};
    fnCallInputHook(hooks.showTablePopupMenu, x, y);
    return {TPressRow::popupMenu, false};
  }
  if (MainGame.m_HeldCard != 0) return {TPressRow::cardHeld, false};
  MainGame.m_bDragMoved = 0;
  if (fnGetStateFlag(sfSkipMouseDown)) {
    fnSetStateFlag(sfSkipMouseDown, false);
    return {TPressRow::afterDoubleClick, false};
  }
  fnCallInputHook(hooks.refreshTimeLabel);
  MainGame.m_MouseDownX = static_cast<int16_t>(x);
  MainGame.m_MouseDownY = static_cast<int16_t>(y);
  p.hit = fnPileAtPoint(x, y, false);

  if (p.right() && !ctrl && !fnSpecialHas(prsOwnRightPress)) {
    fnRightClickMove(p.hit.pileName, p.card(), p.rect());
    return {TPressRow::rightClickMove, false};
  }
  if (p.right() && ctrl && p.hit.pileName.empty()) {
    fnCallInputHook(hooks.showTablePopupMenu, x, y);
    return {TPressRow::popupMenu, false};
  }
  if (const int pile = fnPileNumberOfName(p.hit.pileName, kTableauPrefix, kTableauCount);
      pile > 0 && reversesBuildOrder(p, pile)) {
    // Turning the order itself belongs to the special games' code.
    if (fnStockHasCard()) {
      fnShowInfoMsg(kStockMustBeExhausted);
      return {TPressRow::reverseBuildOrder, false};
    }
    return {TPressRow::reverseBuildOrder, fnSpecialGames().reversePileOrder(pile - 3)};
  }
  if (fnRuleParam(rpClickToMove) == 1) {
    fnMoveCardByClick(TClickKind::leftClick, true, p.hit.pileName, p.card(), p.rect());
    return {TPressRow::clickToMove, false};
  }
  if (pointAndClick() && MainGame.m_SelectedCard != 0 && p.card() != MainGame.m_SelectedCard) {
    ++MainGame.m_ClickCount;
    return {TPressRow::pointAndClickCount, false};
  }
  DragImageHeight = CardHeight;
  if (fnRuleParam(rpSelectionBuffer) != 0) {
    TPressOutcome outcome{TPressRow::selection, false};
    takeAnswer(p, fnSpecialGames().pressSelection(specialPressOf(p)), outcome);
    return outcome;
  }
  return generalPress(p);
}
