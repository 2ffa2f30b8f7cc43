#include "special/clock_routines.h"

#include <algorithm>
#include <vector>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/board_snapshot.h"
#include "engine/board/pile_string.h"
#include "engine/board/undo_history.h"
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

namespace {

constexpr int kRowCells = 13;
constexpr int kUpperCellFirst = 13;
constexpr int kUpperCellLast = 21;
constexpr int kSizesCompared = 4;

// Lines first to first + count - 1 of a history list all hold a card.
bool fnIsSnapshotBlockFull(const TSnapshotList& lines, size_t first, int count) {
  for (size_t i = first; i < first + static_cast<size_t>(count); ++i)
    if (i >= lines.size() || fnSnapshotLineCardCount(lines[i]) == 0) return false;
  return true;
}

int rowVacancies() {
  int vacancies = 0;
  for (int i = 0; i < kRowCells; ++i)
    if (fnTopCardOf(TableauPiles, i) < 1) ++vacancies;
  return vacancies;
}

}  // namespace

std::vector<int> fnStockSizesSinceRowFull() {
  const size_t steps = static_cast<size_t>(fnUndoStepCount());
  size_t first = 0;
  for (size_t step = steps; step-- > 0;)
    if (fnIsSnapshotBlockFull(UndoTableau, step * kTableauCount, kRowCells)) {
      first = step + 1;
      break;
    }
  std::vector<int> sizes;
  for (size_t step = first; step < steps && static_cast<int>(sizes.size()) < kSizesCompared; ++step) {
    const int size = fnSnapshotLineCardCount(UndoStock[step * kStockGroupSize + kStockSlot]);
    if (sizes.empty() || sizes.back() != size) sizes.push_back(size);
  }
  return sizes;
}

bool fnCheckSecondRowFilled() {
  if (UndoStock.size() < static_cast<size_t>(3 * kStockGroupSize)) return true;
  const int vacancies = rowVacancies();
  if (vacancies == 0) return true;
  // The row was full at none of these sizes, nor is it now.
  std::vector<int> sizes = fnStockSizesSinceRowFull();
  const int now = fnCardCountOf(StockPiles, kStockSlot);
  if (sizes.empty() || sizes.back() != now) sizes.push_back(now);
  if (static_cast<int>(sizes.size()) < kSizesCompared) return true;
  for (int i = 1; i < kSizesCompared; ++i)
    if (sizes[i - 1] - sizes[i] != 1) return true;
  // Three single cards have turned past the vacancies: they must be filled
  // first, when there are cards enough to fill them.
  int cardsAtHand = fnWasteCardCount();
  for (int i = kUpperCellFirst; i <= kUpperCellLast; ++i) cardsAtHand += fnCardCountOf(TableauPiles, i);
  return cardsAtHand < vacancies;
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
