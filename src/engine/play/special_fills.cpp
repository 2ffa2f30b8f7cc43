// The fills of single special games (codes 80, 14 and 75).
#include <algorithm>

#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/sounds.h"
#include "engine/play/auto_fill.h"
#include "engine/board/board_queries.h"
#include "engine/play/card_flights.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/ports/table_view.h"
#include "engine/board/undo_history.h"

namespace {

bool isGap(int pile, int position) {
  return fnPileCodeAt(TableauPiles[static_cast<size_t>(pile)], static_cast<size_t>(position) * kCodeWidth) == 0;
}

int lastPileHolding() {
  for (int t = fnTableauPilesInUse() - 1; t >= 0; --t)
    if (!fnIsPileEmpty(TableauPiles, t)) return t;
  return -1;
}

// Pile `to` takes the whole of pile `from`, its bottom card flying across.
void movePileContent(int from, int to) {
  TTableView& view = fnTableView();
  const std::string fromName = fnTableauPileName(from + 1);
  const std::string toName = fnTableauPileName(to + 1);
  TableauPiles[static_cast<size_t>(to)] = TableauPiles[static_cast<size_t>(from)];
  TableauPiles[static_cast<size_t>(from)].clear();
  view.showPile(fromName);
  view.flyCard(fnBottomCardOf(TableauPiles, to), fromName, toName, false);
  view.showPile(toName);
}

}  // namespace

bool fnFillTableauRowsFromStock() {
  const bool tutor = MainGame.m_TutorState != kTutorNone;
  if (tutor && fnStockHasCard()) fnTableView().showStockHint(kStockSlot);
  if (tutor && MainGame.m_TutorState != kTutorDemo) return fnStockHasCard();
  fnPushUndoSnapshot(true, true);
  int longest = 0;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) longest = std::max(longest, fnCardCountOf(TableauPiles, t));
  bool dealt = false;
  for (int t = 0; t < fnTableauPilesInUse(); ++t) {
    for (int p = std::min(10, fnCardCountOf(TableauPiles, t)) - 1; p >= 0; --p)
      if (fnStockHasCard() && isGap(t, p)) {
        fnFlyCardFaceUp(t, p, fnTopCardOf(StockPiles, kStockSlot));
        dealt = true;
      }
    while (fnCardCountOf(TableauPiles, t) < longest && fnStockHasCard()) {
      TableauPiles[static_cast<size_t>(t)] += kGap;
      fnFlyCardFaceUp(t, fnCardCountOf(TableauPiles, t) - 1, fnTopCardOf(StockPiles, kStockSlot));
      dealt = true;
    }
  }
  if (dealt) fnAddMove();
  else fnPopUndoStep();
  return dealt;
}

void fnFillGapsFromRight() {
  int last = lastPileHolding();
  if (last < 0) return;
  bool moved = false;
  for (int e = 0; e <= last; ++e) {
    if (!fnIsPileEmpty(TableauPiles, e)) continue;
    const int r = lastPileHolding();
    if (r <= e) break;
    if (!moved) fnPushUndoSnapshot(true, true);
    moved = true;
    movePileContent(r, e);
    fnPlayGameSound("Shuffle", fnCfgFlag(m_SoundsTableau));
    last = r - 1;
    e = -1;
  }
  if (moved) fnAddMove();
  else fnShowInfoMsg("No tableau space to fill.");
}

void fnCompactTableauLeft() {
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsTableau));
  for (int e = 0; e < fnTableauPilesInUse(); ++e) {
    if (!fnIsPileEmpty(TableauPiles, e)) continue;
    int next = e + 1;
    while (next < fnTableauPilesInUse() && fnIsPileEmpty(TableauPiles, next)) ++next;
    if (next >= fnTableauPilesInUse()) break;
    movePileContent(next, e);
  }
  fnStopGameSound();
}
