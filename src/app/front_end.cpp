#include "app/front_end.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>
#include <utility>

#include "core/messages.h"
#include "core/sounds.h"
#include "core/waits.h"
#include "engine/play/auto_play.h"
#include "engine/ports/end_game_hooks.h"
#include "engine/ports/pile_geometry_port.h"
#include "engine/ports/placement_service.h"
#include "engine/ports/score_view.h"
#include "engine/ports/shell_services.h"
#include "engine/ports/special_hooks.h"
#include "engine/ports/start_hooks.h"
#include "engine/ports/table_view.h"
#include "layout/layout_geometry.h"
#include "layout/layout_screen.h"
#include "layout/place_piles.h"
#include "special/special_games.h"

namespace {

// Each default is an object of the port's own class (or the headless class
// the port falls back to), so the live object's type tells a default apart.
template <typename TDefault, typename TLive>
bool isDefault(TLive& live) {
  return typeid(live) == typeid(TDefault);
}

bool atDefault(TSlot slot) {
  switch (slot) {
    case TSlot::TableView: return isDefault<TTableView>(fnTableView());
    case TSlot::ShellServices: return isDefault<THeadlessShell>(fnShellServices());
    case TSlot::ScoreView: return isDefault<THeadlessScoreView>(fnScoreView());
    case TSlot::EndGameHooks: return isDefault<THeadlessEndGame>(fnEndGameHooks());
    case TSlot::Messages: return isDefault<THeadlessMessages>(fnMessages());
    case TSlot::Waits: return fnWaitHost() == nullptr;
    case TSlot::Sounds: return isDefault<THeadlessSounds>(fnSounds());
    case TSlot::LayoutScreen: return isDefault<TFixedLayoutScreen>(fnLayoutScreen());
    case TSlot::PilePlacement: return isDefault<TPlacementService>(fnPlacementService());
    case TSlot::PileGeometry: return isDefault<TPileGeometry>(fnPileGeometry());
    case TSlot::SpecialGames: return isDefault<TSpecialGameHooks>(fnSpecialGames());
    case TSlot::StartHooks: return StartHooks.runAutoPlay == nullptr;
  }
  return true;
}

void printUnfilled(TSlot slot) {
  std::fprintf(stderr, "corvanta: slot \"%s\" does nothing: fill it or leave it headless on purpose\n",
               fnSlotName(slot));
}

std::function<void(TSlot)> unfilledReport = printUnfilled;

}  // namespace

const char* fnSlotName(TSlot slot) {
  switch (slot) {
    case TSlot::TableView: return "table view";
    case TSlot::ShellServices: return "shell services";
    case TSlot::ScoreView: return "score view";
    case TSlot::EndGameHooks: return "end-of-game hooks";
    case TSlot::Messages: return "message boxes";
    case TSlot::Waits: return "waits";
    case TSlot::Sounds: return "sounds";
    case TSlot::LayoutScreen: return "layout screen";
    case TSlot::PilePlacement: return "pile placement";
    case TSlot::PileGeometry: return "pile geometry";
    case TSlot::SpecialGames: return "special games";
    case TSlot::StartHooks: return "game-start moves";
  }
  return "?";
}

bool TFrontEnd::leavesHeadless(TSlot slot) const {
  return std::find(headless.begin(), headless.end(), slot) != headless.end();
}

void fnStartFrontEnd(const TFrontEnd& frontEnd) {
  fnStopFrontEnd();
  fnSetTableView(frontEnd.tableView);
  fnSetShellServices(frontEnd.shell);
  fnSetScoreView(frontEnd.scoreView);
  fnSetEndGameHooks(frontEnd.endGame);
  fnSetMessageService(frontEnd.messages);
  fnSetWaitHost(frontEnd.waits);
  fnSetHeadlessWaits(frontEnd.leavesHeadless(TSlot::Waits));
  fnSetSoundService(frontEnd.sounds);
  fnSetLayoutScreen(frontEnd.layoutScreen);
  if (!frontEnd.leavesHeadless(TSlot::PilePlacement)) fnInstallPilePlacement();
  if (!frontEnd.leavesHeadless(TSlot::PileGeometry)) fnInstallLayoutGeometry();
  if (!frontEnd.leavesHeadless(TSlot::SpecialGames)) fnInstallSpecialGameRules();
  if (!frontEnd.leavesHeadless(TSlot::StartHooks)) fnConnectAutoMovesToGameStart();

  for (const TSlot slot : fnUnfilledSlots(frontEnd)) unfilledReport(slot);
}

void fnSetUnfilledSlotReport(std::function<void(TSlot)> report) {
  unfilledReport = report ? std::move(report) : printUnfilled;
}

void fnStopFrontEnd() {
  fnSetTableView(nullptr);
  fnSetShellServices(nullptr);
  fnSetScoreView(nullptr);
  fnSetEndGameHooks(nullptr);
  fnSetMessageService(nullptr);
  fnSetWaitHost(nullptr);
  fnSetHeadlessWaits(false);
  fnSetSoundService(nullptr);
  fnSetLayoutScreen(nullptr);
  fnSetPlacementService(nullptr);
  fnSetPileGeometry(nullptr);
  fnSetSpecialGameHooks(nullptr);
  StartHooks = {};
}

std::vector<TSlot> fnUnfilledSlots(const TFrontEnd& frontEnd) {
  std::vector<TSlot> unfilled;
  for (const TSlot slot : kAllSlots)
    if (atDefault(slot) && !frontEnd.leavesHeadless(slot)) unfilled.push_back(slot);
  return unfilled;
}
