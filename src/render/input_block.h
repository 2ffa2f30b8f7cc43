#pragma once
// While a move, a flight, a deal or a wait runs, the player's input (mouse
// buttons and moves, the wheel and keys, on the table or a window's frame)
// is swallowed, so nothing re-enters the engine; paint events and timers
// pass, and so does the input of a modal box opened meanwhile. The windowed
// front end answers the engine's blockInput with it.
// Blocks nest: each fnBlockInput(true) is ended by one fnBlockInput(false).
void fnBlockInput(bool block);
bool fnInputBlocked();
