#pragma once
// The per-game autoplay choice of Cfg.dat, section "Autoplay": key "Games"
// holds one character per built-in game (position code + 1), key "Cust_" and
// the four-digit code one for a custom game. "N" is off, anything else on.
// Apply and store act only under the per-game mode (m_AutoPlayMode 2) while
// the command is enabled.

bool fnGetGameAutoplay(int gameCode);
// The toggle follows the game's choice (running what is due when it turns on).
void fnApplyGameAutoplay(int gameCode);
void fnStoreGameAutoplay(int gameCode);
