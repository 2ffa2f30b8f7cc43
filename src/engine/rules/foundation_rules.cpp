#include "engine/rules/foundation_rules.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <vector>

#include "core/card_codes.h"
#include "engine/board/board_queries.h"

namespace {

bool isRealSuit(int suit) { return suit >= 0 && suit <= 3; }

// The check only notes a card without a suit: it is asked far too often to
// interrupt the player.
void noteSuitlessCard(int card) { std::clog << "Error suit - 1 (card " << card << ")\n"; }

int rankOfStartRule(int startRule) {
  switch (startRule) {
    case 80:
    case 81:
    case 85: return 1;
    case 84: return 13;
    case 90: return 2;
    default: return 0;
  }
}

// Position of cell in its row, 1..columns.
int columnOf(int cell, int columns) {
  const int position = (cell + 1) % columns;
  return position == 0 ? columns : position;
}

}  // namespace

bool fnCanStartFoundation(int startRule, int card) {
  if (const int rank = rankOfStartRule(startRule); rank != 0 && fnCardRank(card) != rank) return false;
  const bool countSuits = startRule == 84 || startRule == 85 || startRule == 90;
  int bases = 0;
  for (int j = 0; j < fnFoundationsInUse(); ++j)
    if (fnRuleParam(rpFoundationStartRule(j)) == startRule) ++bases;
  const int half = bases / 2;
  int red = fnIsRedCard(card) ? 1 : 0;
  int black = 1 - red;
  std::array<int, 4> suits{};
  if (isRealSuit(fnCardSuit(card))) ++suits[static_cast<size_t>(fnCardSuit(card))];
  else noteSuitlessCard(card);
  for (int j = 0; j < fnFoundationsInUse(); ++j) {
    if (fnRuleParam(rpFoundationStartRule(j)) != startRule || fnIsPileEmpty(FoundationPiles, j)) continue;
    const int base = fnBottomCardOf(FoundationPiles, j);
    (fnIsRedCard(base) ? red : black) += 1;
    if (red > half || black > half) return false;
    if (!countSuits) continue;
    const int suit = fnCardSuit(base);
    if (!isRealSuit(suit)) {
      noteSuitlessCard(base);
      continue;
    }
    if (++suits[static_cast<size_t>(suit)] > 1) return false;
  }
  return true;
}

bool fnCanPlaceOnEndRank(int top, int card, int pileIndex) {
  if (fnRuleParam(rpTableauEndRank(pileIndex)) != 2) return false;
  const int direction = fnRuleParam(rpTableauDirection(pileIndex));
  if (fnCardRank(top) == 1) return (direction == 1 || direction == 2) && fnCardRank(card) == 2;
  if (fnCardRank(top) == 13) return direction == 0 && fnCardRank(card) == 12;
  return false;
}

bool fnFoundationSuitsDistinct(int a, int b, int c, int d, int card, int slot) {
  std::array<int, 5> suits{-1, -1, -1, -1, -1};
  const std::array<int, 4> piles{a, b, c, d};
  for (size_t k = 0; k < piles.size(); ++k) {
    const int top = fnTopCardOf(FoundationPiles, piles[k]);
    suits[k] = top > 0 ? fnCardSuit(top) : -1;
  }
  if (slot >= 0 && slot <= 3) suits[static_cast<size_t>(slot)] = fnCardSuit(card);
  else suits[4] = fnCardSuit(card);
  std::array<int, 4> counts{};
  for (int suit : suits)
    if (isRealSuit(suit) && ++counts[static_cast<size_t>(suit)] > 1) return false;
  return true;
}

bool fnFoundationColoursBalanced(int a, int b, int c, int d, int card) {
  int red = fnIsRedCard(card) ? 1 : 0;
  int black = 1 - red;
  for (int pile : {a, b, c, d}) {
    if (fnIsPileEmpty(FoundationPiles, pile)) continue;
    (fnIsRedCard(fnTopCardOf(FoundationPiles, pile)) ? red : black) += 1;
  }
  return red <= 2 && black <= 2;
}

