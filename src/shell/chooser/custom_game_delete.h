#pragma once
// Deleting a custom game after asking: its record, favorites entries,
// autoplay preference, recent place, statistics, log lines, progression
// records and hi-scores, so that a new game under the same code starts clean.
#include <string>

// Mode 1 is the chooser's wording when the game is being played. False when
// the player declines (or the store could not be saved).
bool fnDeleteGame(int code, int mode, const std::string& name);
