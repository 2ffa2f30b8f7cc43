#pragma once
// The pause: the table hides behind the pause screen, the game clock stands,
// and the next key or button press resumes the game.

class TPauseScreen;

void fnSetPause(bool paused);
bool fnIsPaused();
// After a size change: the table when it runs, else the pause screen again.
void fnRelayoutTable();
// The screen shown while paused (its slide moves on a timer).
const TPauseScreen& fnPauseScreen();
