#pragma once
// The Undo and Redo commands: a whole step of the histories taken back or
// replayed, with its sound, the moves label, the table and the score anew.

// Mode 1 undoes one step, mode 0 redoes one. False when refused (with a beep).
bool fnUndoRedo(int mode);
