#include "special/memory_rules.h"

#include <algorithm>
#include <random>

#include "core/card_codes.h"

namespace {
constexpr int kDeckSize = 52;
constexpr int kStartSpread = 9;  // the search starts at one of the first nine pool piles
}  // namespace

int fnSequenceRunLength(const std::vector<int>& cards) {
  if (cards.empty()) return 0;
  if (cards.size() == 1) return fnCardRank(cards[0]) == 1 ? 1 : 0;
  int length = 1;
  while (length < static_cast<int>(cards.size()) &&
         fnCardRank(cards[static_cast<size_t>(length)]) == fnCardRank(cards[static_cast<size_t>(length - 1)]) + 1)
    ++length;
  // A second card that breaks the run leaves no run at all.
  return length == 1 ? 0 : length;
}

bool fnIsMemoryMatch(bool twinsOnly, int a, int b) {
  if (a < 1 || b < 1 || fnCardRank(a) != fnCardRank(b)) return false;
  return !twinsOnly || std::abs(a - b) == kDeckSize;
}

std::vector<int> fnForgetMeNotPlaces(std::vector<bool> taken, int twins, uint32_t seed) {
  std::vector<int> places;
  const int piles = static_cast<int>(taken.size());
  std::minstd_rand stream(seed == 0 ? 1 : seed);
  for (int t = 0; t < twins; ++t) {
    int place = -1;
    if (piles > 0) {
      const int start = static_cast<int>(stream() % static_cast<uint32_t>(std::min(kStartSpread, piles)));
      // One round of the pool at most: a full pool ends the search.
      for (int step = 0; step < piles && place < 0; ++step)
        if (!taken[static_cast<size_t>((start + step) % piles)]) place = (start + step) % piles;
    }
    if (place >= 0) taken[static_cast<size_t>(place)] = true;
    places.push_back(place);
  }
  return places;
}

int fnCountTwinMatches(const std::vector<int>& cards, const std::vector<int>& answers) {
  if (std::any_of(answers.begin(), answers.end(), [](int c) { return c < 1; })) return 0;
  int matches = 0;
  for (size_t i = 0; i < cards.size() && i < answers.size(); ++i)
    if (cards[i] >= 1 && answers[i] == cards[i] + kDeckSize) ++matches;
  return matches;
}
