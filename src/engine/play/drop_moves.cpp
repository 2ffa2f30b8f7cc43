#include "engine/play/drop_moves.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/overlap.h"
#include "engine/play/after_move_rules.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/rules/drop_rules.h"
#include "engine/play/drop_search.h"
#include "engine/board/main_game.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/board/pile_names.h"
#include "engine/rules/pick_up.h"
#include "engine/play/pile_action.h"
#include "engine/board/seq_lists.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/table_view.h"
#include "engine/rules/special_traits.h"

namespace {

constexpr char kTableauOnlyWhenStockEmpty[] = "Building on the tableau is allowed only when the stock is empty.";

std::string pileNameOf(int kind, int index) {
  switch (kind) {
    case pkFoundation: return fnFoundationPileName(index + 1);
    case pkTableau: return fnTableauPileName(index + 1);
    case pkReserve: return fnReservePileName(index + 1);
    case pkWaste: return kWasteName;
    default: return {};
  }
}

TCardPlace topPlace(const std::string& pileName) { return fnPileGeometry().cardPlace(pileName, 0, false); }

TTableRect cardRectAt(const TCardPlace& place) { return {place.x, place.y, place.x + CardWidth, place.y + CardHeight}; }

bool overlaps(const TTableRect& a, const TTableRect& b) {
  const auto s = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
  return fnRangesOverlap(s(a.left), s(a.top), s(a.right), s(a.bottom), s(b.left), s(b.top), s(b.right), s(b.bottom));
}

bool ranksNeighbour(int a, int b) {
  const int diff = std::abs(fnCardRank(a) - fnCardRank(b));
  return diff == 1 || diff == 12;
}

bool wasteAccepts(int card, int heldCount) {
  if (!fnWasteHasCard() || heldCount != 1 || fnRuleParam(rpWasteBuildsInSuit) != 2) return false;
  const int top = fnTopCardOf(StockPiles, kWasteSlot);
  return fnCardSuit(top) == fnCardSuit(card) && ranksNeighbour(top, card);
}

// The one row of pile 1, slot by slot; the special game moves.
bool dropOnRow(int card, const TTableRect& rect) {
  const TPileString& row = fnPileAt(TableauPiles, 0);
  const int length = static_cast<int>(row.size());
  int slot = 0;
  for (int position = 1; position + kCodeWidth - 1 <= length; position += kCodeWidth) {
    if (row.compare(static_cast<size_t>(position - 1), kCodeWidth, kGap) == 0) continue;
    ++slot;
    const int depth = (length - position + 1) / kCodeWidth - 1;
    const TTableRect target = cardRectAt(fnPileGeometry().cardPlace(fnTableauPileName(1), depth, false));
    if (overlaps(rect, target) && fnSpecialGames().moveInRowGrid(card, 0, slot)) return true;
  }
  return false;
}

// Grid games: index is 100 x pile number + slot. The pile number is read
// whole, so piles 10 and above address their own pile.
bool dropOnGrid(int card, const TTableRect& rect, int index) {
  const int pileNumber = index / 100;
  const int pile = std::max(pileNumber - 1, 0);
  const bool rowGrid = fnSpecialHas(hkDropInRowGrid);
  const int positions = fnCardCountOf(TableauPiles, pile);
  for (int slot = index - 100 * pileNumber; slot < positions; ++slot) {
    if (!overlaps(rect, cardRectAt(fnPileGeometry().slotPlace(pile, slot)))) continue;
    const bool moved = rowGrid ? fnSpecialGames().moveInRowGrid(card, pile, slot + 1)
                               : fnSpecialGames().moveIntoGap(card, pile, slot + 1);
    if (moved) return true;
  }
  return false;
}

// The executor's action for a drop on the target.
std::string dropAction(int kind, int index, bool automatic) {
  switch (kind) {
    case pkFoundation: return (automatic ? "Dest_Autoplay" : kFoundationPrefix) + std::to_string(index + 1);
    case pkTableau: return fnTableauPileName(index + 1);
    case pkReserve: return fnReservePileName(index + 1);
    default: return "Stock02";
  }
}

// Where the card would land; false when the target refuses it.
bool acceptsDrop(int card, const TTableRect& rect, int kind, int index, TTableRect& target) {
  const int held = fnHeldCountFromDrag(card);
  const TCardPlace place = topPlace(pileNameOf(kind, index));
  target = cardRectAt(place);
  if (kind == pkWaste) {
    if (fnRuleParam(rpWasteDropRule) == 4 || !place.shown()) return false;
  }
  if (kind == pkReserve && !place.shown()) return false;
  return overlaps(rect, target) && fnCanDropOnKind(card, kind, index, held);
}

void flyToTarget(int card, int kind, int index, const TDropFlags& flags) {
  TTableView& view = fnTableView();
  const bool single = fnSingleCardHeld();
  if (flags.liftImage) {
    view.liftCard(card, !(kind == pkTableau && !single));
    view.drawDragImage();
  }
  if (!flags.animate || fnReadCfgField(m_CardsAnimate) == "N") return;
  if (MainGame.m_bPointAndClick != 0) {
    MainGame.m_SelectedCard = 0;
    MainGame.m_ClickCount = 0;
    view.clearSelectionMark(DragRect);
  } else {
    view.liftDragImage();
  }
  const bool nextPlace = kind == pkTableau || (kind == pkFoundation && fnRuleParam(rpFoundationFanType) == 7);
  view.flyHeldCards(card, pileNameOf(kind, index), nextPlace);
}

// The pile the held cards come from: a drop there would only take them
// up and lay them down again.
bool isOwnPile(int card, int kind, int index) {
  const TPileLocation where = fnLocateCard(card);
  switch (kind) {
    case pkTableau: return where == fnTableauLocation(index + 1);
    case pkFoundation: return where == fnFoundationLocation(index + 1);
    case pkReserve: return where == fnReserveLocation(index + 1);
    case pkWaste: return where == kLocWaste;
    default: return false;
  }
}

bool isTutorShowing(int state) { return MainGame.m_TutorState == state; }

// The piles of a kind that a search may try, in its order.
std::vector<int> searchOrder(int card, int kind) {
  std::vector<int> order;
  const auto shown = [kind](int i) { return topPlace(pileNameOf(kind, i)).shown(); };
  switch (kind) {
    case pkFoundation:
      for (int f = 0; f < fnFoundationsInUse(); ++f)
        if (shown(f)) order.push_back(f);
      break;
    case pkTableau: {
      const TPileLocation own = fnLocateCard(card);
      for (const bool holding : {true, false})
        for (int t = 0; t < fnTableauPilesInUse(); ++t)
          if (fnIsPileEmpty(TableauPiles, t) != holding && t + 1 != own && shown(t)) order.push_back(t);
      break;
    }
    case pkReserve:
      for (int r = 0; r < fnReservesInUse(); ++r)
        if (shown(r)) order.push_back(r);
      break;
    case pkWaste:
      if (shown(0)) order.push_back(0);
      break;
    default: break;
  }
  return order;
}

// Each pile tried with the degenerate rectangle of its top card's place,
// which always meets the target.
bool dropOnFirst(int card, int kind, const std::vector<int>& piles, const TDropFlags& flags) {
  for (const int index : piles) {
    const TCardPlace place = topPlace(pileNameOf(kind, index));
    if (fnDropCards(card, {place.x, place.y, place.x, place.y}, flags, kind, index)) return true;
  }
  return false;
}

// Automatic moves before any card is played in games whose foundations
// start from a card the player chooses.
bool foundationsWaitForFirstCard() {
  for (int f = 0; f < fnFoundationsInUse(); ++f) {
    const int rule = fnRuleParam(rpFoundationStartRule(f));
    if ((rule != 92 && rule != 93) || !fnIsPileEmpty(FoundationPiles, f)) return false;
  }
  return true;
}

std::vector<int> autoFoundationOrder(int card) {
  std::vector<int> order;
  const int reach = fnRuleParam(rpAutoToFoundations);
  if (reach != 0 && reach != 1) return order;
  for (const int f : searchOrder(card, pkFoundation))
    if (reach == 0 || !fnIsPileEmpty(FoundationPiles, f)) order.push_back(f);
  return order;
}

}  // namespace

