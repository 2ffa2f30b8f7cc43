#include "engine/board/pile_string.h"

#include <algorithm>

#include "core/card_codes.h"

int fnPileCodeAt(const TPileString& pile, size_t offset) {
  if (offset >= pile.size()) return -1;
  const size_t end = std::min(pile.size(), offset + kCodeWidth);
  int value = 0;
  for (size_t i = offset; i < end; ++i) {
    const char c = pile[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

size_t fnFindCodeOffset(const TPileString& pile, int code) {
  for (size_t offset = 0; offset < pile.size(); offset += kCodeWidth)
    if (fnPileCodeAt(pile, offset) == code) return offset;
  return std::string::npos;
}

int fnPileTopCode(const TPileString& pile) {
  if (pile.size() < kCodeWidth) return pile.empty() ? -1 : fnPileCodeAt(pile, 0);
  return fnPileCodeAt(pile, pile.size() - kCodeWidth);
}

std::vector<int> fnPileCodes(const TPileString& pile) {
  std::vector<int> codes;
  for (size_t offset = 0; offset < pile.size(); offset += kCodeWidth) codes.push_back(fnPileCodeAt(pile, offset));
  return codes;
}

std::string fnPileOfCodes(const std::vector<int>& codes) {
  std::string pile;
  for (int code : codes) pile += fnCardCodeText(code);
  return pile;
}
