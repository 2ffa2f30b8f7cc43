#pragma once
// The end of a game, won or abandoned: the result settled, the clock
// stopped, every record written, a win celebrated, and the player led on.
#include <string>

// False (and nothing done) when no game is in progress.
bool fnEndGame();

// Whether a command may abandon the running game; an empty question asks
// "Quit this game?".
bool fnAskQuitGame(const std::string& question);

// What the routine that made a move (or an undo) does last: a won game, or
// one the score has lost, ends. True when the game ended.
bool fnEndGameIfOver();

// Each end of a game in progress counts one; loops that play on by
// themselves stop as soon as the game they began with has ended.
int fnGameSerial();

class TGameWatch {
 public:
  TGameWatch();
  bool gameEnded() const;

 private:
  int serial_;
};
