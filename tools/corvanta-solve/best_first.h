#pragma once
// Best-first search: the most promising position found so far is expanded
// next, by the board value less a cost per move. Positions that play alike
// are expanded once. Stronger than the depth-first search on games whose
// moves rarely lead anywhere at once (the builders of two decks).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvanta-solve/board_value.h"
#include "corvanta-solve/solver_state.h"
#include "engine/game/game_state.h"

struct TBestFirstOptions {
  long budget = 200000;   // positions expanded
  bool lateral = false;   // try moves that shift a run between fitting cards
  bool progress = false;  // report the search's front on the error stream
  TValueWeights weights;
};

class TBestFirstSearch {
 public:
  explicit TBestFirstSearch(const TBestFirstOptions& options) : options_(options) {}

  // Searches from the current board; the winning commands in `line`.
  bool solve(std::vector<std::string>& line);
  long expanded() const { return expanded_; }
  bool exhausted() const { return open_.empty(); }

 private:
  struct TNode {
    std::unique_ptr<TGameState> state;  // dropped once the node is expanded
    int32_t parent;
    int32_t depth;
    std::string move;
  };

  // Tries every move of the node; true when one wins.
  bool expand(int32_t index);
  void reportProgress(int32_t index) const;
  std::vector<std::string> lineTo(int32_t index, const std::string& lastMove) const;

  TBestFirstOptions options_;
  std::vector<TNode> nodes_;
  std::vector<std::pair<int64_t, int32_t>> open_;  // heap of (priority, node)
  std::unordered_set<uint64_t> seen_;
  std::vector<std::string> winningLine_;
  long expanded_ = 0;
};
