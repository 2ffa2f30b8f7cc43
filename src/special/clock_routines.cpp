#include "special/clock_routines.h"

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_string.h"
#include "engine/game/end_game.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/ports/table_view.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"

namespace {

constexpr int kClockPiles = 13;

bool topIsFaceDown(int pile) {
  const int top = fnTopCardOf(TableauPiles, pile);
  return top >= 1 && fnIsCardFaceDown(top);
}

void cycle(int pile) {
  TPileString& cards = TableauPiles[static_cast<size_t>(pile)];
  if (cards.size() < 2 * kCodeWidth) return;
  const std::string top = cards.substr(cards.size() - kCodeWidth);
  cards = top + cards.substr(0, cards.size() - kCodeWidth);
  fnSetCardFace(CardTable, fnTopCardOf(TableauPiles, pile), "1");
  fnTableView().redrawTableauPile(pile + 1);
}

// The pile that plays next once a pile's own card came up: the next one (up
// to the last numbered pile) whose top is still face down, else the first such
// pile before it; -1 when none is left.
int nextFaceDownPile(int pile) {
  const int piles = std::min(kClockPiles, fnTableauPilesInUse());
  for (int p = pile + 1; p < piles; ++p)
    if (topIsFaceDown(p)) return p;
  for (int p = 0; p < pile; ++p)
    if (topIsFaceDown(p)) return p;
  return -1;
}

}  // namespace

bool fnMoveTopCardToBottom(int pile) {
  cycle(pile);
  fnCycleMatchedPile(pile);
  return true;
}

bool fnCycleMatchedPile(int pile) {
  // A pile cycled again ends at a card of another number or at a face-up
  // card below: the loop is bounded by the pile's length.
  for (int guard = 0; guard < 2 * kClockPiles * 4 && fnSpecialHas(ruleLostWithKingsOnPile13); ++guard) {
    const int top = fnTopCardOf(TableauPiles, pile);
    if (top < 1 || fnIsCardFaceDown(top) || fnCardRank(top) != pile + 1) break;
    const std::vector<int> cards = fnPileCodes(TableauPiles[static_cast<size_t>(pile)]);
    if (cards.size() >= 2 && fnIsCardFaceDown(cards[cards.size() - 2])) {
      cycle(pile);
      continue;
    }
    const int next = nextFaceDownPile(pile);
    if (next < 0) break;
    cycle(next);
    pile = next;
  }
  fnUpdateScore();
  if (fnRefreshWonFlag()) fnEndGame();
  return true;
}

bool fnCheckFoundationsFull() {
  for (int i = 0; i + 1 < fnTableauPilesInUse(); ++i)
    if (fnIsPileEmpty(TableauPiles, i)) return false;
  return true;
}

bool fnIsTopSumNinetyOne() {
  int sum = 0;
  for (int i = 0; i < fnTableauPilesInUse(); ++i) {
    const int top = fnTopCardOf(TableauPiles, i);
    if (top < 1) break;
    sum += fnCardRank(top);
  }
  return sum == 91;
}
