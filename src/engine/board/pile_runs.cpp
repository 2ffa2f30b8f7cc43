#include "engine/board/pile_runs.h"

#include <algorithm>

#include "engine/board/board_piles.h"
#include "engine/board/pile_string.h"

namespace {
uint16_t longestOf(const TPileGroup& group, int count) {
  int longest = 0;
  for (int index = 0; index < fnPilesToSearch(group, count); ++index)
    longest = std::max(longest, fnPilePositionCount(group[static_cast<size_t>(index)]));
  return static_cast<uint16_t>(longest);
}

bool collectFromGroup(TPileGroup& group, int count, int code, bool take, std::vector<std::string>& list) {
  for (int index = 0; index < fnPilesToSearch(group, count); ++index)
    if (fnCollectCardsFromPile(group, index, code, take, list)) return true;
  return false;
}
}  // namespace

bool fnCollectCardsFromPile(TPileGroup& group, int index, int code, bool take, std::vector<std::string>& list) {
  if (index < 0 || static_cast<size_t>(index) >= group.size()) return false;
  TPileString& pile = group[static_cast<size_t>(index)];
  const size_t start = fnFindCodeOffset(pile, code);
  if (start == std::string::npos) return false;
  list.clear();
  if (take) {
    pile.erase(start);
    return true;
  }
  for (size_t offset = start; offset < pile.size(); offset += kCodeWidth)
    list.push_back(pile.substr(offset, kCodeWidth));
  return true;
}

std::vector<std::string> fnCollectCardsFromCard(int code, bool take) {
  std::vector<std::string> list;
  if (!collectFromGroup(TableauPiles, fnTableauPilesInUse(), code, take, list))
    collectFromGroup(ReservePiles, fnReservesInUse(), code, take, list);
  return list;
}

uint16_t fnLongestTableauPile() { return longestOf(TableauPiles, fnTableauPilesInUse()); }
uint16_t fnLongestReservePile() { return longestOf(ReservePiles, fnReservesInUse()); }
