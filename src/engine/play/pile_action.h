#pragma once
// The action executor: every change of the board made by play passes here.
// It pushes the undo step, moves the cards, shows them, counts the move,
// recomputes the score and the won flag, and clears the redo history. It does
// not decide legality and never ends the game itself (callers read the won
// flag afterwards).
#include <cstdint>
#include <string>

// card: the moved card for the card actions; the stock, deal and selection
// actions ignore it (a deal action with card 1 shows the stock hint).
// Answers whether the board changed or the call counted as a step of play.
bool fnDoPileAction(int16_t card, const std::string& actionName);

// The same for one card, whatever picture is held (moves the engine makes
// itself: fills, automatic moves, the Draw).
bool fnDoSingleCardAction(int16_t card, const std::string& actionName);
