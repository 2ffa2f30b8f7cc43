#pragma once
// The driver's table: a headless main window (1024 x 768 unless a command
// changes it), the card size of the register ("B" when it holds none) and the
// real pile placement, then the program's own preparation and start of a game.
#include <string>

#include "engine/ports/shell_services.h"

// The driver's window; its size is what the layout is computed for.
THeadlessShell& fnHeadlessShell();

// False, with the reason, when the game cannot be prepared.
bool fnStartHeadlessGame(std::string& error);
