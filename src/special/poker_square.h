#pragma once
// The poker square on the table: the grid's score after a card reached a
// cell (with the lines it completed shown one after another) or after a
// repaint, and the panel beside the grid that shows it.
#include "special/poker_hands.h"

// The five-by-five grid of the tableau's first 25 piles, by top card.
TPokerGrid fnPokerGridOfTableau();
// placedCard below 1: a repaint, nothing is flashed.
void fnDrawPokerSquareScore(int placedCard);
void fnDrawPokerPanel();
