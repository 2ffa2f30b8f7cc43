#pragma once
// The games of open cards, free cells and no stock (FreeCell and its kin) in
// a model of their own, for speed. The search moves a run in one step, as
// long as the free cells and spaces can carry it; the line it gives is one
// card at a time, the run taken apart through those cells and spaces, so it
// needs no rule of the engine's for how long a run may be. Positions that
// differ only in the order of the cells, or of piles with the same rules,
// are one. The line is replayed through the engine before it is trusted.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TCellRules {
  int cells = 0;
  int piles = 0;
  int build = 0;           // the engine's build rule: 0 suit, 3 alternate colours, else any suit
  bool kingsOnly = false;  // a space takes a King only
  bool spaces = true;      // a space takes a card at all
  int decks = 1;           // with two, each foundation builds its suit twice, Ace again on King
};

struct TCellBoard {
  std::vector<std::string> piles;  // bottom first; a byte per card, suit * 13 + rank
  std::vector<uint8_t> cells;      // 0 for an empty cell
  std::array<uint8_t, 4> home{};   // the cards at home of each suit
};

struct TCellMove {
  enum TPlace : int8_t { pile, cell, foundation };
  TPlace fromKind = pile;
  int8_t from = 0;
  TPlace toKind = pile;
  int8_t to = 0;
  int8_t count = 1;  // the cards of a run moved from pile to pile at once
};

enum class TCellVerdict { won, lost, undecided };
// A depth-first search that found no win lost the deal only when it tried
// every position before the budget ran out.
inline TCellVerdict fnDepthFirstVerdict(bool won, long expanded, long budget) {
  if (won) return TCellVerdict::won;
  return expanded >= budget ? TCellVerdict::undecided : TCellVerdict::lost;
}

class TCellSearch {
 public:
  TCellSearch(const TCellRules& rules, long budget) : rules_(rules), budget_(budget) {}

  // lost means every position the deal can reach was seen.
  TCellVerdict solve(const TCellBoard& dealt, std::vector<TCellMove>& line);
  long expanded() const { return expanded_; }

 private:
  struct TNode {
    int32_t parent;
    TCellMove move;
  };

  void moves(const TCellBoard& board, std::vector<std::pair<int, TCellMove>>& out) const;
  void runMoves(const TCellBoard& board, std::vector<std::pair<int, TCellMove>>& out) const;
  // The most cards of a run the free cells and spaces carry onto a card,
  // or onto a space.
  int runCapacity(const TCellBoard& board, bool ontoSpace) const;
  std::vector<TCellMove> cardByCard(TCellBoard board, const std::vector<TCellMove>& line) const;
  bool fits(uint8_t card, const std::string& pile) const;
  bool safeHome(const TCellBoard& board, uint8_t card) const;
  bool goesHome(const TCellBoard& board, uint8_t card) const;
  int value(const TCellBoard& board) const;
  uint64_t key(const TCellBoard& board) const;

  TCellRules rules_;
  long budget_;
  long expanded_ = 0;
  std::vector<TNode> nodes_;
};

void fnApplyCellMove(TCellBoard& board, const TCellMove& move);

// Whether the current game is one the model plays, its rules and its board.
bool fnCellGameFromEngine(TCellRules& rules, TCellBoard& board);
// The engine's foundation of a suit: the one it holds the suit on, or the
// first unused one when its Ace goes home.
int fnFoundationOfSuit(std::array<int, 4>& foundationOfSuit, int suit);
// The driver command of a move, with the engine's foundation for each suit
// (-1 until its Ace goes home, then the first empty foundation).
std::string fnCellCommand(const TCellBoard& before, const TCellMove& move, std::array<int, 4>& foundationOfSuit);
// The deal in the board text of the open solver fc-solve.
std::string fnCellBoardText(const TCellBoard& board);
