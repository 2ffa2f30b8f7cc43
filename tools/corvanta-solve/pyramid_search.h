#pragma once
// Pyramid in a model of its own: which cards of the pyramid and of the stock
// are gone, how far the stock is turned and how often it was gathered, in
// one number; a depth-first search over these with a table of the positions
// seen. A King leaves alone, two free cards totalling 13 together, from the
// pyramid, the waste's top and the stock's top. The stock's order is known
// to the search, which a player does not know. Its line is pressed through
// the driver before it is trusted.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvanta-solve/cell_search.h"

inline constexpr int kPyramidRows = 7;
inline constexpr int kPyramidCards = kPyramidRows * (kPyramidRows + 1) / 2;

struct TPyramidBoard {
  std::array<int8_t, kPyramidCards> pyramid{};  // ranks, row by row from the top
  std::string deck;                             // the stock's ranks in the order they turn
  int gathers = 0;                              // times the waste may go back to the stock
};

// A card's place: a slot of the pyramid, the waste's top or the stock's top.
inline constexpr int8_t kPyramidWaste = kPyramidCards;
inline constexpr int8_t kPyramidStock = kPyramidCards + 1;

struct TPyramidMove {
  int8_t first = -1;   // -1: the stock is turned (or gathered and turned)
  int8_t second = -1;  // -1: the first card leaves alone
};

class TPyramidSearch {
 public:
  TPyramidSearch(const TPyramidBoard& dealt, long budget) : dealt_(dealt), budget_(budget) {}

  TCellVerdict solve(std::vector<TPyramidMove>& line);
  long expanded() const { return expanded_; }

  // The driver's presses that play `line` from the deal.
  std::vector<std::string> commands(const std::vector<TPyramidMove>& line) const;

 private:
  struct TPosition {
    uint32_t gone = 0;  // pyramid slots emptied
    uint32_t used = 0;  // stock cards gone, by their place in the deck
    int8_t next = 0;    // the deck's cards before it have been turned
    int8_t gathered = 0;
    uint64_t key() const;
  };
  bool search(const TPosition& at, std::vector<TPyramidMove>& line);
  bool isFree(const TPosition& at, int slot) const;
  int wasteTop(const TPosition& at) const;
  int stockTop(const TPosition& at) const;
  int rankAt(const TPosition& at, int place) const;
  bool turn(TPosition& at) const;
  void apply(TPosition& at, const TPyramidMove& move) const;

  TPyramidBoard dealt_;
  long budget_;
  long expanded_ = 0;
  std::unordered_set<uint64_t> seen_;
};

// Whether the current game is one the model plays, and its board.
bool fnPyramidGameFromEngine(TPyramidBoard& board);
