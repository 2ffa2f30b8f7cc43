#pragma once
// The card order of a deal, computed from the game number alone so that a
// game number always gives the same deal.
#include <string>
#include <vector>

// Three-digit card codes; "000" is a place not yet filled.
using TCardOrder = std::vector<std::string>;

// From m_DealNumber and the rule parameters for cards, jokers and stripping.
TCardOrder fnGameNumberCardsArray();
// The same for a given 13-digit number; the register is not read.
TCardOrder fnCardsArrayOfNumber(const std::string& digits);

// Forward: first free place at pos or after; backward: last at pos or before.
// Failing that the first free place of all; -1 when none is free.
int fnNextFreeSlot(const TCardOrder& order, int pos, bool forward);

// The fixed reshuffle of deck variant 18.
void fnRearrangeCardList(std::vector<std::string>& list);
