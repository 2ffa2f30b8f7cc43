/*
 * Compares the undo step and move counters with a remembered baseline, so fold can merge the
 * surplus into the step before it.
 */
#include "special/folded_steps.h"

#include "core/state.h"
#include "engine/board/move_counter.h"
#include "engine/board/undo_history.h"
#include "engine/game/win_check.h"

TFoldedSteps::TFoldedSteps() : steps_(fnUndoStepCount()), moves_(StateInts[siMoveCount]) {}

int TFoldedSteps::stepsSince() const { return fnUndoStepCount() - steps_; }
int TFoldedSteps::movesSince() const { return StateInts[siMoveCount] - moves_; }

// With 4 steps pushed and keptSteps 1, 3 are dropped; the baseline is then retaken.
void TFoldedSteps::fold(int keptMoves, int keptSteps) {
  if (const int steps = stepsSince() - keptSteps; steps > 0) fnDropUndoSteps(steps);
  if (const int extra = movesSince() - keptMoves; extra != 0) fnSubtractMoves(extra);
  fnRefreshWonFlag();
  steps_ = fnUndoStepCount();
  moves_ = StateInts[siMoveCount];
}
