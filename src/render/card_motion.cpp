#include "render/card_motion.h"

#include <algorithm>

#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_runs.h"
#include "engine/board/pile_string.h"
#include "engine/game/tableau_places.h"
#include "engine/rules/lift_rules.h"
#include "engine/rules/special_traits.h"
#include "layout/pile_geometry.h"
#include "render/card_flight.h"
#include "render/card_painter.h"
#include "render/pile_marks.h"
#include "render/pile_redraw.h"
#include "render/pile_show.h"
#include "render/stock_depth.h"
#include "render/table_background.h"
#include "render/table_drawing.h"

namespace {

constexpr int kBounceReach = 30;

// The cards a drag lifted. The held card names the drag: anything that ends
// it (a release, a new deal, the tutor) lets go of the held card.
struct TDragLift {
  int card = 0;
  bool alone = false;
};
TDragLift dragLift;

bool dragHoldsLift() {
  return dragLift.card != 0 && MainGame.m_HeldCard == dragLift.card && MainGame.m_bPointAndClick != 1;
}

int stockSlotOfName(const std::string& name) {
  if (name == kStockName) return kStockSlot;
  if (name == kWasteName) return kWasteSlot;
  if (name == kDiscardName) return kDiscardSlot;
  return -1;
}

void takeOffBoard(int card, TPileLocation where, bool alone) {
  if (!alone) {
    fnRemoveRun(card);
    return;
  }
  const int fanType = fnRuleParam(rpTableauFanType);
  if (fanType == ftGrid || fanType == ftHorizontalSpread) fnEraseSpreadCardInBuffer(card);
  const bool leaveGap = fanType == ftDownWide ? fnIsTableauLocation(where)
                        : fanType == ftSpread ? where != kLocStock && where != kLocWaste
                                              : false;
  if (leaveGap) fnTakeCardLeaveGap(card);
  else fnTakeCard(card);
}

void redrawInBuffer(const std::string& name) { fnRedrawPile(name, 0, 0, false, TCanvas::buffer()); }

void eraseFromTableau(int i) {
  const TCanvas buffer = TCanvas::buffer();
  const std::string name = fnTableauPileName(i + 1);
  const int fanType = fnTableauFanTypeOf(i);
  if (fanType == ftGrid || fanType == ftHorizontalSpread) return;
  if (fanType == ftSpread) {
    const int piles = fnRuleParam(rpTableauCount);
    fnDrawBackgroundRect(buffer, QRect(TableauX[i], fnTableauPileY(i),
                                       piles * CardWidth + std::max(0, piles - 1) * MainGame.m_SpreadGap, CardHeight));
    fnDrawTable(buffer, false);
    fnShowSelectedCards(buffer, false);
    return;
  }
  // Where the pile stood and where it stands, drawn as the whole drawing
  // draws them: the piles it reached over or under keep their cards.
  fnShowPile(name);
  if (fnReadCfgField(m_PilesTT) == "N") return;
  const int top = fnTableauPileY(i);
  const int height = fnPileBottom(name) - top + (DragRect.bottom - DragRect.top);
  fnRepaintRect(QRect(TableauX[i] - 2, top, 2, height));
  fnRepaintRect(QRect(TableauX[i] + CardWidth, top, 2, height));
}

void eraseFromReserve(int r) {
  const TCanvas buffer = TCanvas::buffer();
  const std::string name = fnReservePileName(r + 1);
  const auto index = static_cast<size_t>(r);
  const int x = MainGame.GetReserveX(r);
  fnRedrawChangedPile(ReservePiles[index], SavedReserves[index], x, name, buffer);
  if (fnRuleParam(rpReserveShape) == rsFromInside) {
    redrawInBuffer(name);
    fnCopyBufferToForm();
    return;
  }
  fnDrawPileByName(name, r, buffer);
  const int fanType = fnRuleParam(rpReserveFanType);
  if (fanType != ftStacked && fanType != ftDownWider) return;
  for (int k = 0; k < fnTableauPilesInUse(); ++k) {
    if (TableauX[k] >= x && TableauX[k] <= x + CardWidth && TableauY[k] < MainGame.m_ReserveY[r]) {
      redrawInBuffer(fnTableauPileName(k + 1));
      return;
    }
  }
}

}  // namespace

void fnLiftCard(int card, bool alone) {
  const std::string name = fnPileNameOfLocation(fnLocateCard(card));
  fnBackupPileLists();
  fnEraseCardFromPile(card, alone);
  fnRememberShownPile(name);
  fnRestorePileLists();
}

void fnLiftDraggedCards(int card, bool alone) {
  dragLift = {card, alone};
  fnLiftCard(card, alone);
}

void fnEndCardDrag() { dragLift = {}; }

bool fnLiftDraggedCardsAgain() {
  if (!dragHoldsLift()) return false;
  fnLiftCard(dragLift.card, dragLift.alone);
  return true;
}

void fnEraseCardFromPile(int card, bool alone) {
  const TPileLocation where = fnLocateCard(card);
  if (where == kLocNowhere) return;
  // What the buffer shows of the pile before the card leaves it.
  fnRememberShownPile(fnPileNameOfLocation(where));
  takeOffBoard(card, where, alone);
  const TCanvas buffer = TCanvas::buffer();
  if (fnIsTableauLocation(where)) {
    eraseFromTableau(where - 1);
  } else if (fnIsFoundationLocation(where)) {
    const int f = -where - 1;
    fnDrawPileByName(fnFoundationPileName(f + 1), f, buffer);
    if (MainGame.GetFoundationAngle(f) != 0) fnDrawPileByName(fnFoundationPileName(f + 1), f, TCanvas::window());
  } else if (fnIsReserveLocation(where)) {
    eraseFromReserve(fnReserveIndexOf(where));
  } else if (where == kLocWaste || where == kLocStock) {
    fnShowPile(fnPileNameOfLocation(where));
  }
}

