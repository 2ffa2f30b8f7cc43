#pragma once
// What the custom rules card shows of a custom game beside its base game:
// cards dealt per stock turn, redeals and the filling of tableau spaces, or
// "-" where the wizard does not offer that rule for the base game.
#include <array>
#include <string>

struct TCustomCardValues {
  int baseCode = -1;
  // Index 0 the custom game, 1 its base game.
  std::array<std::string, 2> cardsDealt;
  std::array<std::string, 2> redeals;
  std::array<std::string, 2> tableauSpaces;
};

TCustomCardValues fnCustomCardValues(int code);
