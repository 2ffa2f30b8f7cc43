#pragma once
// Switching the game commands on and off, the moves counter's label, the
// time label and the table's repaints. The toolbar buttons share the menu's
// commands, so a switch sets both, and a disabled button shows its greyed
// picture.
#include <QRect>

class QWidget;

void fnEnableGameCommands(bool enabled);
void fnSetAutoplayEnabled(bool enabled);
// Undo and Redo as the game allows them; each is on only while its history
// holds a step.
void fnSetUndoEnabled(bool enabled);
// After a move, an undo, a redo or a deal; Soon once the running step is over.
void fnSyncUndoCommands();
void fnSyncUndoCommandsSoon();
void fnSetRestartEnabled(bool enabled);
void fnSetSaveEnabled(bool enabled);
// "Show a legal move" and "Game Demo": on only while a game is open and its
// rules offer hints.
void fnSetTutorEnabled(bool enabled);
// Pause and Quit game, and Insert bookmark when snapshots is set: a game runs.
void fnEnablePlayCommands(bool snapshots);
// Pause, Quit game and both bookmark commands: the game has ended.
void fnDisablePlayCommands();
// The Autoplay check mark and buttons follow the engine's toggle.
void fnSyncAutoplayCheck();

// Runs the clock's tick at once and repaints the time label.
void fnRefreshTimeLabel();
void fnRepaintTable();
void fnRepaintRect(QWidget* window, const QRect& rect);
