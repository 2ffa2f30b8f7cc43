#pragma once
// What a player may take hold of: the one answer the mouse, point-and-click,
// the click moves, the hint search, the headless driver and the solver ask.
// Where the lifted cards may then go is the drop's question
// (fnCanDropOnKind, engine/play/drop_moves.h).
#include <string>

// Reserve shapes (rule parameter 15) with a lift rule of their own.
enum TReserveShape : int {
  rsFromInside = -11,    // any card of a reserve, from under the top too
  rsAfterEmpty = -14,    // a reserve once every reserve after it is empty
  rsOutwardEmpty = -15,  // a reserve once the reserves outward of it are empty
  rsTurnsUp = -21,       // face down until the stock is out, then turned by a press
};

// Whether foundation cards go back into play (rule parameter 19).
enum TFoundationTakeBack : int {
  tbNever = 0,
  tbAlways = 1,
  tbAboveBase = 2,  // any but a foundation's only card
  tbJokers = 3,
};

struct TLift {
  bool may = false;
  bool alone = false;       // the card without the cards above it
  bool fromInside = false;  // a reserve card from under the top
};

// The card (its code) of the named pile, as a left press takes it. pressed:
// the player's own press, which under pick-up rule -17 may make the Draw
// instead; every other caller only asks. A lift that may records the source
// pile's top card in m_HeldTopCard.
TLift fnCanLift(const std::string& pileName, int card, bool pressed);

// Tableau cards that lie in places of their own (grids, spreads, wide fans)
// are taken alone; a press never turns or peeks at them.
bool fnTableauKeepsPlaces();
// A left press on this tableau card turns it face up rather than lifting it.
bool fnPressTurnsUp(int pileIndex, int card);
// Ctrl and a left press turn the building order of this tableau pile
// (0-based) over: piles 3 to 10 under the build rule of turning orders.
bool fnBuildOrderTurns(int pileIndex);
