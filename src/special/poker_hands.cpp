/*
 * Turns five card codes into sorted ranks, tries the one-suit hands, then the straights, then the
 * rank counts, and returns the first match. The grid scorer runs this over the rows and then the
 * columns, adds up the points and records the scoring lines that hold the placed card.
 * fnPokerRunningTotals works backwards from that record and the final total.
 */
#include "special/poker_hands.h"

#include <algorithm>

#include "core/card_codes.h"

namespace {

using TRanks = std::array<int, 5>;

// Needs ascending ranks; a repeated rank fails as well, since each step must be exactly 1.
bool consecutive(const TRanks& r) {
  for (size_t i = 1; i < r.size(); ++i)
    if (r[i] != r[i - 1] + 1) return false;
  return true;
}

// The Ace has rank 1, so a sorted ten-to-Ace straight has a jump from 1 to 10 and fails the
// consecutive test.
constexpr TRanks kAceHigh{1, 10, 11, 12, 13};
// Suited only: a straight flush may turn the corner at the King.
constexpr TRanks kSuitedWraps[] = {{1, 2, 11, 12, 13}, {1, 2, 3, 12, 13}, {1, 2, 3, 4, 13}};

TPokerHand byRankCounts(const TRanks& ranks) {
  std::array<int, 14> count{};
  for (int r : ranks)
    if (r >= 1 && r <= 13) ++count[static_cast<size_t>(r)];
  int threes = 0, pairs = 0;
  for (int rank = 1; rank <= 13; ++rank) {
    const int n = count[static_cast<size_t>(rank)];
    if (n == 4) return {50, "Four of a Kind"};
    if (n == 3) ++threes;
    if (n == 2) ++pairs;
  }
  // Stands before the two tests it would also satisfy: 4 4 4 9 9 gives one three and one pair.
  if (threes == 1 && pairs == 1) return {25, "Full House"};
  if (threes == 1) return {10, "Three of a Kind"};
  if (pairs == 2) return {5, "Two Pair"};
  if (pairs == 1) return {2, "One Pair"};
  return {};
}

constexpr std::array<int, 5> rowCells(int r) { return {5 * r, 5 * r + 1, 5 * r + 2, 5 * r + 3, 5 * r + 4}; }
constexpr std::array<int, 5> columnCells(int c) { return {c, c + 5, c + 10, c + 15, c + 20}; }

}  // namespace

TPokerHand fnEvaluatePokerHand(const std::array<int, 5>& cards) {
  TRanks ranks{};
  std::transform(cards.begin(), cards.end(), ranks.begin(), fnCardRank);
  std::sort(ranks.begin(), ranks.end());
  const int suit = fnCardSuit(cards[0]);
  const bool oneSuit = std::all_of(cards.begin(), cards.end(), [&](int c) { return fnCardSuit(c) == suit; });
  // A one-suit hand returns inside this block, so its ranks are not counted for pairs.
  if (oneSuit) {
    if (ranks == kAceHigh) return {100, "Royal Flush"};
    if (consecutive(ranks) ||
        std::find(std::begin(kSuitedWraps), std::end(kSuitedWraps), ranks) != std::end(kSuitedWraps))
      return {75, "Straight Flush"};
    return {20, "Flush"};
  }
  if (ranks == kAceHigh || consecutive(ranks)) return {15, "Straight"};
  return byRankCounts(ranks);
}

TPokerGridScore fnScorePokerGrid(const TPokerGrid& grid, int placedCard) {
  TPokerGridScore score;
  const auto examine = [&](const std::array<int, 5>& cells) {
    std::array<int, 5> cards{};
    for (size_t i = 0; i < cells.size(); ++i) {
      cards[i] = grid[static_cast<size_t>(cells[i])];
      // An empty cell leaves the lambda only: this line scores nothing and the next one is still
      // examined.
      if (cards[i] < 1) return;
    }
    const TPokerHand hand = fnEvaluatePokerHand(cards);
    score.total += hand.points;
    if (hand.points == 0) return;
    score.anyLineScored = true;
    // A placed card whose row and column both score is recorded twice, once for each line.
    if (placedCard >= 1 && std::find(cards.begin(), cards.end(), placedCard) != cards.end())
      score.placedLines.push_back({hand, cells});
  };
  for (int r = 0; r < kPokerGridSide; ++r) examine(rowCells(r));
  for (int c = 0; c < kPokerGridSide; ++c) examine(columnCells(c));
  return score;
}

std::vector<int> fnPokerRunningTotals(const TPokerGridScore& score) {
  std::vector<int> totals(score.placedLines.size());
  int later = 0;
  // Counts down from the last line. With a total of 60 and placed lines of 15 and 5 points, the
  // last shows 60 and the first 60 - 5 = 55.
  for (size_t i = score.placedLines.size(); i-- > 0;) {
    totals[i] = score.total - later;
    later += score.placedLines[i].hand.points;
  }
  return totals;
}
