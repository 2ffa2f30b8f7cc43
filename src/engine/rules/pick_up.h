#pragma once
// Which cards a player may take hold of, and the run and row tests that the
// placement rules share with the pick-up.
#include <string>
#include <vector>

// The cards of a tableau pile or reserve from card to the top (gaps count).
std::vector<std::string> fnRunOf(int card);
// Every pair of card's run follows the run rule under tableau pile pileIndex's rules.
bool fnIsMovableRun(int card, int pileIndex);
// The piles outward of the card's pile in its row of ten are empty.
bool fnIsOutwardSideEmpty(int card);
// Entries of the card's run; 0 when it lies in no tableau pile or reserve.
int fnRunLength(int card);
bool fnCheckRowsOf8();
bool fnCheckRowsOf7();
bool fnNoFaceDownInTableau();

// Whether card, with the cards above it, may be lifted under the pick-up
// rule. Records the run's top card in m_HeldTopCard. toEmptyPile is set only
// by the tableau drop test for an empty destination under rule -5.
// allowDraw: the player pressed the card, so under rule -17 a buried card
// makes the Draw (a move with its messages); every other caller leaves it
// off and the check stays a check.
bool fnCanPickUp(int card, bool toEmptyPile = false, bool allowDraw = false);
