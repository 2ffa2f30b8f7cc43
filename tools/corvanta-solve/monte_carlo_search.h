#pragma once
// Monte Carlo in a model of its own: the grid's ranks and the stock's
// count; a depth-first search with a table of the positions seen. Two cards
// of one rank that touch (corner to corner too) leave together; a press on
// the stock closes the gaps, keeping the cards' order, and fills the gaps at
// the end from the stock. The stock's order is known to the search, which a
// player does not know. Its line is pressed through the driver before it is
// trusted.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvanta-solve/cell_search.h"

inline constexpr int kMonteCarloColumns = 5;
inline constexpr int kMonteCarloCells = kMonteCarloColumns * kMonteCarloColumns;

struct TMonteCarloBoard {
  std::array<int8_t, kMonteCarloCells> grid{};  // ranks, row by row; 0 a gap
  std::string stock;                            // ranks, top last
};

struct TMonteCarloMove {
  int8_t first = -1;  // -1: the stock is pressed
  int8_t second = -1;
};

class TMonteCarloSearch {
 public:
  explicit TMonteCarloSearch(long budget) : budget_(budget) {}

  TCellVerdict solve(const TMonteCarloBoard& dealt, std::vector<TMonteCarloMove>& line);
  long expanded() const { return expanded_; }

 private:
  struct TKey {
    uint64_t low;
    uint64_t high;
    bool operator==(const TKey& other) const = default;
  };
  struct TKeyHash {
    size_t operator()(const TKey& key) const { return key.low * 0x9e3779b97f4a7c15ULL ^ key.high; }
  };
  bool search(TMonteCarloBoard& board, std::vector<TMonteCarloMove>& line);
  static TKey key(const TMonteCarloBoard& board);

  long budget_;
  long expanded_ = 0;
  std::unordered_set<TKey, TKeyHash> seen_;
};

void fnApplyMonteCarloMove(TMonteCarloBoard& board, const TMonteCarloMove& move);
// Whether the stock press changes the grid: a gap to fill, or to close.
bool fnMonteCarloStockApplies(const TMonteCarloBoard& board);

// Whether the current game is one the model plays, and its board.
bool fnMonteCarloGameFromEngine(TMonteCarloBoard& board);
// The driver's presses of a move.
std::vector<std::string> fnMonteCarloCommands(const TMonteCarloMove& move);
