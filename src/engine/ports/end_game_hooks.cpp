/*
 * Keeps the installed end-of-game hooks and falls back to a static headless object while the
 * pointer is null.
 */
#include "engine/ports/end_game_hooks.h"

#include <algorithm>
#include <chrono>

namespace {
THeadlessEndGame defaultHooks;
TEndGameHooks* current = nullptr;
}  // namespace

int THeadlessEndGame::elapsedSeconds() {
  const TDateTime start = fnGetStateTime(stGameStart);
  if (start == TDateTime{}) return 0;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(TStateClock::now() - start).count();
  // A start time later than now gives 0, not a negative count.
  return static_cast<int>(std::max<long long>(0, seconds));
}

void fnSetEndGameHooks(TEndGameHooks* hooks) { current = hooks; }
TEndGameHooks& fnEndGameHooks() { return current ? *current : defaultHooks; }
