#pragma once
// Turning up the face-down card that a move uncovered.

// Turns one tableau card face up with an undo step of its own (a hint only
// shows it). pileIndex is 0-based.
void fnTurnCardFaceUp(int card, int pileIndex);
// Every tableau pile whose top card is face down has it turned up, when the
// player's preference and the game allow it; the turn belongs to the step
// of the move that uncovered it. Answers whether a card was turned.
bool fnAutoTurnUpCards();
