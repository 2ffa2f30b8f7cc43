#pragma once
// The engine's state back to a known start, at two depths. New game clears
// what belongs to one game; the full reset (test fixtures, a fresh start)
// makes a fresh game value current: every global the engine owns, and the run-time state and settings
// register of the core it plays on, to how a freshly started program has
// them. What the games file loaded (catalogue, rule columns, game lists)
// stays; the connected services are the front end's (app/front_end.h).

// The per-game fields of MainGame and the redeal count.
void fnResetGameState();

void fnResetEngine();
