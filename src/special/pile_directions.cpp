/*
 * Keeps a direction digit for each of eight tableau piles, packed four to a decimal number in two
 * MainGame fields, and turns a pile over on request. fnReversePileOrder tests whether the turn is
 * allowed, then rewrites the pile, flips its digit, counts the move and redraws. The step mark it
 * leaves carries the pile index, which lets carryStepMark flip the same digit when the step is
 * undone or redone.
 */
#include "special/pile_directions.h"

#include <array>
#include <string>
#include <vector>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"
#include "engine/board/main_game.h"
#include "engine/board/move_counter.h"
#include "engine/board/pile_string.h"
#include "engine/board/seq_lists.h"
#include "engine/board/undo_history.h"
#include "engine/game/end_game.h"
#include "engine/game/score.h"
#include "engine/game/win_check.h"
#include "engine/ports/table_view.h"
#include "engine/rules/special_traits.h"
#include "special/special_games.h"
#include "special/table_indicators.h"

namespace {

constexpr int kPiles = 8;
constexpr int kFirstPile = 2;  // piles 1 and 2 keep one direction
constexpr int kFirstMark = 11;
constexpr std::array<int, 4> kPlace{1000, 100, 10, 1};

int16_t& digitsOf(int index) { return index < 4 ? MainGame.m_PileDirs1 : MainGame.m_PileDirs2; }

}  // namespace

int fnGetPileDirection(int index) {
  if (index < 0 || index >= kPiles) return 0;
  // Index 0 owns the thousands digit. With 1221 stored, index 1 gives 1221 / 100 = 12, then 12 %
  // 10 = 2.
  return digitsOf(index) / kPlace[static_cast<size_t>(index % 4)] % 10;
}

void fnFlipPileDirection(int index) {
  const int digit = fnGetPileDirection(index);
  // A bad index reads as 0 and stops here, before it could be used to look up kPlace.
  if (digit != 1 && digit != 2) return;
  const int place = kPlace[static_cast<size_t>(index % 4)];
  // The digit moves between 1 and 2, so there is no carry: flipping index 1 turns 1221 into 1121.
  digitsOf(index) = static_cast<int16_t>(digitsOf(index) + (digit == 1 ? place : -place));
}

int fnReversedPileMark(int index) { return kFirstMark + index; }

int fnPileOfReversedMark(int mark) { return mark >= kFirstMark && mark < kFirstMark + kPiles ? mark - kFirstMark : -1; }

bool TSpecialGames::reversePileOrder(int index) { return fnReversePileOrder(index); }

// An undone turn-over turns the direction back; a redone one turns it again.
void TSpecialGames::carryStepMark(int mark) {
  if (const int index = fnPileOfReversedMark(mark); index >= 0) fnFlipPileDirection(index);
}

bool fnReversePileOrder(int index) {
  if (!fnSpecialHas(rulePileDirections) || index < 0 || index >= kPiles || fnStockHasCard()) return false;
  const int pile = index + kFirstPile;
  if (fnIsPileEmpty(TableauPiles, pile)) return false;
  fnPushUndoSnapshot(true, true);
  fnPushUndoSnapshot(false, true);
  fnSeqListReplaceLast(fnReversedPileMark(index));
  std::vector<int> cards = fnPileCodes(TableauPiles[static_cast<size_t>(pile)]);
  std::string reversed;
  for (auto card = cards.rbegin(); card != cards.rend(); ++card) reversed += fnCardCodeText(*card);
  TableauPiles[static_cast<size_t>(pile)] = reversed;
  fnFlipPileDirection(index);
  fnAddMove();
  // The view counts piles from 1, the array from 0: index 0 is array slot 2 and pile 3.
  fnTableView().redrawTableauPile(pile + 1);
  fnDrawDirectionCaptionsNow();
  fnUpdateScore();
  if (fnRefreshWonFlag()) fnEndGame();
  return true;
}
