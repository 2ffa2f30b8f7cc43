#pragma once
// While a move, a flight, a deal or a wait runs, the player's input (mouse
// buttons and moves, the wheel and keys, on the table or a window's frame)
// is swallowed, so nothing re-enters the engine; paint events and timers
// pass, and so does the input of a modal box opened meanwhile. The windowed
// front end answers the engine's blockInput with it.
// Blocks nest: each fnBlockInput(true) is ended by one fnBlockInput(false).
void fnBlockInput(bool block);
bool fnInputBlocked();

// The one gate between a game's transitions: while a deal, a move or a wait
// runs (the block above), while a decided game's end waits for the input
// that decided it, and while an end runs with its windows, no input of any
// window of the program acts on a game. Only the windows shown since the
// gate shut (the boxes and windows of that transition) hear the player.
bool fnInputReachesGame();
// Puts the gate in front of every window of the application, once.
void fnInstallInputGate();
