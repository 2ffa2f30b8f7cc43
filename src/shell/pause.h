#pragma once
// The pause: the table hides behind a green screen, the game clock stands,
// and the next key or button press resumes the game.

void fnSetPause(bool paused);
bool fnIsPaused();
