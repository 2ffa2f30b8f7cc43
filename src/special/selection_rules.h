#pragma once
// The selection of the pairing games and the predicates their presses ask:
// pyramid freedom, row neighbours, grid pairs and chains. The selection is
// the pile string of foundation 1, card codes in press order; the row games
// hold every card in tableau pile 1, one empty slot between neighbours.
#include <vector>

// The selection, in press order.
std::vector<int> fnSelectedCards();
bool fnIsSelected(int card);
// The card leaves the selection when it is in it, else joins it at the end;
// true when it joined.
bool fnToggleSelected(int card);
// The cards of the row (tableau pile 1), empty slots skipped.
std::vector<int> fnRowCards();
// The tableau pile (0-based) whose first card is the card; -1 when none.
int fnPileOfFirstCard(int card);
// The tableau pile (0-based) that holds the card anywhere; -1 when none.
int fnTableauPileOf(int card);

// Pyramids: each tableau pile is one row, a slot of three characters per
// card, "000" where a card was taken. A card is free when no card covers it;
// with selectionMayCover (codes 67, 87) also when its one remaining cover is
// the first card selected.
bool fnIsCardFree(int card, bool selectionMayCover);
// Two pyramids over the tableau rows (code 104).
bool fnIsCardFreeTwoHalves(int card);

// The selected cards of the row stand next to each other; cards selected
// elsewhere are not counted.
bool fnIsSelectionContiguous();
// The cards just before and after the selection match in rank or suit.
bool fnAreSelectionNeighboursMatched();
// Code 48: the two selected cards lie one or three places apart and match in
// rank or suit; with perform the right card moves onto the left one.
bool fnIsRowPairSelectionValid(bool perform);
// Code 112: b lies around a in the row laid eleven cards wide, alternately
// left to right and right to left, and they match in rank or suit.
bool fnIsGridPairSelectionValid(int a, int b);
// Code 33: the selection is a chain across the grid seven cards wide;
// complete when it touches each outer column once.
bool fnIsValidSelectionChain(bool& complete);
