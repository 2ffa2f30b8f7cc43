/*
 * Looks for a way to clear a five by five grid and its stock by depth-first search, and words the
 * moves as driver presses. fnMonteCarloGameFromEngine fills the board from the engine, solve
 * searches from a copy of it, and fnMonteCarloCommands turns a found move into presses. The
 * recursion shares one table of met positions and one count of expanded ones, both reset by solve.
 */
#include "corvanta-solve/monte_carlo_search.h"

#include <algorithm>
#include <cstdlib>

#include "core/card_codes.h"
#include "engine/board/board_piles.h"
#include "engine/board/board_queries.h"
#include "engine/board/card_table.h"
#include "engine/board/pile_names.h"
#include "engine/rules/rule_params.h"
#include "engine/rules/special_traits.h"

namespace {
// Cells are numbered row by row, so column and row are compared apart: 4 and 5 follow each other
// but lie in columns 4 and 0 and do not touch, while 3 and 9 touch at a corner.
bool touch(int a, int b) {
  return std::abs(a % kMonteCarloColumns - b % kMonteCarloColumns) <= 1 &&
         std::abs(a / kMonteCarloColumns - b / kMonteCarloColumns) <= 1;
}
}  // namespace

bool fnMonteCarloStockApplies(const TMonteCarloBoard& board) {
  const auto& grid = board.grid;
  const auto firstGap = std::find(grid.begin(), grid.end(), 0);
  if (firstGap == grid.end()) return false;
  // With the stock empty, a gap matters only if a card lies behind it.
  return !board.stock.empty() || std::any_of(firstGap, grid.end(), [](int8_t rank) { return rank != 0; });
}

void fnApplyMonteCarloMove(TMonteCarloBoard& board, const TMonteCarloMove& move) {
  if (move.first >= 0) {
    board.grid[static_cast<size_t>(move.first)] = 0;
    board.grid[static_cast<size_t>(move.second)] = 0;
    return;
  }
  auto& grid = board.grid;
  // The partition must be stable, since the order of the cards decides which come to touch.
  const auto end = std::stable_partition(grid.begin(), grid.end(), [](int8_t rank) { return rank != 0; });
  for (auto cell = end; cell != grid.end() && !board.stock.empty(); ++cell) {
    *cell = static_cast<int8_t>(board.stock.back());
    board.stock.pop_back();
  }
}

TMonteCarloSearch::TKey TMonteCarloSearch::key(const TMonteCarloBoard& board) {
  // Ranks up to 13 fit four bits. The first 15 cells take 60 bits of high, the other ten take bits
  // 8 to 47 of low, above the stock's count. The count is enough for the stock, because a search
  // takes cards from its back alone.
  TKey key{board.stock.size(), 0};
  for (int cell = 0; cell < kMonteCarloCells; ++cell) {
    const auto rank = static_cast<uint64_t>(board.grid[static_cast<size_t>(cell)]);
    if (cell < 15) key.high |= rank << (4 * cell);
    else key.low |= rank << (4 * (cell - 15) + 8);
  }
  return key;
}

bool TMonteCarloSearch::search(TMonteCarloBoard& board, std::vector<TMonteCarloMove>& line) {
  if (board.stock.empty() && std::all_of(board.grid.begin(), board.grid.end(), [](int8_t r) { return r == 0; }))
    return true;
  if (expanded_ >= budget_ || !seen_.insert(key(board)).second) return false;
  ++expanded_;
  std::vector<TMonteCarloMove> moves;
  for (int8_t a = 0; a < kMonteCarloCells; ++a) {
    const int8_t rank = board.grid[static_cast<size_t>(a)];
    if (rank == 0) continue;
    for (int8_t b = static_cast<int8_t>(a + 1); b < kMonteCarloCells; ++b)
      if (board.grid[static_cast<size_t>(b)] == rank && touch(a, b)) moves.push_back({a, b});
  }
  if (fnMonteCarloStockApplies(board)) moves.push_back({});
  for (const TMonteCarloMove& move : moves) {
    TMonteCarloBoard after = board;
    fnApplyMonteCarloMove(after, move);
    line.push_back(move);
    // A win keeps the moves in line all the way up; a failed search has taken them all off again.
    if (search(after, line)) return true;
    line.pop_back();
  }
  return false;
}

TCellVerdict TMonteCarloSearch::solve(const TMonteCarloBoard& dealt, std::vector<TMonteCarloMove>& line) {
  TMonteCarloBoard board = dealt;
  line.clear();
  seen_.clear();
  expanded_ = 0;
  return fnDepthFirstVerdict(search(board, line), expanded_, budget_);
}

bool fnMonteCarloGameFromEngine(TMonteCarloBoard& board) {
  // Monte Carlo's own rules: pairs of one rank, and a stock that closes the gaps.
  if (fnCurrentSpecialTraits().group != groupNeighbourPairsOfRank || RuleParams[rpCardCount] != 52 ||
      RuleParams[rpJokerCount] != 0 || RuleParams[rpTableauCount] != kMonteCarloCells ||
      RuleParams[rpTableauGridRows] != kMonteCarloColumns)
    return false;
  board = {};
  for (int cell = 0; cell < kMonteCarloCells; ++cell) {
    const std::vector<int> codes = fnPileCodes(TableauPiles[static_cast<size_t>(cell)]);
    if (codes.size() > 1 || (codes.size() == 1 && (codes[0] <= 0 || codes[0] > 52))) return false;
    board.grid[static_cast<size_t>(cell)] = static_cast<int8_t>(codes.empty() ? 0 : fnCardRank(codes[0]));
  }
  for (const int code : fnPileCodes(StockPiles[kStockSlot])) {
    if (code <= 0 || code > 52) return false;
    board.stock += static_cast<char>(fnCardRank(code));
  }
  return true;
}

std::vector<std::string> fnMonteCarloCommands(const TMonteCarloMove& move) {
  if (move.first < 0) return {std::string("press ") + kStockName};
  // Cells count from 0 and piles from 1: the move {3, 9} presses piles 4 and 10.
  return {"press " + fnTableauPileName(move.first + 1), "press " + fnTableauPileName(move.second + 1)};
}
