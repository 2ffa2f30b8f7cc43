#include "special/arithmetic_rules.h"

#include <algorithm>

namespace {
constexpr int kMagicSum = 15;

bool allFilled(const auto& ranks) {
  return std::all_of(ranks.begin(), ranks.end(), [](int rank) { return rank > 0; });
}
}  // namespace

int fnApplyOperator(int x, int y, int op) {
  if (y == 0) return 0;
  switch (op) {
    case opAdd: return x + y;
    case opSubtract: return x - y;
    case opMultiply: return x * y;
    case opDivide: return x / y;
    default: return 0;
  }
}

TOperatorChain fnCombineOperators(const TOperands& ranks, const TOperators& ops) {
  TOperatorChain chain{ranks[0], ranks[0] != 0 ? 1 : 0};
  for (size_t i = 1; i < ranks.size() && ranks[i] != 0; ++i) {
    chain.result = fnApplyOperator(chain.result, ranks[i], ops[i - 1]);
    if (chain.cells > 0) ++chain.cells;
  }
  return chain;
}

bool fnIsOperatorSumSolved(const TOperands& ranks, const TOperators& ops, int target) {
  // Without these an empty board would count as solved: 0 equals 0.
  if (target <= 0) return false;
  const TOperatorChain chain = fnCombineOperators(ranks, ops);
  return chain.cells >= 2 && chain.result == target;
}

int fnOperatorTarget(int tensRank, int unitsRank) { return tensRank * 10 + unitsRank; }

int fnTargetTotal(const std::string& digits) {
  int total = 0;
  for (const char digit : digits)
    if (digit >= '0' && digit <= '9') total += digit == '0' ? 10 : digit - '0';
  return total;
}

bool fnGroupSumsHold(const std::array<int, 16>& ranks, const std::array<int, 4>& sums) {
  if (!allFilled(ranks)) return false;
  for (size_t group = 0; group < sums.size(); ++group) {
    int total = 0;
    for (size_t cell = 4 * group; cell < 4 * group + 4; ++cell) total += ranks[cell];
    if (total != sums[group]) return false;
  }
  return true;
}

bool fnIsMagicSquare(const std::array<int, 9>& ranks) {
  if (!allFilled(ranks)) return false;
  const auto line = [&](size_t a, size_t b, size_t c) { return ranks[a] + ranks[b] + ranks[c] == kMagicSum; };
  for (size_t i = 0; i < 3; ++i)
    if (!line(3 * i, 3 * i + 1, 3 * i + 2) || !line(i, i + 3, i + 6)) return false;
  return line(0, 4, 8);
}
