#pragma once
// The lines of a saved-game file, header first, undo log last.
#include <string>
#include <vector>

#include "saved/saved_game.h"

// False, with the reason, when a value does not fit its field: such a file
// could not be read back, so none is made.
bool fnSavedGameLines(const TSavedGame& game, std::vector<std::string>& lines, std::string& error);
