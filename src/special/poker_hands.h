#pragma once
// Poker hands of five cards and the score of a poker square: a grid of five
// rows of five cells whose complete rows and columns each score as a hand.
#include <array>
#include <string>
#include <vector>

struct TPokerHand {
  int points = 0;
  std::string name;  // empty for a hand that scores nothing
};

// Jokers and empty cells are not expected in a hand.
TPokerHand fnEvaluatePokerHand(const std::array<int, 5>& cards);

inline constexpr int kPokerGridSide = 5;
inline constexpr int kPokerGridCells = kPokerGridSide * kPokerGridSide;

// Cell n lies in row n / 5 and column n % 5; a code below 1 is an empty cell.
using TPokerGrid = std::array<int, kPokerGridCells>;

struct TPokerLine {
  TPokerHand hand;
  std::array<int, 5> cells{};  // cell indexes from 0
};

struct TPokerGridScore {
  int total = 0;
  // The complete lines that score and hold the card just placed, rows first.
  std::vector<TPokerLine> placedLines;
  bool anyLineScored = false;
};

// placedCard below 1 (a repaint) records no line.
TPokerGridScore fnScorePokerGrid(const TPokerGrid& grid, int placedCard);

// What the panel shows while the lines the card completed are shown one after
// another: each line's total is the final total less the lines after it.
std::vector<int> fnPokerRunningTotals(const TPokerGridScore& score);
