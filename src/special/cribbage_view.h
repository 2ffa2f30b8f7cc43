#pragma once
// What the cribbage games show besides the table: the round's panels of
// cribbage solitaire and the score sheet of the cribbage square. The shell
// installs the windowed view; the default shows nothing and records nothing.
#include <array>
#include <string>

#include "special/cribbage_scoring.h"

struct TCribbageRoundScore {
  TCribbageCounts hand;
  TCribbageCounts crib;
  int previous = 0;
  int current() const { return hand.total() + crib.total(); }
  int total() const { return previous + current(); }
};

struct TCribbageSquareScore {
  std::array<TCribbageCounts, 4> rows{};
  std::array<TCribbageCounts, 4> columns{};
  TCribbageCounts sums() const;
  int total() const { return sums().total(); }
};

class TCribbageView {
 public:
  virtual ~TCribbageView() = default;
  // The rounds panel (rounds left, score to win, tip) of cribbage solitaire.
  virtual void showRoundsPanel(bool visible) {}
  virtual void showRoundsLeft(const std::string& rounds) {}
  virtual void showTip(const std::string& tip) {}
  virtual void showRoundScore(const TCribbageRoundScore& score) {}
  virtual void hideRoundScore() {}
  // The cribbage square's score sheet, shown until the player closes it.
  virtual void showSquareSheet(const TCribbageSquareScore& score) {}
};

void fnSetCribbageView(TCribbageView* view);
TCribbageView& fnCribbageView();
