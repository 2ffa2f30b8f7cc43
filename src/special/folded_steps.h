#pragma once
// One player action carried out through several executor actions. Every
// executor action pushes an undo step and counts a move; the player sees one
// move and undoes it in one step, so the inner steps join the step before
// them and their moves are taken back. Afterwards the won flag follows the
// table.
class TFoldedSteps {
 public:
  // Remembers the undo history and the move count as they are now.
  TFoldedSteps();
  // Folds the steps pushed since into the step before them, but the first
  // keptSteps (a press that makes the player's move itself keeps its own);
  // keptMoves of the moves counted since stay counted.
  void fold(int keptMoves = 0, int keptSteps = 0);
  // Steps pushed and moves counted since the start (or the last fold).
  int stepsSince() const;
  int movesSince() const;

 private:
  int steps_;
  int moves_;
};
