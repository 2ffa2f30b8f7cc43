#include "engine/board/move_counter.h"

#include "core/state.h"
#include "engine/ports/table_view.h"

namespace {
void showMoves() { fnTableView().showMoveCount(StateInts[siMoveCount] + StateInts[siUndoCount]); }
}  // namespace

void fnAddMove() {
  ++StateInts[siMoveCount];
  showMoves();
}

void fnSubtractMoves(int count) {
  StateInts[siMoveCount] -= count;
  showMoves();
}
