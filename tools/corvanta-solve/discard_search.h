#pragma once
// The games that play the top card of a pile onto one discard pile when its
// rank is one above or below the discard's (Golf, Black Hole), in a model of
// their own: a depth-first search over the ranks alone, tallest pile first,
// with positions that differ only in the order of the piles taken as one.
// Its line is pressed through the driver before it is trusted. The stock's
// order is known to the search, which a player does not know.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvanta-solve/cell_search.h"

struct TDiscardBoard {
  std::vector<std::string> piles;  // ranks, bottom first
  std::string stock;               // ranks, top last
  int8_t top = 0;                  // the discard pile's top rank, 0 when empty
};

struct TDiscardRules {
  bool kingAndAce = false;  // a King and an Ace follow each other
};

class TDiscardSearch {
 public:
  TDiscardSearch(const TDiscardRules& rules, long budget) : rules_(rules), budget_(budget) {}

  // Each move is a pile (0-based), or -1 for a stock press.
  TCellVerdict solve(const TDiscardBoard& dealt, std::vector<int>& line);
  long expanded() const { return expanded_; }

 private:
  bool search(TDiscardBoard& board, std::vector<int>& line);
  bool follows(int a, int b) const;
  uint64_t key(const TDiscardBoard& board) const;

  TDiscardRules rules_;
  long budget_;
  long expanded_ = 0;
  std::unordered_set<uint64_t> seen_;
};

// Whether the current game is one the model plays, its rules and its board.
bool fnDiscardGameFromEngine(TDiscardRules& rules, TDiscardBoard& board);
std::string fnDiscardCommand(int move);
