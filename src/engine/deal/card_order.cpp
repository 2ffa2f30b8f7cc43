#include "engine/deal/card_order.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "core/card_codes.h"
#include "core/messages.h"
#include "engine/board/board_types.h"
#include "engine/deal/card_order_tables.h"
#include "engine/deal/deal_number.h"
#include "engine/board/pile_string.h"
#include "engine/rules/rule_params.h"

namespace {
constexpr int kRanks = 13;
constexpr int kMaxJokers = 4;  // a fifth joker has no card

// Digit k (from 1) of the 13-digit number.
int digitAt(const std::string& digits, int k) { return digits[static_cast<size_t>(k - 1)] - '0'; }

int numberOf(const std::string& digits) {
  return std::accumulate(digits.begin(), digits.end(), 0, [](int value, char c) { return value * 10 + (c - '0'); });
}

int copiesOfEachRank(int cards) {
  if (cards <= 52) return 4;
  switch (cards) {
    case 104: return 8;
    case 156: return 12;
    case 208: return 16;
    default: return 0;
  }
}

int wrapPlace(int pos, int n) {
  if (pos >= n) return pos % n;
  return pos < 0 ? 0 : pos;
}

// The nine digits whose value picks the suit row of cycle k.
std::string suitRowDigits(const std::string& t, int k) {
  if (k <= 10) return t.substr(0, static_cast<size_t>(k - 1)) + t.substr(static_cast<size_t>(k + 3));
  return t.substr(static_cast<size_t>(k - 9), 9);
}

bool isStripped(int code, int stripMode) {
  const int rank = fnCardRank(code);
  return (rank >= 2 && rank <= 6) || (stripMode == 2 && rank == 13);
}

// The order is worked out on card codes (0 a free place) and written as text once.
using TCodes = std::vector<int>;

template <typename IsFree>
int freeSlot(int size, int pos, bool forward, IsFree isFree) {
  if (forward) {
    for (int i = std::max(pos, 0); i < size; ++i)
      if (isFree(i)) return i;
  } else {
    for (int i = std::min(pos, size - 1); i >= 0; --i)
      if (isFree(i)) return i;
  }
  for (int i = 0; i < size; ++i)
    if (isFree(i)) return i;
  return -1;
}

int freeSlot(const TCodes& order, int pos, bool forward) {
  return freeSlot(static_cast<int>(order.size()), pos, forward,
                  [&order](int i) { return order[static_cast<size_t>(i)] == kNoCard; });
}

void putCard(TCodes& order, int& pos, int code, bool forward) {
  if (order[static_cast<size_t>(pos)] != kNoCard) pos = freeSlot(order, pos, forward);
  if (pos >= 0) order[static_cast<size_t>(pos)] = code;
}

void placeJokers(TCodes& order, int n, int row, int pos) {
  if (n <= 0 || row < 0 || row >= static_cast<int>(kStepRows.size())) return;
  const int jokers = std::min<int>(fnRuleParam(rpJokerCount), kMaxJokers);
  for (int j = 1; j <= jokers; ++j) {
    pos = wrapPlace(pos + kStepRows[static_cast<size_t>(row)][static_cast<size_t>(j - 1)], n);
    const int slot = freeSlot(order, pos, true);
    if (slot >= 0) order[static_cast<size_t>(slot)] = 208 + j;
  }
}

int rankOfEntry(const std::string& entry) { return fnCardRank(fnPileCodeAt(entry, 0)); }
}  // namespace

int fnNextFreeSlot(const TCardOrder& order, int pos, bool forward) {
  return freeSlot(static_cast<int>(order.size()), pos, forward,
                  [&order](int i) { return std::string_view(order[static_cast<size_t>(i)]) == kGap; });
}

TCardOrder fnCardsArrayOfNumber(const std::string& number) {
  const std::string t = fnNormalizeDealNumber(number);
  const int cards = fnRuleParam(rpCardCount);
  const int jokerMode = fnRuleParam(rpJokers);
  const int n = cards + (jokerMode == 1 ? fnRuleParam(rpJokerCount) : 0);
  const int copies = copiesOfEachRank(cards);
  if (copies == 0) {
    fnShowInfoMsg("Error 01 - fnGameNumberCardsArray");
    return TCardOrder(static_cast<size_t>(std::max(n, 0)), kGap);
  }
  if (n <= 0) return {};
  TCodes order(static_cast<size_t>(n), kNoCard);

  int pos = numberOf({t[1], t[5], t[11]});
  if (jokerMode != 0) placeJokers(order, n, digitAt(t, 1), pos);

  std::vector<int> ranks(kRanks);
  std::iota(ranks.begin(), ranks.end(), 1);
  int pointers[3] = {1, 7, 13};
  for (int k = 1; k <= kRanks; ++k) {
    const int d = digitAt(t, k);
    const bool forward = d == 0;
    const auto& suits = kSuitRows[static_cast<size_t>(numberOf(suitRowDigits(t, k)) % kRanks)];

    size_t r = static_cast<size_t>(numberOf({t[pointers[0] - 1], t[pointers[1] - 1], t[pointers[2] - 1]}) % kRanks);
    if (r >= ranks.size()) r = forward ? ranks.size() - 1 : 0;
    const int rank = ranks[r];
    ranks.erase(ranks.begin() + static_cast<std::ptrdiff_t>(r));
    for (int& p : pointers) p = p == kRanks ? 1 : p + 1;

    pos -= d;
    for (int i = 0; i < copies; ++i) {
      pos = wrapPlace(pos + kStepRows[static_cast<size_t>(d)][static_cast<size_t>(i)], n);
      const int code = (suits[static_cast<size_t>(i)] - 1) * kRanks + rank + 52 * (i / 4);
      putCard(order, pos, code, forward);
    }
  }

  const int stripMode = fnRuleParam(rpStrippedDeck);
  if (stripMode == 1 || stripMode == 2)
    std::erase_if(order, [stripMode](int code) { return isStripped(code, stripMode); });
  TCardOrder text;
  text.reserve(order.size());
  for (const int code : order) text.push_back(fnCardCodeText(code));
  return text;
}

TCardOrder fnGameNumberCardsArray() { return fnCardsArrayOfNumber(fnCurrentDealNumber()); }

void fnRearrangeCardList(std::vector<std::string>& list) {
  if (list.empty()) return;
  std::vector<std::string> result;
  result.reserve(list.size());
  int b = rankOfEntry(list[list.size() / 2]);
  while (!list.empty()) {
    if (b < 0 || b >= static_cast<int>(list.size())) b = 0;
    result.push_back(list[static_cast<size_t>(b)]);
    list.erase(list.begin() + b);
    if (!list.empty()) b = rankOfEntry(list.front());
    b += list.size() % 2 == 0 ? 3 : 2;
  }
  list = std::move(result);
}
