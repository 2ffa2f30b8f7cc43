#pragma once
// "Show a legal move" (M), "Game Demo" and their window: the tutor's screen
// on the main window (the arrow overlay, the demonstration window, the
// simulated presses on the table) and the events that end a hint: the third
// clock tick, a press on the table, a repaint of the window from outside,
// the Autoplay command and the close.
class TfrmMain;
class TfrmDemo;

void fnConnectTutor(TfrmMain& window);
void fnDisconnectTutor();
// The demonstration window (null before fnConnectTutor).
TfrmDemo* fnDemoWindow();
