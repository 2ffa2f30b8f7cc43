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
  // A position keeps its whole game only on every so many levels; the others
  // keep their move and are played again from the nearest one above.
  int wholeGameEvery = 8;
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
    std::unique_ptr<TGameState> state;  // dropped once no open node plays on from it
    int32_t parent;
    int32_t depth;
    int32_t keeper;  // the nearest node up the line, this one included, that keeps its game
    int32_t users;   // open nodes that play on from this one's game
    std::string move;
  };

  void addNode(int32_t parent, int32_t depth, const std::string& move);
  // The node's game, made current: its keeper's, with the moves from there
  // played again.
  std::unique_ptr<TGameState> gameOf(int32_t index);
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
