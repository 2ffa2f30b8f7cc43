/*
 * Plays extra cards through the ordinary pile action as a consequence of a move already made.
 * Since that move has its own undo step, each follow-up action has its step dropped and its move
 * count taken back.
 */
#include "special/court_and_circle.h"

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_names.h"
#include "engine/board/undo_history.h"
#include "engine/play/pile_action.h"
#include "engine/ports/table_view.h"
#include "engine/rules/special_traits.h"

namespace {
constexpr int kCirclePiles = 13;
constexpr int kFoundationRow = 4;
}  // namespace

bool fnMoveCourtCardToFoundation(int card) {
  const int rank = fnCardRank(card);
  if (rank != 11 && rank != 13) return false;
  // Codes run by rank within a suit, so King - 1 is its Queen and Jack - 10 its Ace.
  const int companion = rank == 13 ? card - 1 : card - 10;
  int shown = -1;
  for (int f = 0; f < fnFoundationsInUse() && shown < 0; ++f)
    if (fnTopCardOf(FoundationPiles, f) == card) shown = f;
  if (shown < kFoundationRow) return false;
  // Index and name differ by one: a King at index 5, foundation 6, sends its Queen to foundation
  // 2.
  if (!fnDoPileAction(static_cast<int16_t>(companion), fnFoundationPileName(shown - kFoundationRow + 1))) return false;
  fnTableView().redrawPile(fnFoundationPileName(shown + 1));
  fnDropUndoSteps(1);
  fnSubtractMoves(1);
  return true;
}

int fnFindRankCircleStart() {
  for (int start = 0; start < kCirclePiles; ++start) {
    bool circle = true;
    // The modulo wraps the circle: with start 11, k = 2 reads pile index 0, which must show a 3.
    for (int k = 0; k < kCirclePiles && circle; ++k)
      circle = fnCardRank(fnBottomCardOf(TableauPiles, (start + k) % kCirclePiles)) == k + 1;
    if (circle) return start;
  }
  return -1;
}

bool fnCollectRankCircle() {
  if (fnFindRankCircleStart() < 0) return false;
  // The exchange game keeps its selection on the first foundation. The move
  // or exchange that completed the circle keeps its own undo step; the
  // collection joins it.
  const int target = fnSpecialHas(prsExchangeTwoCards) ? 2 : 1;
  for (int pile = 0; pile < kCirclePiles; ++pile) {
    const int card = fnBottomCardOf(TableauPiles, pile);
    fnSetCardFace(CardTable, card, "0");
    if (!fnDoPileAction(static_cast<int16_t>(card), fnFoundationPileName(target))) continue;
    // Set again so that the card ends face down whatever face the action left it.
    fnSetCardFace(CardTable, card, "0");
    fnTableView().showPile(fnFoundationPileName(target));
    fnDropUndoSteps(1);
    fnSubtractMoves(1);
  }
  // The loop took back the count of each successful action; this adds the single move for the
  // whole collection.
  fnAddMove();
  return true;
}
