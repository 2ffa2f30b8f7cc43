#pragma once
// Cribbage solitaire (rounds of a crib, a hand and a starter in cells 1 to
// 11) and the cribbage square (a grid of four by four cells scored by rows
// and columns with a starter from the waste).
#include <array>
#include <string>

#include "special/cribbage_view.h"

inline constexpr char kLayAwayTip[] = "Lay away two cards from the Hand to the Crib";
inline constexpr char kContinueTip[] = "Click on the Stock to continue";

// Cells 1..16 by top card (below 1: empty), the starter last.
TCribbageSquareScore fnScoreCribbageSquareCards(const std::array<int, 16>& cells, int starter);

// Rounds still to come for a stock of so many cards, "0" to "6".
std::string fnCribRoundsLeftFor(int stockCards);
std::string fnCribRoundsLeft();

void fnDealCribbageRound();
void fnFinishCribbageRound();
void fnCribbageStockClick();
// Captions "Crib", "Hand" and "Starter" beside their cells.
void fnDrawCribbageCaptions();
// The rounds panel as a game of cribbage solitaire starts or is drawn.
void fnShowCribbagePanels();
void fnScoreCribbageSquare();
