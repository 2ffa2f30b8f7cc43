/*
 * Words a game's share of won deals as a lower bound.
 */
#include "core/win_chance.h"

std::string fnWinChanceFigure(int won, int played) {
  if (played <= 0 || won < 0 || won > played) return {};
  if (won == played) return "nearly 100%";
  // Long long keeps the product from overflowing; 2 of 3 gives 666, shown as 66.6.
  const long long tenths = 1000LL * won / played;
  std::string figure = std::to_string(tenths / 10);
  if (tenths % 10 != 0) figure += "." + std::to_string(tenths % 10);
  return "at least " + figure + "%";
}
