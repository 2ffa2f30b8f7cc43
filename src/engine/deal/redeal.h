#pragma once
// Redeals: the cards collected back from the table and laid out again in
// the way of the game's redeal method (rule parameter 17). The new order is
// never random, so replaying a game number gives the same redeals.
#include <vector>

// Runs the redeal after the stock click counted the pass and pushed the undo
// step. False when the method refuses (no redeal left); the caller then takes
// the pass and the step back.
bool fnRedeal();

// The fixed reordering of gathered cards: the cursor starts at the middle
// and advances by 2 or 5.
std::vector<int> fnRedealReorder(std::vector<int> gathered);
// Reorders the stock in place (method 16).
void fnRemixStock();
