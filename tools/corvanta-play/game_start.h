#pragma once
// The driver's table: a headless main window (1024 x 768 unless a command
// changes it), the card size of the register ("B" when it holds none) and the
// real pile placement, then the program's own preparation and start of a game.
#include <string>

#include "app/front_end.h"
#include "engine/ports/shell_services.h"

class TMessageService;

// The driver's window; its size is what the layout is computed for.
THeadlessShell& fnHeadlessShell();

// Everything headless but the rules: a table that only counts as drawn, the
// driver's window, the result of each game kept, messages to `messages`.
TFrontEnd fnDriverFrontEnd(TMessageService* messages);
// Whether the last game that ended was won.
bool fnLastGameWon();

// False, with the reason, when the game cannot be prepared.
bool fnStartHeadlessGame(std::string& error);
