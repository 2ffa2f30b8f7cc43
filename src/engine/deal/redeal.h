#pragma once
// Redeals: the cards collected back from the table and laid out again in
// the way of the game's redeal method (rule parameter 17). The new order is
// never random, so replaying a game number gives the same redeals.
#include <vector>

// The redeal methods (rule parameter 17) with a way of their own; every
// other method above 0 gathers pile by pile, reorders and deals round.
enum TRedealMethod : int {
  rdmNone = 0,
  rdmReorderFill = 1,               // reordered, each pile filled in turn
  rdmCollectTopDown = 4,            // the piles, last to first, stay collected in the slot
  rdmCollectTopDownToo = 5,         // the same
  rdmAcesFirst = 6,                 // the waste mixed in, the Aces to the foundations first
  rdmRotatePiles = 7,               // every pile's bottom card goes to its top
  rdmBrokenRows = 8,                // each row keeps its run from the 2
  rdmFirstCards = 9,                // the first card of most piles, dealt again
  rdmCollectWithReserves = 10,      // piles and reserves reordered into the slot
  rdmPassesIntoSlot = 11,           // passes over the piles, the stock turned over
  rdmPassesFill = 12,               // the same cards dealt again, each pile filled
  rdmGatherAndDeal = 13,            // one pile after another gathered and dealt
  rdmRowsIntoSlot = 14,             // row by row from the highest, the stock turned over
  rdmByRank = 15,                   // the cards dealt to the pile of their rank
  rdmRemixStock = 16,               // piles and waste into the stock, remixed
  rdmReservesDealtAgain = 18,       // the reserves gathered for the deal to lay again
  rdmCombinePiles = 19,             // top cards passed along piles 1 to 8
  rdmWasteToReserves = 20,          // the waste's bottom cards onto the reserves, once
  rdmReservesGathered = 22,         // the reserves gathered, nothing more
  rdmReorderRoundToFirstPile = 23,  // round until pile 1 is full, the rest to the stock
  rdmPassesFillReversed = 25,       // as 12 in the reversed order
  rdmCollectPiles17To22 = 27,       // piles 17 to 22 collected into the slot
};

// Runs the redeal after the stock click counted the pass and pushed the undo
// step. False when the method refuses (no redeal left); the caller then takes
// the pass and the step back.
bool fnRedeal();

// The fixed reordering of gathered cards: the cursor starts at the middle
// and advances by 2 or 5.
std::vector<int> fnRedealReorder(std::vector<int> gathered);
// Reorders the stock in place (method 16).
void fnRemixStock();
