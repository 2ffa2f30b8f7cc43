#pragma once
// The help window answers whatever modal window is up, whether that window
// opened before the help or after it: while one is up the help is its
// transient, placed beside it where the screen leaves room, and is given back
// to its own owner, with its place, page and history, the moment it closes.
class QWidget;

void fnFollowModalWindows(QWidget* help);

// Moves the help off the window it was opened from or that came up over it:
// beside that window where the screen leaves a readable width, else off its
// tabs and buttons, smaller where it must. A help that covers neither stays
// where it is. Where the help still covers part of a dialog, its label of
// this name says how to get the dialog back.
void fnPlaceHelpBeside(QWidget* help, const QWidget* window);

inline constexpr const char* kHelpBackNoteName = "lblHelpBack";
