#pragma once
// The program from its first window to its last: globals, splash, start
// sound, main window, settings, window placement, the hidden companion
// windows, then the message loop.

// Call with the QApplication made; returns the application's exit code.
int fnRunProgram();
