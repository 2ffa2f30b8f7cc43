/*
 * Returns the installed special-game hooks, or the shared defaults while the pointer is null.
 */
#include "engine/ports/special_hooks.h"

namespace {
TSpecialGameHooks defaultHooks;
TSpecialGameHooks* current = nullptr;
}  // namespace

void fnSetSpecialGameHooks(TSpecialGameHooks* hooks) { current = hooks; }
TSpecialGameHooks& fnSpecialGames() { return current ? *current : defaultHooks; }
