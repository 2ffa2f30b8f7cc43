#pragma once
// The two waits that pace automatic moves and card animations.
//
// fnPauseMs keeps the program responsive: it handles every pending event
// (input included) at least once and then until the time has passed, so any
// handler may run inside it. fnWaitMs blocks input for its whole duration but
// first lets the table paint what changed, so animation steps show.
#include <cstdint>
#include <functional>

// What the waits ask of the window system; the platform installs the Qt one.
class TWaitHost {
 public:
  virtual ~TWaitHost() = default;
  // Handles every pending event once, input included.
  virtual void processEvents() = 0;
  // Paints what is waiting to be painted and handles no input.
  virtual void flushPaint() = 0;
  // True when callLater runs its calls: the window has a thread of its own.
  virtual bool takesLaterCalls() const { return false; }
  // Runs `call` on the window's thread once it handles events again; from
  // any thread.
  virtual void callLater(std::function<void()> call) { call(); }
};

// nullptr removes the host: the waits then only let time pass. Syncs still
// to be called back through the old host are waited for first.
void fnSetWaitHost(TWaitHost* host);
TWaitHost* fnWaitHost();

// Headless runs (engine tests, the headless driver) skip the waiting time;
// the host, when there is one, is still called once.
void fnSetHeadlessWaits(bool on);
bool fnHeadlessWaits();

void fnPauseMs(int32_t ms);
void fnWaitMs(int32_t ms);
// The painter's name for the same busy wait.
void fnDelayMs(int32_t ms);
