#pragma once
// The help window answers whatever modal window is up, whether that window
// opened before the help or after it: while one is up the help is its
// transient, placed beside it where the screen leaves room, and is given back
// to its own owner, with its place, page and history, once it closes.
class QWidget;

void fnFollowModalWindows(QWidget* help);
