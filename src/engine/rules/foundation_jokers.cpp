#include "engine/rules/foundation_jokers.h"

#include <vector>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"

namespace {
// The rank of a bottom card that some foundation in use starts with.
bool startsSomeFoundation(int rank) {
  for (int j = 0; j < fnFoundationsInUse(); ++j) {
    const int bottom = fnBottomCardOf(FoundationPiles, j);
    if (bottom > 0 && !fnIsJoker(bottom) && fnCardRank(bottom) == rank) return true;
  }
  return false;
}
}  // namespace

int fnSubstituteFoundationJoker(int index) {
  if (fnCardCountOf(FoundationPiles, index) < 2) return 0;
  std::vector<int> codes = fnPileCodes(FoundationPiles[static_cast<size_t>(index)]);
  const size_t top = codes.size() - 1;
  const int card = codes[top];
  if (fnCardRank(card) - 1 == fnCardRank(codes[top - 1])) return 0;
  size_t k = 0;
  while (k < top && !fnIsJoker(codes[k])) ++k;
  if (k == top) return 0;
  const bool standsFor = k > 0 ? fnCardRank(card) == fnCardRank(codes[k - 1]) + 1
                               : fnCardRank(codes[1]) == fnRuleParam(rpFoundationStartRule(index)) ||
                                     startsSomeFoundation(fnCardRank(card));
  if (!standsFor) return 0;
  const int joker = codes[k];
  std::vector<int> rewritten(codes.begin(), codes.begin() + static_cast<long>(k));
  rewritten.push_back(card);
  rewritten.insert(rewritten.end(), codes.begin() + static_cast<long>(k) + 1, codes.begin() + static_cast<long>(top));
  rewritten.push_back(joker);
  FoundationPiles[static_cast<size_t>(index)] = fnPileOfCodes(rewritten);
  return joker;
}
