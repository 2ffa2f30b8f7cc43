#pragma once
// Engine routines the game start calls that live with other parts of the
// engine: the automatic moves due at once and the end of a game. Their owners
// connect them at start-up; unconnected, nothing moves and nothing ends.
struct TStartHooks {
  // fnRunAutoPlay: true when a card moved.
  bool (*runAutoPlay)() = nullptr;
  // fnAutoFillEmptyTableaus.
  void (*autoFillEmptyTableaus)() = nullptr;
  // fnEndGame.
  void (*endGame)() = nullptr;
};

extern TStartHooks StartHooks;
