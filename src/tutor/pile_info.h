#pragma once
// What the program tells about one pile: its kind, how many piles of that
// kind the game has, its cards, how cards are built on it (or what a click
// does) and the redeals left; a game's pile tips (corr.dat) may name its
// piles and word their rules in its own way.
#include <string>

struct TPileInfo {
  std::string kind;   // "Stock", "Waste", "Tableau", "Foundation", "Reserve"
  std::string count;  // piles of the kind
  int cards = -1;
  std::string rule;
  char letter = 0;  // the pile-tip letter: S, W, T, F, R
  int number = 0;   // the pile's number in the pile-tip keys
};

// The generic texts of a pile by its name; an empty kind for no pile.
TPileInfo fnDescribePile(const std::string& pileName);
// The game's own rule text and name and count from its pile tips, where it has them.
void fnApplyPileTips(TPileInfo& info);

// "Build up in suit (ex. 2 [h] on Ace [h])": relation override replaces
// buildRule unless it is -1; direction 1 up, 0 down, 2 up or down.
std::string fnDescribeBuildRule(int buildRule, int direction, int override);

// The cards of tableau pile index (0-based), its gaps not counted.
int fnCountPileCards(int index);

// "1 card", "0 cards", "12 cards".
std::string fnCardsText(int cards);
// The redeals left: short ("1/2", "Unlimited", "none") and long ("1/2 redeals").
void fnRedealTexts(std::string& shortText, std::string& longText);

// The caption of a pile-size label: the pile tip's name or the kind,
// shortened for small cards. index is the 0-based pile number.
std::string fnGetPileCaption(const std::string& pileName, int index);
