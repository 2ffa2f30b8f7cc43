#pragma once
// A position of the search: the board as the snapshot text, joined into one
// string, with the counters a move reads. Restoring it puts the engine back
// exactly there.
#include <cstdint>
#include <string>

struct TSolverState {
  std::string board;
  int16_t passes = 0;
  int16_t moveStep = 0;
  // The step marks: the games dealt in groups count the cards moved onto the tableau there.
  std::string undoMarks;
};

TSolverState fnSaveSolverState();
void fnRestoreSolverState(const TSolverState& state);

// Equal for positions that play alike: cards of the same suit and rank are
// one, and interchangeable piles are taken in sorted order.
uint64_t fnPositionHash();
