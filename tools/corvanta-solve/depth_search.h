#pragma once
// Depth-first search from the current board, moves in the order they look
// best (or, with look-ahead, by the board each leaves). Finds easy games
// fast; a budget of positions bounds it.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvanta-solve/board_value.h"
#include "corvanta-solve/solver_moves.h"
#include "corvanta-solve/solver_state.h"
#include "engine/game/game_state.h"

class TDepthSearch {
 public:
  TDepthSearch(long budget, bool lookAhead, const TValueWeights& weights)
      : budget_(budget), start_(budget), lookAhead_(lookAhead), weights_(weights) {}

  // The winning commands in `line`, when found.
  bool solve(std::vector<std::string>& line);
  // Every position the moves reach was seen within the budget.
  bool exhausted() const { return budget_ >= 0; }
  long expanded() const { return start_ - std::max(budget_, 0L); }

 private:
  void rankByOutcome(std::vector<TSolverMove>& moves, const TGameState& state);

  long budget_;
  long start_;
  bool lookAhead_;
  TValueWeights weights_;
  bool won_ = false;
  std::unordered_set<uint64_t> seen_;
};
