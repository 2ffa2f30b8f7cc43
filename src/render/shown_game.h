#pragma once
// Starting a game on the table through the engine: its table prepared for the
// window (rules, card size, fan steps, piles placed), then dealt and drawn by
// the installed view. The resource library, GAMES.DAT and a started front end
// (app/front_end.h) must be in place first.
#include <string>

// Loads the card set of the register's size for the first game.
void fnLoadFirstCardSet();

// An empty gameNumber draws a new one. False (after the engine's message)
// when the game is not in the catalogue or its piles cannot be placed.
bool fnStartShownGame(int code, const std::string& gameNumber, bool animate);
