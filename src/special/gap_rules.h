#pragma once
// The gap games on a grid of rows with fixed places: which card fits which
// gap, and the runs that score the chain game. A grid is the codes of each
// row, left to right, 0 for a gap; rows and places count from 0.
#include <vector>

using TGapGrid = std::vector<std::vector<int>>;

// How a game decides that a card fits a gap.
enum class TGapFit {
  twoFirstThenLeft,      // a Two at a row's start, else one above the left card in suit
  leftOrRightNeighbour,  // as above, or one below the right card in suit
  closedChain,           // the rows joined end to start into one ring
  anyGap,
  none,
};

struct TGridPlace {
  int row = -1;
  int place = -1;
  bool found() const { return row >= 0; }
  bool operator==(const TGridPlace&) const = default;
};

int fnGridCode(const TGapGrid& grid, TGridPlace at);
TGridPlace fnFindOnGrid(const TGapGrid& grid, int card);

// Whether the card may go into the gap at the place by the fit rule.
bool fnGapFits(TGapFit fit, const TGapGrid& grid, int card, TGridPlace gap);
// The gap a right click sends the card to: the first that fits, rows in
// order, each from the left. The right neighbour never counts here.
TGridPlace fnFirstFittingGap(TGapFit fit, const TGapGrid& grid, int card);
// The chain game's score: from -32, a Two after its Ace adds 10 and every
// further card of the suit in sequence 5; the run goes on from the last row
// into the first.
int fnCountChainRuns(const TGapGrid& grid);
