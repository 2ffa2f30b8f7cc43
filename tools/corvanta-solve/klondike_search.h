#pragma once
// Klondike and its kin (a stock turned to a waste, piles with face-down
// cards under face-up ones) in a model of their own, for speed. A move is
// one run, one card home or one press on the stock; the stock gathers and
// turns in one press, as the engine's does, within the game's passes.
//
// The search plays as a player who sees only the face-up cards: it looks
// through every line that turns no unseen card, and when none of them wins
// it commits to the line ending at the most promising card to be turned,
// turns it and looks again. It never learns a card before the player would,
// so a deal it wins is one a player can win without luck. Where every card
// lies open (Thoughtful) that is one search over the whole game.
// The line it finds is replayed through the engine before it is trusted.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "corvanta-solve/cell_search.h"
#include "corvanta-solve/position_set.h"

struct TKlondikeRules {
  int piles = 7;
  int draw = 1;            // cards a press turns
  int gathers = -1;        // times the waste may go back to the stock, -1 without limit
  int build = 3;           // the engine's build rule: 0 suit, 3 alternate colours, else any suit
  bool kingsOnly = true;   // a space takes a King only
  bool anyFaceUp = false;  // any face-up card moves with the cards on it (Yukon)
};

struct TKlondikeBoard {
  std::vector<std::string> piles;  // bottom first; a byte per card, suit * 13 + rank
  std::vector<uint8_t> down;       // the face-down cards at the bottom of each pile
  std::string stock;               // top last
  std::string waste;               // top last
  std::array<uint8_t, 4> home{};
  int8_t gathered = 0;
  uint64_t seen = 0;  // a bit per card the player has seen
};

struct TKlondikeMove {
  enum TKind : int8_t { run, pileHome, waste, wasteHome, stock };
  TKind kind = stock;
  int8_t from = 0;
  int8_t to = 0;
  int8_t count = 0;  // the cards of a run
};

class TKlondikeSearch {
 public:
  TKlondikeSearch(const TKlondikeRules& rules, long budget) : rules_(rules), budget_(budget) {}

  // won: the whole line in `line`. lost only where no card was ever turned
  // on a guess and every position was seen; a guess that ends stuck leaves
  // the deal undecided, since another guess might have won it.
  TCellVerdict solve(const TKlondikeBoard& dealt, std::vector<TKlondikeMove>& line);
  // The deal searched depth first with every card known, as the dealer
  // knows them: won, or lost once every position its moves reach was tried.
  // Its line may hang on cards a player could not have seen.
  TCellVerdict solveKnown(const TKlondikeBoard& dealt, std::vector<TKlondikeMove>& line);
  long expanded() const { return expanded_; }

 private:
  struct TNode {
    int32_t parent;
    TKlondikeMove move;
  };
  struct TLeaf {
    int value;
    int32_t node;
    TKlondikeMove move;
  };
  enum class TStage { won, turned, stuck, spent };
  // A move after so many presses on the stock.
  struct TStep {
    int value;
    int presses;
    TKlondikeMove move;
  };

  bool knownFrom(const TKlondikeBoard& board, std::vector<TKlondikeMove>& line);
  TKlondikeBoard knownAfter(const TKlondikeBoard& board, const TStep& step) const;
  bool worthMoving(const TKlondikeBoard& board, const TKlondikeMove& move) const;
  void knownSteps(const TKlondikeBoard& board, std::vector<TStep>& out) const;
  void talonSteps(const TKlondikeBoard& board, std::vector<TStep>& out) const;
  uint64_t knownKey(const TKlondikeBoard& board) const;

  TStage stage(const TKlondikeBoard& start, std::vector<TKlondikeMove>& line, long budget);
  void moves(const TKlondikeBoard& board, std::vector<std::pair<int, TKlondikeMove>>& out) const;
  bool fits(uint8_t card, const TKlondikeBoard& board, int pile) const;
  bool fitsOn(uint8_t card, uint8_t below) const;
  bool goesHome(const TKlondikeBoard& board, uint8_t card) const;
  bool safeHome(const TKlondikeBoard& board, uint8_t card) const;
  bool mayGather(const TKlondikeBoard& board) const;
  int value(const TKlondikeBoard& board) const;
  int turnValue(const TKlondikeBoard& before, const TKlondikeBoard& after, const TKlondikeMove& move) const;
  uint64_t key(const TKlondikeBoard& board) const;

  TKlondikeRules rules_;
  long budget_;
  long expanded_ = 0;
  std::vector<TNode> nodes_;
  TPositionSet visited_;
  bool spent_ = false;
};

void fnApplyKlondikeMove(const TKlondikeRules& rules, TKlondikeBoard& board, const TKlondikeMove& move);

// Whether the current game is one the model plays, its rules and its board.
bool fnKlondikeGameFromEngine(TKlondikeRules& rules, TKlondikeBoard& board);
// The driver command of a move, with the engine's foundation for each suit.
std::string fnKlondikeCommand(const TKlondikeBoard& before, const TKlondikeMove& move,
                              std::array<int, 4>& foundationOfSuit);
