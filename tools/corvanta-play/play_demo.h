#pragma once
// The demonstration played by the driver: `demo` plays the dealt game until
// the demonstration stops; `demotally FIRST LAST` plays every deal of the
// range of the chosen game and prints how many the demonstration won. Both
// check after every move that each card of the game lies exactly once on
// the board.
#include <string>

#include "corvanta-play/play_session.h"

std::string fnPlayDemo(TPlaySession& session, const std::string& argument);
std::string fnPlayDemoTally(TPlaySession& session, const std::string& argument);

// What one demonstration did.
struct TDemoOutcome {
  int moves = 0;
  bool won = false;
  bool capped = false;  // stopped by the driver after kDemoMoveCap moves
  std::string fault;    // a card lost or doubled, with the move that did it
};
inline constexpr int kDemoMoveCap = 3000;

// Plays the demonstration on the dealt game.
TDemoOutcome fnRunDemo();
