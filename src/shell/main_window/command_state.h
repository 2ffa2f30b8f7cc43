#pragma once
// The game commands' enabled state, worked out in one place from the state of
// the program: a game open and in progress, paused or not, steps to undo or
// redo, a bookmark, what the game's rules allow, a demonstration or a series
// running. Whatever changes that state asks for it again; nothing else turns
// a game command on or off. The toolbar buttons share the menu's commands,
// so the state reaches both, and a disabled button shows its greyed picture.
// Also here: the time label and the table's repaints.
#include <QRect>

class QWidget;

// A game is chosen and its rules are loaded (false: no game is open).
void fnSetGameOpen(bool open);
bool fnGameOpen();

// Sets every game command from the program's state as it is now.
void fnUpdateCommandState();
// The same once the running step is over: a move counts before its undo step
// is stored.
void fnUpdateCommandStateSoon();

// The Autoplay check mark and buttons follow the engine's toggle.
void fnSyncAutoplayCheck();

// Runs the clock's tick at once and repaints the time label.
void fnRefreshTimeLabel();
void fnRepaintTable();
void fnRepaintRect(QWidget* window, const QRect& rect);
