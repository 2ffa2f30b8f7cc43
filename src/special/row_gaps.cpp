// Rows that close up behind removed cards: the rows of seven piles slide
// their piles left, and the one-row tableau shows its cards moving up.
#include <algorithm>

#include "core/cfg_register.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/row_places.h"
#include "engine/board/fly_card.h"
#include "engine/play/after_move_rules.h"
#include "engine/ports/table_view.h"
#include "special/special_games.h"

namespace {
constexpr int kRowLength = 7;
constexpr int kRows = 3;

bool inRows(int pile) { return pile >= 0 && pile < kRowLength * kRows; }
int rowStart(int pile) { return pile / kRowLength * kRowLength; }

void slidePileIntoGap(int from, int to) {
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsTableau));
  while (!fnIsPileEmpty(TableauPiles, from)) {
    const int bottom = fnBottomCardOf(TableauPiles, from);
    fnFlyCardBetween(bottom, fnTableauLocation(from + 1), fnTableauLocation(to + 1), "", fnIsCardFaceDown(bottom));
    fnWaitMs(10);
  }
  fnStopGameSound();
}
}  // namespace

bool TSpecialGames::closeRowGap(int pile) {
  if (!inRows(pile)) return false;
  int holding = 0;
  for (int i = rowStart(pile); i < rowStart(pile) + kRowLength; ++i) holding += fnIsPileEmpty(TableauPiles, i) ? 0 : 1;
  return holding == 1;
}

void TSpecialGames::slideRowPiles(int pile) {
  if (!inRows(pile)) return;
  const int first = rowStart(pile), end = first + kRowLength;
  for (int gap = first; gap < end; ++gap) {
    if (!fnIsPileEmpty(TableauPiles, gap)) continue;
    int next = gap + 1;
    while (next < end && fnIsPileEmpty(TableauPiles, next)) ++next;
    if (next >= end) return;
    slidePileIntoGap(next, gap);
  }
}

void TSpecialGames::closeSingleRowGap(const TRowPlaces& before) {
  // The row string has closed already: each card behind the gap leaves its
  // old place, from the gap on, so the place it lands on is always free.
  TTableView& view = fnTableView();
  fnPlayGameSoundLoop("Shuffle", fnCfgFlag(m_SoundsTableau));
  for (const TRowCardPlace& now : fnRowCardPlaces()) {
    const auto was =
        std::find_if(before.begin(), before.end(), [&](const TRowCardPlace& b) { return b.card == now.card; });
    if (was == before.end() || was->place == now.place) continue;
    view.flyCardBetweenPlaces(now.card, was->place, now.place, true);
  }
  view.repaintTable();
  fnStopGameSound();
}

void TSpecialGames::stripGapsWhenStockEmpty() {
  // While the stock still deals into the gaps they keep their places.
  if (fnStockHasCard()) return;
  fnStripTrailingGaps();
}
