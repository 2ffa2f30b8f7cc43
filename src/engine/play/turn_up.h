#pragma once
// Turning up the face-down card that a move uncovered.

// Turns one tableau card face up with an undo step of its own (a hint only
// shows it). pileIndex is 0-based.
void fnTurnCardFaceUp(int card, int pileIndex);
// In a game whose reserve cards lie face down until the stock is out, a
// press turns a face-down reserve card up, as its own undo step; false when
// the game, the card or the stock does not allow it.
bool fnMayTurnUpReserveCard(int card);
bool fnTurnUpReserveCard(int card, int reserveIndex);
// Every tableau pile whose top card is face down has it turned up, when the
// player's preference and the game allow it; the turn belongs to the step
// of the move that uncovered it. Answers whether a card was turned.
bool fnAutoTurnUpCards();
