#include "corvanta-solve/depth_search.h"

#include <algorithm>

#include "core/state.h"

bool TDepthSearch::solve(std::vector<std::string>& line) {
  if (fnGetStateFlag(sfGameWon) || !fnGetStateFlag(sfGameInProgress)) return won_;
  if (--budget_ < 0) return false;
  if (!seen_.insert(fnPositionHash()).second) return false;
  const TGameState state = fnCurrentGameState();
  std::vector<TSolverMove> moves = fnSolverMoves(false);
  if (lookAhead_) rankByOutcome(moves, state);
  for (const TSolverMove& move : moves) {
    const TMoveResult result = fnMakeSolverMove(move.command);
    if (result != TMoveResult::refused) {
      line.push_back(move.command);
      if (result == TMoveResult::won) return won_ = true;
      if (solve(line)) return true;
      line.pop_back();
    }
    if (budget_ < 0) return false;
    fnSetGameState(state);
  }
  return false;
}

// Each move tried and its board valued; the best first, the stock last.
void TDepthSearch::rankByOutcome(std::vector<TSolverMove>& moves, const TGameState& state) {
  for (TSolverMove& move : moves) {
    if (move.command == "stock") {
      move.score = -1000000;
      continue;
    }
    fnMakeSolverMove(move.command);
    move.score = fnBoardValue(weights_) + move.score / 10;
    fnSetGameState(state);
  }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const TSolverMove& a, const TSolverMove& b) { return a.score > b.score; });
}
