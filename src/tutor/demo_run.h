#pragma once
// The demonstration, one move per step: the window's timer calls step()
// every half second, the headless driver calls it in a loop. Pause, Stop and
// Close only set MainGame.m_TutorState to 0; the next step then stops, so no
// loop ever runs inside another.
#include <set>
#include <string>

class TTutorScreen;

inline constexpr int kDemoFirstStepMs = 200;
inline constexpr int kDemoStepMs = 500;

class TDemoRun {
 public:
  // Plays on from the present position (tutor state 3).
  void begin();
  // Plays one move; false when the demonstration stopped: paused, stopped,
  // the game over, no move left, or the board back at a position it had
  // reached before (a stock turned round without a move, or cards moved to
  // and fro).
  bool step(TTutorScreen& screen);

 private:
  std::set<std::string> positions_;
};
