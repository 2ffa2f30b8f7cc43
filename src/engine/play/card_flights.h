#pragma once
// Card moves made for the player by the engine (fills, automatic moves):
// the card flies on screen, and the move joins the step of the move that
// caused it (no move counted, no undo step of its own).
#include <string>

// Source slots: 0 the stock, 1 the waste, -1 anything else (its picture is
// redrawn by the move itself).
inline constexpr int kFlightFromElsewhere = -1;

// Moves card (when above 0) to pileName through the executor, as one card.
void fnFlyCardToPile(const std::string& pileName, int card, int sourceSlot);
// The same, the card staying face down.
void fnFlyCardFaceDown(const std::string& pileName, int card, int sourceSlot);
// A stock card into position (0-based) of tableau pile index, which must be
// a gap, face up; no move, no undo step.
void fnFlyCardFaceUp(int pileIndex, int position, int card);
