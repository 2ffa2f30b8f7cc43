#pragma once
// Starting a game on the prepared table, clearing the board, and the game
// clock as its label shows it.
#include <string>

// Where fnStartGame takes the game number from.
inline constexpr int kDrawNewNumber = 2;
inline constexpr int kStoredNumber = 1;
// The wait before the automatic moves a game start makes.
inline constexpr int kAutoplayDelayMs = 800;

// deal false keeps the board (a loaded game); animate asks for the deal's
// flights; numberSource kDrawNewNumber draws a new game number, any other
// value deals m_DealNumber; noDraw leaves the drawing to the caller. True when
// the game is in progress at the end; false also when a deal finds no rules
// it can load.
bool fnStartGame(bool deal, bool animate, int numberSource, bool noDraw);

// The running game ends (and is recorded), then its number is dealt again,
// exactly as a fresh deal of it. Every restart goes through here: the
// window's command, the windows of a game's end and the headless driver.
// False when the end turned out a win, and nothing is dealt.
bool fnRestartDeal();

// all empties every pile and both histories; otherwise only the redo history
// goes. Always clears the hint history and the game-in-progress flag; repaint
// paints the background over the table, and with all the panels and the card
// counter show no game.
void fnClearTable(bool repaint, bool all);
// The clock stopped at zero, no moves, no score, an empty card counter: what
// the window shows before the first game.
void fnShowNoGame();

// Seconds of a clock text "h:mm:ss" with the given separator; 0 for any
// other text.
int fnSecondsOfClockText(const std::string& text, const std::string& separator);
// The time the clock label shows, in seconds.
int fnElapsedSeconds();
