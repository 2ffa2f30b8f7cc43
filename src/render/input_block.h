#pragma once
// While a move, a flight, a deal or a wait runs, the player's input (mouse
// buttons, mouse moves, wheel and keys) is swallowed, so nothing re-enters
// the engine; paint events and timers pass. Blocks nest.
class TInputBlock {
 public:
  TInputBlock();
  ~TInputBlock();
  TInputBlock(const TInputBlock&) = delete;
  TInputBlock& operator=(const TInputBlock&) = delete;
};

bool fnInputBlocked();
