#pragma once
// Rules applied around a move: a completed run goes to a foundation by
// itself, the phase rule before the first move, the fill after the first
// move, trailing gaps cut off, and the memory games' turn-down.
#include <string>

// Tableau pile index (0-based); indexes outside the tableau are ignored.
void fnMoveCompletedRunToFoundation(int pileIndex);

// Before the first step of a phase game only a tableau card may move, and
// only to a foundation. Action may be empty (the drop asks before it knows
// the target); then every candidate kind but the foundation (5) becomes -1.
bool fnIsPhaseMoveAllowed(int card, const std::string& action, int& kind1, int& kind2, int& kind3, int& kind4);
bool fnIsPhaseMoveAllowed(int card, const std::string& action);

void fnTriggerFillTableaus();
void fnStripTrailingGaps();
void fnTurnTableauCardsDown();