bool fnRowSuitsDistinct(const std::string& codes, int card) {
  std::array<int, 4> counts{};
  const auto count = [&counts](int suit) { return isRealSuit(suit) && ++counts[static_cast<size_t>(suit)] > 1; };
  if (count(fnCardSuit(card))) return false;
  for (size_t k = 0; k < 4 && codes.size() > 3 * k; ++k)
    if (count(fnCardSuit(fnPileCodeAt(codes, 3 * k)))) return false;
  return true;
}

bool fnFoundationColourPattern(int card, int pileIndex) {
  const int count = fnFoundationsInUse();
  std::vector<char> colours(static_cast<size_t>(count), ' ');
  for (int j = 0; j < count; ++j)
    if (!fnIsPileEmpty(FoundationPiles, j))
      colours[static_cast<size_t>(j)] = fnIsRedCard(fnBottomCardOf(FoundationPiles, j)) ? 'R' : 'B';
  const auto other = [](char colour) { return colour == 'R' ? 'B' : 'R'; };
  bool started = false;
  for (int j = 0; j < count; ++j) {
    if (colours[static_cast<size_t>(j)] == ' ') continue;
    started = true;
    char colour = colours[static_cast<size_t>(j)];
    for (int k = j + 1; k < count; ++k) {
      colour = other(colour);
      if (colours[static_cast<size_t>(k)] == ' ') colours[static_cast<size_t>(k)] = colour;
    }
    colour = colours[static_cast<size_t>(j)];
    for (int k = j - 1; k >= 0; --k) {
      colour = other(colour);
      if (colours[static_cast<size_t>(k)] == ' ') colours[static_cast<size_t>(k)] = colour;
    }
  }
  if (!started) return true;
  if (pileIndex < 0 || pileIndex >= count) return false;
  return colours[static_cast<size_t>(pileIndex)] == (fnIsRedCard(card) ? 'R' : 'B');
}

bool fnSuitStartedLessThanTwice(int card) {
  int started = 0;
  for (int j = 0; j < fnFoundationsInUse(); ++j)
    if (!fnIsPileEmpty(FoundationPiles, j) && fnCardSuit(fnBottomCardOf(FoundationPiles, j)) == fnCardSuit(card))
      ++started;
  return started < 2;
}

bool fnFoundationSuitCountOk(int card, int limit) {
  std::array<bool, 4> seen{};
  const auto mark = [&seen](int suit) {
    if (isRealSuit(suit)) seen[static_cast<size_t>(suit)] = true;
  };
  mark(fnCardSuit(card));
  for (int j = 0; j < fnFoundationsInUse(); ++j)
    if (!fnIsPileEmpty(FoundationPiles, j)) mark(fnCardSuit(fnBottomCardOf(FoundationPiles, j)));
  int distinct = 0;
  for (bool s : seen) distinct += s ? 1 : 0;
  return distinct <= limit;
}

bool fnIsGridNeighbour(int a, int b, int columns) {
  if (a == b || columns <= 0) return false;
  if (columnOf(a, columns) == columnOf(b, columns)) return b == a + columns || b == a - columns;
  return a / columns == b / columns && (b == a + 1 || b == a - 1);
}

bool fnSameRowOrColumn(int a, int b, int columns) {
  if (a == b || columns <= 0) return false;
  return columnOf(a, columns) == columnOf(b, columns) || a / columns == b / columns;
}

bool fnSameLineOf20(int a, int b) {
  if (a == b) return false;
  static const std::vector<std::vector<int>> lines{
      {1, 2, 3},  {4, 5, 6, 7, 8},    {9, 10, 11, 12, 13}, {14, 15, 16, 17, 18}, {19, 20, 21},
      {4, 9, 14}, {1, 5, 10, 15, 19}, {2, 6, 11, 16, 20},  {3, 7, 12, 17, 21},   {8, 13, 18}};
  const auto holds = [](const std::vector<int>& line, int cell) {
    return std::find(line.begin(), line.end(), cell) != line.end();
  };
  for (const auto& line : lines)
    if (holds(line, a + 1) && holds(line, b + 1)) return true;
  return false;
}
