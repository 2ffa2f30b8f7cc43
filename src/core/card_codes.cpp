#include "core/card_codes.h"

#include "core/text_utils.h"

namespace {
int reduceToOneDeck(int code) {
  if (code > 156) return code - 156;
  if (code > 104) return code - 104;
  if (code > 52) return code - 52;
  return code;
}
}  // namespace

int fnCardRank(int code) {
  if (code > 208) return fnIsJoker(code) ? kJokerRank : -1;
  if (code < 1) return code;
  return (reduceToOneDeck(code) - 1) % 13 + 1;
}

int fnCardSuit(int code) {
  if (code > 208) return -1;
  if (code < 1) return 0;
  return (reduceToOneDeck(code) - 1) / 13;
}

bool fnIsRedCard(int code) {
  if (code == 0) return true;
  if (code < 0 || code > 208) return false;
  return fnCardSuit(code) <= 1;
}

bool fnIsFaceCard(int code) { return code >= 1 && code <= 208 && fnCardRank(code) >= 11; }

bool fnIsJoker(int code) { return code >= kFirstJoker && code <= kLastJoker; }

int fnCardDeckIndex(int code) {
  if (code > 208) return 52;
  if (code == 0) return -1;
  const int p = reduceToOneDeck(code);
  return p - 1;
}

std::string fnRankText(int rank) {
  switch (rank) {
    case 0: return {};
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
  }
}

bool fnHasNoRepeatedRank(const std::string& pile) {
  int seen[14] = {};
  for (size_t i = 0; i + 3 <= pile.size(); i += 3) {
    const int rank = fnCardRank(fnStrToInt(pile.substr(i, 3)));
    if (rank < 1 || rank > 13) continue;
    if (seen[rank] > 0) return false;
    ++seen[rank];
  }
  return true;
}

bool fnCodeInList(const std::string& codeText, const std::string& pile) {
  const int code = fnStrToInt(codeText);
  for (size_t i = 0; i < pile.size(); i += 3)
    if (fnStrToInt(pile.substr(i, 3)) == code) return true;
  return false;
}

std::string fnCardCodeText(int code) {
  if (code < 0 || code > 999) return fnZeroPadInt(code, 3);
  const char digits[3] = {static_cast<char>('0' + code / 100), static_cast<char>('0' + code / 10 % 10),
                          static_cast<char>('0' + code % 10)};
  return std::string(digits, 3);
}
