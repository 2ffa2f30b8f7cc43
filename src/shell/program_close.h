#pragma once
// The close of the main window: whether it may close (a hint or the
// demonstration stops it, an animation postpones it, the player may be asked
// and may hold the running game; at the end of the session nobody is asked),
// and what the close does last.

// The main window's close query; false refuses the close.
bool fnMainWindowCloseQuery();

// Posts an unfinished game, saves the last preferences and frees the
// globals. Nothing may use them afterwards.
void fnMainWindowClose();
