#pragma once
// The arithmetic that decides the games played on card ranks (Ace 1 to King
// 13): four cells joined by three operators aiming at a two-digit target,
// five digits of the game number and their total, four groups of four cells
// with their own sums, and the magic square of fifteen. A rank of 0 stands
// for an empty cell (or one not holding exactly one card).
#include <array>
#include <string>

#include "engine/game/game_state.h"

// The operator boxes' items in their order: "+", "-", "*", "/".
enum TOperator : int { opAdd, opSubtract, opMultiply, opDivide };
using TOperands = std::array<int, kOperatorBoxes + 1>;

// y = 0 gives 0 whatever the operator; division truncates toward zero; an
// unknown operator gives 0.
int fnApplyOperator(int x, int y, int op);

struct TOperatorChain {
  int result = 0;
  int cells = 0;  // the cells that took part, from the first on
};
// Left to right without precedence; the first empty cell after the first
// ends the chain.
TOperatorChain fnCombineOperators(const TOperands& ranks, const TOperators& ops);
// The chain meets the target: at least its first two cells are filled and
// the target shows at least one card.
bool fnIsOperatorSumSolved(const TOperands& ranks, const TOperators& ops, int target);
// The target of two reserve cards: tens and units, an empty one counting 0.
int fnOperatorTarget(int tensRank, int unitsRank);

// The five digits (as characters) each at its value, "0" counting 10.
int fnTargetTotal(const std::string& digits);

// Cells 1-4, 5-8, 9-12 and 13-16 total their own sum each.
bool fnGroupSumsHold(const std::array<int, 16>& ranks, const std::array<int, 4>& sums);
// Rows, columns and the diagonal from the top left total 15; the other
// diagonal is not asked.
bool fnIsMagicSquare(const std::array<int, 9>& ranks);