bool fnCanDropOnKind(int card, int kind, int index, int heldCount) {
  if (kind == pkWaste) return wasteAccepts(card, heldCount);
  if (kind != pkFoundation && kind != pkTableau && kind != pkReserve) return false;
  return fnCanDropOnPile(card, pileNameOf(kind, index), heldCount);
}

bool fnTryDropOnKind(int card, const TTableRect& rect, const TDropFlags& flags, int kind, int index) {
  if (kind == -1) return false;
  const TSpecialGameTraits& special = fnCurrentSpecialTraits();
  if (kind == pkTableau && special.has(hkRowCardMoves)) return dropOnRow(card, rect);
  if (kind == pkTableau && (special.has(hkDropIntoGap) || special.has(hkDropInRowGrid)))
    return dropOnGrid(card, rect, index);
  if (kind != pkFoundation && kind != pkTableau && kind != pkReserve && kind != pkWaste) return false;
  if (isOwnPile(card, kind, index)) return false;

  TTableRect target;
  if (!acceptsDrop(card, rect, kind, index, target)) return false;

  TTableView& view = fnTableView();
  if (isTutorShowing(kTutorHint) || isTutorShowing(kTutorDemo)) {
    // The arrow starts at the lifted cards, not at the point they are tried at.
    const bool shown = view.showMoveHint(card, kind == pkWaste ? 3 : kind, index, DragRect, target);
    if (isTutorShowing(kTutorHint) || !shown) return shown;
  }
  if (flags.followHint && MainGame.m_bHintShown != 0 && !isTutorShowing(kTutorDemo) &&
      !view.isHintTargetAllowed(card, kind, index))
    return false;

  flyToTarget(card, kind, index, flags);
  const bool moved = fnDoPileAction(static_cast<int16_t>(card), dropAction(kind, index, flags.automatic));
  if (moved && kind == pkTableau && special.has(hkDealGroups)) fnSeqListReplaceLast(kMarkTableauDrop);
  if (moved && special.has(hkDealGroups)) fnSpecialGames().drawStockCounter();
  return moved;
}

