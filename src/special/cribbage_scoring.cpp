/*
 * Counts the points of five cards by trying subsets of them as bit masks, one bit for each
 * position. Ranks are first turned into count values for fifteens or run ranks for runs, with a
 * large negative number standing for an empty cell. The separate counts meet in
 * fnScoreCribbageHand, which stores points rather than numbers of combinations.
 */
#include "special/cribbage_scoring.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/card_codes.h"

namespace {

using TFive = std::array<int, 5>;

// Keeps an empty cell out of every fifteen and every run.
constexpr int kEmptyValue = -9999;

bool present(int card) { return card >= 1; }

// Court cards count 10 here, while runRank keeps 11 to 13 so that 10, Jack, Queen still forms a
// run.
int countValue(int card) { return present(card) ? std::min(fnCardRank(card), 10) : kEmptyValue; }

int runRank(int card) { return present(card) ? fnCardRank(card) : kEmptyValue; }

// Needs sorted ranks; two equal neighbours break the run.
bool consecutiveRanks(const std::vector<int>& ranks) {
  for (size_t i = 1; i < ranks.size(); ++i)
    if (ranks[i] != ranks[i - 1] + 1) return false;
  return true;
}

// Index sets of `size` positions of the sorted ranks whose ranks run on by one.
std::vector<std::vector<int>> runsOf(const TFive& sorted, int size) {
  // Positions, not ranks, identify a run, so duplicates give separate ones: 3, 4, 4, 5, 9 yields
  // {0, 1, 3} and {0, 2, 3}.
  std::vector<std::vector<int>> runs;
  for (int mask = 0; mask < 32; ++mask) {
    if (__builtin_popcount(static_cast<unsigned>(mask)) != size) continue;
    std::vector<int> picked, ranks;
    for (int i = 0; i < 5; ++i)
      if (mask & (1 << i)) {
        picked.push_back(i);
        ranks.push_back(sorted[static_cast<size_t>(i)]);
      }
    if (consecutiveRanks(ranks)) runs.push_back(picked);
  }
  return runs;
}

}  // namespace

TCribbageCounts& TCribbageCounts::operator+=(const TCribbageCounts& other) {
  fifteens += other.fifteens;
  pairs += other.pairs;
  runs += other.runs;
  flush += other.flush;
  nobs += other.nobs;
  return *this;
}

int fnCountFifteens(int c1, int c2, int c3, int c4, int starter) {
  const TFive values{countValue(c1), countValue(c2), countValue(c3), countValue(c4), countValue(starter)};
  int count = 0;
  for (int mask = 1; mask < 32; ++mask) {
    if (__builtin_popcount(static_cast<unsigned>(mask)) < 2) continue;
    int sum = 0;
    for (int i = 0; i < 5; ++i)
      if (mask & (1 << i)) sum += values[static_cast<size_t>(i)];
    // Four present cards reach at most 40, so a subset with an empty cell stays far below 15.
    if (sum == 15) ++count;
  }
  return count;
}

int fnCountPairs(int c1, int c2, int c3, int c4, int starter) {
  const TFive cards{c1, c2, c3, c4, starter};
  int count = 0;
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = i + 1; j < 5; ++j)
      if (present(cards[i]) && present(cards[j]) && fnCardRank(cards[i]) == fnCardRank(cards[j])) ++count;
  return count;
}

int fnScoreRuns(int c1, int c2, int c3, int c4, int starter) {
  TFive sorted{runRank(c1), runRank(c2), runRank(c3), runRank(c4), runRank(starter)};
  std::sort(sorted.begin(), sorted.end());
  // Must come first: a run of five contains two runs of four, which would score 8 below.
  if (consecutiveRanks({sorted.begin(), sorted.end()})) return 5;
  const auto fours = runsOf(sorted, 4);
  std::set<std::vector<int>> coveredThrees;
  for (const auto& four : fours) {
    coveredThrees.insert({four[0], four[1], four[2]});
    coveredThrees.insert({four[1], four[2], four[3]});
  }
  // For 3, 4, 5, 6, 6 there are two fours, 8 points; the threes inside them are covered and add
  // nothing.
  int points = 4 * static_cast<int>(fours.size());
  for (const auto& three : runsOf(sorted, 3))
    if (!coveredThrees.contains(three)) points += 3;
  return points;
}

int fnScoreFlush(bool isHand, int c1, int c2, int c3, int c4, int starter) {
  const std::array<int, 4> four{c1, c2, c3, c4};
  // One empty cell among the four rules out a flush, and suits are read only from real cards.
  if (!std::all_of(four.begin(), four.end(), present)) return 0;
  const int suit = fnCardSuit(c1);
  if (!std::all_of(four.begin(), four.end(), [&](int c) { return fnCardSuit(c) == suit; })) return 0;
  const bool starterToo = present(starter) && fnCardSuit(starter) == suit;
  if (isHand) return starterToo ? 5 : 4;
  return starterToo ? 5 : 0;
}

int fnScoreHisNobs(int c1, int c2, int c3, int c4, int starter) {
  if (!present(starter)) return 0;
  // Only the four cards are searched; a starter that is itself a Jack is left to fnScoreHisHeels.
  for (int c : {c1, c2, c3, c4})
    if (present(c) && fnCardRank(c) == 11 && fnCardSuit(c) == fnCardSuit(starter)) return 1;
  return 0;
}

int fnScoreHisHeels(int starter) { return present(starter) && fnCardRank(starter) == 11 ? 2 : 0; }

TCribbageCounts fnScoreCribbageHand(bool isHand, int c1, int c2, int c3, int c4, int starter) {
  TCribbageCounts counts;
  // Three fives and a Jack with a five as starter make 8 fifteens: four of Jack and five, four of
  // three fives. That is 16 points.
  counts.fifteens = 2 * fnCountFifteens(c1, c2, c3, c4, starter);
  counts.pairs = 2 * fnCountPairs(c1, c2, c3, c4, starter);
  counts.runs = fnScoreRuns(c1, c2, c3, c4, starter);
  counts.flush = fnScoreFlush(isHand, c1, c2, c3, c4, starter);
  counts.nobs = fnScoreHisNobs(c1, c2, c3, c4, starter);
  // When hand and crib are scored with the same starter, its Jack thus counts once.
  if (isHand) counts.nobs += fnScoreHisHeels(starter);
  return counts;
}
