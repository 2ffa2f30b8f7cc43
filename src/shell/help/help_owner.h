#pragma once
// The help window answers whatever modal window is up, whether that window
// opened before the help or after it: while one is up the help is its
// transient, placed beside it where the screen leaves room, and is given back
// to its own owner, with its place, page and history, the moment it closes.
class QWidget;

void fnFollowModalWindows(QWidget* help);

// Moves the help off the window it was opened from or that came up over it:
// beside that window where the screen leaves a readable width, else off its
// buttons where the screen leaves room for that. A help that covers neither
// stays where it is.
void fnPlaceHelpBeside(QWidget* help, const QWidget* window);
