// The deal's pile routines that the executor and the special games share.
#include <algorithm>

#include "core/card_codes.h"
#include "core/sounds.h"
#include "engine/board/board_piles.h"
#include "engine/board/card_table.h"
#include "engine/deal/deal.h"
#include "engine/deal/deal_run.h"
#include "engine/board/pile_string.h"
#include "engine/ports/table_view.h"

namespace {
constexpr int kFirstDealByRank = 1001;
constexpr int kLastDealByRank = 1099;
constexpr int kFirstDealByCode = 1101;
constexpr int kLastDealByCode = 1499;
constexpr int kFirstDealJoker = 1501;
constexpr int kLastDealJoker = 1504;
constexpr int kFirstNoCard = 1505;
constexpr int kLastNoCard = 1599;
constexpr int kKing = 13;
}  // namespace

// One number says what the pile gets: 1001 to 1099 a rank, 1101 to 1499 a card code, 1501 to 1504
// a joker, and other positive values outside 1505 to 1599 a count of cards.
void fnDealPileSpec(int v, TCardOrder& order, TPileGroup& group, int index) {
  using deal::codeOf;
  if (v <= 0 || (v >= kFirstNoCard && v <= kLastNoCard)) return;
  if (v >= kFirstDealByRank && v <= kLastDealByRank) {
    // The search runs from the front of the order, so 1013 deals the first King still there, and
    // nothing once the Kings are gone.
    const int at = deal::findInOrder(order, [v](int code) { return fnCardRank(code) == v - 1000; });
    if (at >= 0) fnAddCardToPile(group, index, deal::takeAt(order, at), "0");
    return;
  }
  if (v >= kFirstDealByCode && v <= kLastDealByCode) {
    // The card is added only when the order still held it, so one dealt earlier does not appear
    // twice.
    if (deal::takeFromOrder(order, v - 1100)) fnAddCardToPile(group, index, v - 1100, "0");
    return;
  }
  if (v >= kFirstDealJoker && v <= kLastDealJoker) {
    // 1501 gives code 209 and 1504 gives 212. The joker is placed whether or not the order held
    // it.
    const int joker = 208 + (v - 1500);
    deal::takeFromOrder(order, joker);
    fnAddCardToPile(group, index, joker, "1");
    return;
  }
  // The first v entries leave the order in one step, not one by one from its front.
  const auto count = static_cast<std::ptrdiff_t>(std::min(static_cast<size_t>(v), order.size()));
  for (auto entry = order.begin(); entry != order.begin() + count; ++entry)
    fnAddCardToPile(group, index, codeOf(*entry), "0");
  order.erase(order.begin(), order.begin() + count);
}

// The card fills a gap and never lengthens the pile, so a pile without a gap refuses it, as does
// one that holds the rank.
bool fnAddCardIfRankAbsent(TPileGroup& group, int index, int card) {
  if (index < 0 || static_cast<size_t>(index) >= group.size()) return false;
  TPileString& pile = group[static_cast<size_t>(index)];
  const std::vector<int> codes = fnPileCodes(pile);
  const int rank = fnCardRank(card);
  if (std::any_of(codes.begin(), codes.end(), [rank](int code) { return code > 0 && fnCardRank(code) == rank; }))
    return false;
  const size_t gap = fnFindCodeOffset(pile, 0);
  if (gap == std::string::npos) return false;
  pile.replace(gap, kCodeWidth, fnCardCodeText(card));
  return true;
}

void fnMoveKingsToBottom() {
  for (int i = 0; i < fnTableauPilesInUse(); ++i) {
    std::vector<int> codes = fnPileCodes(TableauPiles[static_cast<size_t>(i)]);
    // Each King found goes in front of the earlier ones: 5, K1, 7, K2 becomes K2, K1, 5, 7. The
    // insertion shifts only positions already visited, so p stays right.
    for (size_t p = 1; p < codes.size(); ++p) {
      if (codes[p] <= 0 || fnCardRank(codes[p]) != kKing) continue;
      const int king = codes[p];
      codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(p));
      codes.insert(codes.begin(), king);
    }
    TableauPiles[static_cast<size_t>(i)] = fnPileOfCodes(codes);
  }
}

void fnReorderFoundation(int index) {
  if (index < 0 || index >= kFoundationCount) return;
  std::vector<int> codes = fnPileCodes(FoundationPiles[static_cast<size_t>(index)]);
  // The sort is by card code, not by rank, with the lowest code first.
  std::stable_sort(codes.begin(), codes.end());
  FoundationPiles[static_cast<size_t>(index)] = fnPileOfCodes(codes);
  fnTableView().drawTable(false);
  fnTableView().copyBufferToForm();
  if (codes.size() > 1) fnPlayGameSound("Reorder", true);
}
