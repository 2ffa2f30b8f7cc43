/*
 * Decides on a plain grid of card codes which card may enter which gap, and scores the chain game.
 * Both the single test and the right-click search go through fnGapFits, which rejects anything but
 * a positive card code and an empty place before it looks at neighbours. Nothing here changes the
 * grid; a caller makes the move itself.
 */
#include "special/gap_rules.h"

#include "core/card_codes.h"

namespace {
constexpr int kAce = 1;
constexpr int kTwo = 2;
constexpr int kQueen = 12;

bool inGrid(const TGapGrid& grid, TGridPlace at) {
  return at.row >= 0 && at.row < static_cast<int>(grid.size()) && at.place >= 0 &&
         at.place < static_cast<int>(grid[static_cast<size_t>(at.row)].size());
}

// The card may follow `before` in its suit.
bool follows(int before, int card) {
  return before > 0 && fnCardSuit(before) == fnCardSuit(card) && fnCardRank(before) + 1 == fnCardRank(card);
}

// The places before and after one in the ring of all rows.
TGridPlace chainStep(const TGapGrid& grid, TGridPlace at, int step) {
  const int rows = static_cast<int>(grid.size());
  // With four rows of 12, one step back from row 0 place 0 gives place -1, then row 3 place 11.
  // Going back adds the new row's length, going on subtracts the old row's, so the row changes at
  // a different point in each branch. Empty rows are passed over, but at least one row must hold a
  // place or the loop has no end.
  at.place += step;
  while (at.place < 0 || at.place >= static_cast<int>(grid[static_cast<size_t>(at.row)].size())) {
    if (at.place < 0) {
      at.row = (at.row + rows - 1) % rows;
      at.place += static_cast<int>(grid[static_cast<size_t>(at.row)].size());
    } else {
      at.place -= static_cast<int>(grid[static_cast<size_t>(at.row)].size());
      at.row = (at.row + 1) % rows;
    }
  }
  return at;
}

bool fitsInChain(const TGapGrid& grid, int card, TGridPlace gap) {
  const int left = fnGridCode(grid, chainStep(grid, gap, -1));
  const int right = fnGridCode(grid, chainStep(grid, gap, 1));
  if (follows(left, card)) return true;
  // follows checks that its first card is real but not its second, hence the test on right.
  if (right > 0 && follows(card, right)) return true;
  // An Ace has no lower card in its suit; it may go behind a Queen of any suit.
  return fnCardRank(card) == kAce && left > 0 && fnCardRank(left) == kQueen;
}

bool fitsRowStartOrLeft(const TGapGrid& grid, int card, TGridPlace gap) {
  if (gap.place == 0) return fnCardRank(card) == kTwo;
  return follows(fnGridCode(grid, {gap.row, gap.place - 1}), card);
}
}  // namespace

int fnGridCode(const TGapGrid& grid, TGridPlace at) {
  // -1 for a place outside the grid keeps it apart from 0, an empty one.
  return inGrid(grid, at) ? grid[static_cast<size_t>(at.row)][static_cast<size_t>(at.place)] : -1;
}

TGridPlace fnFindOnGrid(const TGapGrid& grid, int card) {
  for (size_t row = 0; row < grid.size(); ++row)
    for (size_t place = 0; place < grid[row].size(); ++place)
      if (grid[row][place] == card) return {static_cast<int>(row), static_cast<int>(place)};
  return {};
}

bool fnGapFits(TGapFit fit, const TGapGrid& grid, int card, TGridPlace gap) {
  if (card <= 0 || fnGridCode(grid, gap) != kNoCard) return false;
  switch (fit) {
    case TGapFit::twoFirstThenLeft: return fitsRowStartOrLeft(grid, card, gap);
    case TGapFit::leftOrRightNeighbour:
      if (fitsRowStartOrLeft(grid, card, gap)) return true;
      return gap.place > 0 && follows(card, fnGridCode(grid, {gap.row, gap.place + 1}));
    case TGapFit::closedChain: return fitsInChain(grid, card, gap);
    case TGapFit::anyGap: return true;
    case TGapFit::none: return false;
  }
  return false;
}

TGridPlace fnFirstFittingGap(TGapFit fit, const TGapGrid& grid, int card) {
  // The right neighbour is for drops only.
  if (fit == TGapFit::leftOrRightNeighbour) fit = TGapFit::twoFirstThenLeft;
  if (fit == TGapFit::anyGap) return {};
  for (size_t row = 0; row < grid.size(); ++row)
    for (size_t place = 0; place < grid[row].size(); ++place) {
      const TGridPlace gap{static_cast<int>(row), static_cast<int>(place)};
      if (fnGapFits(fit, grid, card, gap)) return gap;
    }
  return {};
}

int fnCountChainRuns(const TGapGrid& grid) {
  int score = -32;
  int previous = -1;
  int runSuit = -1;
  for (const auto& row : grid)
    for (const int code : row) {
      if (code <= 0) {
        previous = -1;
      } else if (fnCardRank(code) == kAce) {
        runSuit = fnCardSuit(code);
        previous = kAce;
      } else if (fnCardRank(code) == previous + 1 && fnCardSuit(code) == runSuit) {
        // Ace, Two, Three in suit adds 10 + 5; a full run to the Queen adds 10 + 10 * 5 = 60, so
        // four of them score 240 - 32 = 208.
        score += previous == kAce ? 10 : 5;
        // 0 ends the run: the rank it would wait for is an Ace, and that branch comes first.
        previous = fnCardRank(code) == kQueen ? 0 : fnCardRank(code);
      } else {
        previous = -1;
      }
    }
  if (grid.empty()) return score;
  // The last row runs on into the first, up to the first Ace there.
  for (const int code : grid.front()) {
    if (code > 0 && fnCardRank(code) == kAce) break;
    if (code > 0 && fnCardRank(code) == previous + 1 && fnCardSuit(code) == runSuit) {
      score += 5;
      previous = fnCardRank(code);
    } else {
      previous = -1;
    }
  }
  return score;
}
