#include "corvanta-solve/best_first.h"

#include <algorithm>
#include <iostream>

#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "corvanta-solve/solver_moves.h"

bool TBestFirstSearch::solve(std::vector<std::string>& line) {
  seen_.insert(fnPositionHash());
  nodes_.push_back({std::make_unique<TGameState>(fnCurrentGameState()), -1, 0, {}});
  open_.push_back({0, 0});
  while (!open_.empty() && expanded_ < options_.budget) {
    std::pop_heap(open_.begin(), open_.end());
    const int32_t index = open_.back().second;
    open_.pop_back();
    ++expanded_;
    if (expand(index)) {
      line = winningLine_;
      return true;
    }
  }
  return false;
}

bool TBestFirstSearch::expand(int32_t index) {
  const std::unique_ptr<TGameState> state = std::move(nodes_[static_cast<size_t>(index)].state);
  fnSetGameState(*state);
  if (options_.progress && expanded_ % 5000 == 0) reportProgress(index);
  const int32_t depth = nodes_[static_cast<size_t>(index)].depth + 1;
  for (const TSolverMove& move : fnSolverMoves(options_.lateral)) {
    const TMoveResult result = fnMakeSolverMove(move.command);
    if (result == TMoveResult::won) {
      winningLine_ = lineTo(index, move.command);
      return true;
    }
    if (result == TMoveResult::moved && fnGetStateFlag(sfGameInProgress) && seen_.insert(fnPositionHash()).second) {
      const int64_t priority = int64_t{fnBoardValue(options_.weights)} + int64_t{options_.weights.move} * depth;
      nodes_.push_back({std::make_unique<TGameState>(fnCurrentGameState()), index, depth, move.command});
      open_.push_back({priority, static_cast<int32_t>(nodes_.size() - 1)});
      std::push_heap(open_.begin(), open_.end());
    }
    fnSetGameState(*state);
  }
  return false;
}

// The board being expanded, in short.
void TBestFirstSearch::reportProgress(int32_t index) const {
  int home = 0;
  int down = 0;
  for (int f = 0; f < fnFoundationsInUse(); ++f) home += fnCardCountOf(FoundationPiles, f);
  for (int t = 0; t < fnTableauPilesInUse(); ++t)
    for (const int card : fnPileCodes(TableauPiles[static_cast<size_t>(t)])) down += fnIsCardFaceDown(card) ? 1 : 0;
  std::cerr << expanded_ << " expanded, " << open_.size() << " open: depth " << nodes_[static_cast<size_t>(index)].depth
            << ", value " << fnBoardValue(options_.weights) << ", home " << home << ", face down " << down << ", stock "
            << fnCardCountOf(StockPiles, kStockSlot) << "\n";
}

std::vector<std::string> TBestFirstSearch::lineTo(int32_t index, const std::string& lastMove) const {
  std::vector<std::string> line{lastMove};
  for (int32_t at = index; at > 0; at = nodes_[static_cast<size_t>(at)].parent)
    line.push_back(nodes_[static_cast<size_t>(at)].move);
  std::reverse(line.begin(), line.end());
  return line;
}
