#include "corvanta-solve/best_first.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "core/state.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "corvanta-solve/solver_moves.h"

bool TBestFirstSearch::solve(std::vector<std::string>& line) {
  seen_.insert(fnPositionHash());
  addNode(-1, 0, {});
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

void TBestFirstSearch::addNode(int32_t parent, int32_t depth, const std::string& move) {
  const auto index = static_cast<int32_t>(nodes_.size());
  const bool keepsGame = parent < 0 || depth % std::max(options_.wholeGameEvery, 1) == 0;
  const int32_t keeper = keepsGame ? index : nodes_[static_cast<size_t>(parent)].keeper;
  nodes_.push_back(
      {keepsGame ? std::make_unique<TGameState>(fnCurrentGameState()) : nullptr, parent, depth, keeper, 0, move});
  ++nodes_[static_cast<size_t>(keeper)].users;
}

std::unique_ptr<TGameState> TBestFirstSearch::gameOf(int32_t index) {
  const int32_t keeper = nodes_[static_cast<size_t>(index)].keeper;
  const TGameState& kept = *nodes_[static_cast<size_t>(keeper)].state;
  fnSetGameState(kept);
  if (keeper == index) return std::make_unique<TGameState>(kept);
  std::vector<const std::string*> moves;
  for (int32_t at = index; at != keeper; at = nodes_[static_cast<size_t>(at)].parent)
    moves.push_back(&nodes_[static_cast<size_t>(at)].move);
  for (auto move = moves.rbegin(); move != moves.rend(); ++move) fnMakeSolverMove(**move);
  return std::make_unique<TGameState>(fnCurrentGameState());
}

bool TBestFirstSearch::expand(int32_t index) {
  const std::unique_ptr<TGameState> state = gameOf(index);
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
      addNode(index, depth, move.command);
      open_.push_back({priority, static_cast<int32_t>(nodes_.size() - 1)});
      std::push_heap(open_.begin(), open_.end());
    }
    fnSetGameState(*state);
  }
  // Expanded: the node no longer needs its keeper's game.
  TNode& keeper = nodes_[static_cast<size_t>(nodes_[static_cast<size_t>(index)].keeper)];
  if (--keeper.users == 0) keeper.state.reset();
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
