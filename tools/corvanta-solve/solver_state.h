#pragma once
// A position of the search: the board as the snapshot text, joined into one
// string, with the counters a move reads. Restoring it puts the engine back
// exactly there.
#include <cstdint>
#include <string>
#include <vector>

struct TSolverState {
  std::string board;
  int16_t passes = 0;
  int16_t moveStep = 0;
  // The step marks: the games dealt in groups count the cards moved onto the tableau there.
  std::string undoMarks;
  // The game that must fill its second row reads the undo history: only the
  // part it reads is kept.
  std::vector<int> rowStockSizes;
};

TSolverState fnSaveSolverState();
// The part of the undo history a position keeps (empty for most games), and
// the undo history laid out again from it alone.
std::vector<int> fnKeptHistory();
void fnLayOutKeptHistory(const std::vector<int>& rowStockSizes);
void fnRestoreSolverState(const TSolverState& state);

// Equal for positions that play alike: cards of the same suit and rank are
// one, and interchangeable piles are taken in sorted order.
uint64_t fnPositionHash();
