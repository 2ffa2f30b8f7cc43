// The row whose columns each take one suit: an exchange that brings two
// cards to columns of their suits, their way on to the foundations, and the
// row closing up behind a card that left it.
#include <algorithm>

#include "core/card_codes.h"
#include "core/cfg_register.h"
#include "core/sounds.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/pile_string.h"
#include "engine/board/row_places.h"
#include "engine/board/undo_history.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/play/click_moves.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/ports/table_view.h"
#include "special/column_suit_games.h"
#include "special/column_suits.h"
#include "special/folded_steps.h"
#include "special/special_games.h"

namespace {
TRowCodes rowCodes() { return fnPileCodes(fnPileAt(TableauPiles, 0)); }

TColumnSuits columnSuits() {
  TColumnSuits suits{};
  suits.fill(-1);
  for (int c = 1; c <= kSuitColumns; ++c)
    if (const int top = fnTopCardOf(FoundationPiles, kSuitColumns + c - 1); top > 0)
      suits[static_cast<size_t>(c)] = fnCardSuit(top);
  return suits;
}

// The card goes on to its column's foundation when the right button's
// options send cards there.
void offerToFoundation(int card) {
  const TRowCodes row = rowCodes();
  const auto at = std::find(row.begin(), row.end(), card);
  if (at == row.end()) return;
  const TCardPlace place = fnPileGeometry().slotPlace(0, static_cast<int>(at - row.begin()));
  fnRightClickMove(fnTableauPileName(1), card, {place.x, place.y, place.x + CardWidth, place.y + CardHeight});
}
}  // namespace

bool fnSwapColumnCards(int card, int n) {
  TRowCodes row = rowCodes();
  if (!fnCanSwapColumnCards(row, columnSuits(), card, n)) return false;
  const int other = fnRowCardAt(row, n);
  TFoldedSteps steps;
  fnAddMove();
  fnPushUndoSnapshot(true, true);
  if (MainGame.m_bPointAndClick != 0 && MainGame.m_SelectedCard != 0) {
    MainGame.m_SelectedCard = 0;
    MainGame.m_ClickCount = 0;
  }
  std::iter_swap(std::find(row.begin(), row.end(), card), std::find(row.begin(), row.end(), other));
  TableauPiles[0] = fnPileOfCodes(row);
  fnPushUndoSnapshot(false, true);
  fnRefreshWonFlag();
  fnTableView().repaintTable();
  fnPlayGameSound("card_down", fnCfgFlag(m_SoundsCardDown));
  const bool otherFirst = fnIsBeforeInRow(row, card, other);
  offerToFoundation(otherFirst ? other : card);
  offerToFoundation(otherFirst ? card : other);
  // The exchange and the cards it sent on are one move and one undo step.
  steps.fold(1, 1);
  fnUpdateScore();
  fnRefreshWonFlag();
  return true;
}

void TSpecialGames::moveRowCard(int card, const std::vector<int>&) {
  const TRowCodes row = rowCodes();
  const TRowCodes rest = fnRowWithoutCard(row, card);
  if (rest.size() == row.size()) return;
  const TRowPlaces before = fnRowCardPlaces();
  TableauPiles[0] = fnPileOfCodes(rest);
  closeSingleRowGap(before);
}