bool fnDropCards(int card, const TTableRect& rect, const TDropFlags& flags, int kind, int index) {
  std::vector<TDropTarget> candidates;
  if (kind == -1) {
    candidates = fnFindDropTargets(rect.left, rect.top, rect.right, rect.bottom);
    if (candidates.empty()) return false;
  } else {
    candidates.push_back({kind, index});
  }
  candidates.resize(4, TDropTarget{pkNone, 0});

  if (fnRuleParam(rpFirstMovePhase) != 0 && MainGame.m_MoveStep == 0 &&
      !fnIsPhaseMoveAllowed(card, "", candidates[0].kind, candidates[1].kind, candidates[2].kind, candidates[3].kind))
    return false;

  bool moved = false;
  if (fnRuleParam(rpTableauBuildRule(0)) == 129) {
    bool tableauDropped = false;
    if (fnStockHasCard()) {
      for (TDropTarget& candidate : candidates) {
        if (candidate.kind != pkTableau) continue;
        candidate.kind = pkNone;
        tableauDropped = true;
      }
    }
    for (const TDropTarget& candidate : candidates)
      if (!moved) moved = fnTryDropOnKind(card, rect, flags, candidate.kind, candidate.index);
    if (!moved && tableauDropped && MainGame.m_TutorState == kTutorNone &&
        (!flags.followHint || candidates[0].index == 0)) {
      fnTableView().returnDraggedCards(MainGame.m_HeldCard);
      fnShowInfoMsg(kTableauOnlyWhenStockEmpty);
    }
  } else {
    for (const TDropTarget& candidate : candidates)
      if (!moved) moved = fnTryDropOnKind(card, rect, flags, candidate.kind, candidate.index);
  }

  if (moved && !flags.automatic && MainGame.m_StatsPlayState < 1 && MainGame.m_TutorState != kTutorDemo)
    MainGame.m_StatsPlayState = 1;
  return moved;
}

bool fnDropOnFirstOfKind(int card, int kind, const TDropFlags& flags) {
  return dropOnFirst(card, kind, searchOrder(card, kind), flags);
}

void fnHoldCards(int card, int count, const TTableRect& rect) {
  DragImageHeight = CardHeight;
  if (count > 1) {
    // The fan of the run down to the pile's bottom; at least taller than one
    // card, so that a run is never taken for a single card.
    const TPileLocation where = fnLocateCard(card);
    const TCardPlace top = topPlace(fnIsTableauLocation(where) ? fnTableauPileName(where) : std::string());
    const int bottom = top.shown() ? top.y + CardHeight : rect.top + CardHeight;
    DragImageHeight = std::max(CardHeight + 1, bottom - rect.top);
  }
  MainGame.m_HeldCard = static_cast<int16_t>(card);
  GrabOffsetX = 0;
  GrabOffsetY = 0;
  MainGame.m_LastDragX = 0;
  MainGame.m_LastDragY = 0;
  DragRect = rect;
  if (count > 1) DragRect.bottom = rect.top + DragImageHeight;
  fnTableView().setDragRects(DragRect);
}

void fnReleaseHeldCards() {
  MainGame.m_HeldCard = 0;
  MainGame.m_HeldTopCard = 0;
}

bool fnAutoMoveCard(int card, const TTableRect& rect, const TAutoTargets& targets, bool automatic, bool oneCard,
                    bool followHint) {
  if (fnIsCardFaceDown(card)) return false;
  int count = 1;
  if (!oneCard) {
    const TPileLocation where = fnLocateCard(card);
    if (!fnIsTableauLocation(where)) return false;
    count = std::max(1, fnRunLength(card));
  }
  fnHoldCards(card, count, rect);
  MainGame.m_HeldTopCard = 0;

  const TDropFlags flags{true, true, automatic, followHint};
  bool moved = false;
  if (targets.foundations && oneCard && !(automatic && foundationsWaitForFirstCard()))
    moved = dropOnFirst(card, pkFoundation, autoFoundationOrder(card), flags);
  if (targets.tableau && !moved) moved = fnDropOnFirstOfKind(card, pkTableau, flags);
  if (targets.reserves && oneCard && !moved) moved = fnDropOnFirstOfKind(card, pkReserve, flags);
  if (targets.tableau && !moved) moved = fnDropOnFirstOfKind(card, pkWaste, flags);
  fnReleaseHeldCards();
  return moved;
}
