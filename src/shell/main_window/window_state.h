#pragma once
// Where the main window stood when the program last closed: stored in the
// preferences on close, put back at start-up.
#include "shell/main_window/window_effects.h"

// Places the main window from the stored keys (defaults: 50, 50, the screen
// less 150 pixels, maximized), switches full screen on when stored, and lays
// the window out again.
void fnRestoreMainWindowState();

// A maximized window stores only MainWindowState_Maximized, so the normal
// size of an earlier close survives; Full_Screen is stored either way.
void fnStoreMainWindowState(const TWindowPlacement& placement);
