/*
 * Builds a list of names with a yes or no by fetching the object behind each port at the moment of
 * the call and looking at its runtime type. Ports with a separate headless class are tested
 * against that class, and ports whose base holds the headless answers against the base itself. The
 * wait host and the start hooks are tested against null. Nothing is stored, so a later call shows
 * later connections.
 */
#include "shell/program_ports.h"

#include <typeinfo>

#include "core/messages.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/ports/end_game_hooks.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/ports/placement_service.h"
#include "engine/ports/score_view.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/start_hooks.h"
#include "engine/ports/table_captions.h"
#include "engine/ports/table_view.h"
#include "engine/ports/tutor_port.h"
#include "layout/layout_screen.h"
#include "special/arithmetic_games.h"
#include "special/cribbage_view.h"
#include "special/memory_games.h"
#include "special/swap_games.h"

namespace {

// A port whose headless answers are a class of their own: the program's
// implementation must not be that class or built on it.
template <typename THeadless, typename TPort>
bool notBuiltOn(TPort& live) {
  // The cast also succeeds for a class derived from THeadless, so an implementation that overrides
  // only part of the headless one still yields false.
  return dynamic_cast<THeadless*>(&live) == nullptr;
}

// A port whose headless answers are its own base class.
template <typename TPort>
bool notTheBase(TPort& live) {
  // Only the exact base type yields false. This relies on TPort having a virtual function: without
  // one, typeid would give the static type and the answer would be false for every object.
  return typeid(live) != typeid(TPort);
}

}  // namespace

// The three start hooks share one entry, and a single null among them makes it false.
std::vector<TPortState> fnProgramPorts() {
  return {
      {"table view", notTheBase(fnTableView())},
      {"shell services", notBuiltOn<THeadlessShell>(fnShellServices())},
      {"score view", notBuiltOn<THeadlessScoreView>(fnScoreView())},
      {"end-of-game hooks", notBuiltOn<THeadlessEndGame>(fnEndGameHooks())},
      {"message boxes", notBuiltOn<THeadlessMessages>(fnMessages())},
      {"waits", fnWaitHost() != nullptr},
      {"sounds", notBuiltOn<THeadlessSounds>(fnSounds())},
      {"layout screen", notBuiltOn<TFixedLayoutScreen>(fnLayoutScreen())},
      {"pile placement", notTheBase(fnPlacementService())},
      {"pile geometry", notTheBase(fnPileGeometry())},
      {"special games", notTheBase(fnSpecialGames())},
      {"game-start moves", StartHooks.runAutoPlay != nullptr && StartHooks.autoFillEmptyTableaus != nullptr &&
                               StartHooks.endGame != nullptr},
      {"table captions", notTheBase(fnTableCaptions())},
      {"tutor", notTheBase(fnTutorPort())},
      {"cribbage panels", notTheBase(fnCribbageView())},
      {"operator boxes", notTheBase(fnOperatorBoxesView())},
      {"memory game result", notTheBase(fnMemoryEndView())},
      {"swap question", notTheBase(fnSwapQuestion())},
  };
}