bool fnEraseSpreadCardInBuffer(int card) {
  const int fanType = fnRuleParam(rpTableauFanType);
  int x = 0, y = 0;
  bool found = false;
  if (fanType == ftGrid) {
    found = fnGridCardPosition(0, card, x, y);
  } else if (fanType == ftHorizontalSpread) {
    for (int i = 0; i < fnTableauPilesInUse() && !found; ++i) {
      if (fnFindCardInSpread(x, card, i)) {
        y = fnTableauPileY(i);
        found = true;
      }
    }
  }
  if (found) fnDrawBackgroundRect(TCanvas::buffer(), fnCardRectAt(x, y));
  return found;
}

bool fnCardPlaceOnPile(int card, const std::string& pileName, int& x, int& y) {
  if (const int slot = stockSlotOfName(pileName); slot >= 0) {
    x = MainGame.GetStockX(slot);
    y = MainGame.GetStockY(slot);
    return true;
  }
  const TPilePlace place = fnPilePlaceOfName(pileName);
  if (place.kind == pkNone || place.pile == nullptr) return false;
  const int count = fnPilePositionCount(*place.pile);
  int depth = 0;
  for (int c = 0; c < count; ++c)
    if (fnPileCodeAt(*place.pile, static_cast<size_t>(c) * kCodeWidth) == card) depth = count - c;
  x = fnCardLeftInPile(pileName, place.index, depth, depth > 0);
  y = fnCardTopInPile(pileName, place.index, depth, depth > 0);
  return true;
}

bool fnNextPlaceOnPile(const std::string& pileName, int& x, int& y) {
  if (const int slot = stockSlotOfName(pileName); slot >= 0) {
    x = MainGame.GetStockX(slot);
    y = MainGame.GetStockY(slot);
    return true;
  }
  const TPilePlace place = fnPilePlaceOfName(pileName);
  if (place.kind == pkNone) return false;
  x = fnCardLeftInPile(pileName, place.index, 0, true);
  y = fnCardTopInPile(pileName, place.index, 0, true);
  return true;
}

void fnFlyCardBetweenPiles(int card, const std::string& fromPile, const std::string& toPile, bool showBack) {
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  if (!fnCardPlaceOnPile(card, fromPile, fromX, fromY) || !fnNextPlaceOnPile(toPile, toX, toY)) return;
  if (!fnIsShownPosition(fromX) || !fnIsShownPosition(toX)) return;
  const TPilePlace target = fnPilePlaceOfName(toPile);
  const int angle = target.kind == pkNone ? 0 : fnPileAngle(toPile, target.index);
  fnAnimateCardMove(showBack ? -1 : card, fromX, fromY, toX, toY, angle);
}

void fnBounceCard(int card, int pileIndex, int x, int y) {
  const int angle = pileIndex >= 0 && pileIndex < kMaxTableauPiles ? TableauAngle[pileIndex] : 0;
  fnAnimateCardMove(card, x, y, x - kBounceReach, y - kBounceReach, false, true, true, true, 0);
  fnWaitMs(10);
  fnAnimateCardMove(card, x - kBounceReach, y - kBounceReach, x, y, false, true, true, true, 0);
  for (const TCanvas& canvas : {TCanvas::window(), TCanvas::buffer()})
    fnDrawCardAt(card, x, y, pkTableau, pileIndex, canvas, false, angle);
  fnRepaintRect(QRect(x - kBounceReach, y - kBounceReach, CardWidth + 2 * kBounceReach, CardHeight + 2 * kBounceReach));
  fnWaitMs(50);
}

void fnFlyHeldCards(const std::string& pileName, bool nextPlace) {
  const TPilePlace place = fnPilePlaceOfName(pileName);
  int x = 0, y = 0;
  if (place.kind == pkNone) {
    if (!fnNextPlaceOnPile(pileName, x, y)) return;
  } else {
    x = fnCardLeftInPile(pileName, place.index, 0, nextPlace);
    y = fnCardTopInPile(pileName, place.index, 0, nextPlace);
  }
  if (!fnIsShownPosition(x)) return;
  const int angle = place.kind == pkNone ? 0 : fnPileAngle(pileName, place.index);
  fnAnimateCardMove(MainGame.m_HeldCard, DragRect.left, DragRect.top, x, y, true, false, true, false, angle);
}

void fnReturnDraggedCards(int card) {
  const std::string name = fnPileNameOfLocation(fnLocateCard(card));
  int x = 0, y = 0;
  if (name.empty() || !fnCardPlaceOnPile(card, name, x, y)) return;
  if (fnReadCfgField(m_CardsAnimate) != "N" && fnIsShownPosition(x)) {
    const TPilePlace place = fnPilePlaceOfName(name);
    const int angle = place.kind == pkNone ? 0 : fnPileAngle(name, place.index);
    fnAnimateCardMove(card, DragRect.left, DragRect.top, x, y, false, false, true, false, angle);
  }
  fnShowPile(name);
  fnCopyBufferToForm();
  fnUpdateWindow();
  if (fnReadCfgField(m_CardsShadowed) != "N") fnPlayGameSound("card_down", fnCfgFlag(m_SoundsCardDown));
}
