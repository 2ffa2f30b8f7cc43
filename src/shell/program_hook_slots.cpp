#include "shell/program_hook_slots.h"

#include "catalogue/catalogue_stats.h"
#include "customize/customize_host.h"
#include "customize/skins.h"
#include "engine/ports/start_hooks.h"
#include "input/input_hooks.h"
#include "render/surfaces.h"
#include "render/table_drawing.h"
#include "render/window_hook_state.h"
#include "shell/chooser/chooser_window.h"
#include "shell/main_window/key_hooks.h"
#include "shell/later_windows.h"
#include "shell/saved/saved_game_commands.h"
#include "shell/main_window/tick_hooks.h"
#include "shell/main_window/window_effects.h"
#include "stats/hi_scores.h"
#include "stats/overall_score.h"
#include "stats/series_play.h"

namespace {

// Each struct's slots, every member named: a member missing here stops the
// build.
constexpr auto kStartHooksSlots = fnHookFields(THookField{"runAutoPlay", &TStartHooks::runAutoPlay},
                                               THookField{"autoFillEmptyTableaus", &TStartHooks::autoFillEmptyTableaus},
                                               THookField{"endGame", &TStartHooks::endGame});

constexpr auto kTableHooksSlots = fnHookFields(THookField{"computePileLayout", &TTableHooks::computePileLayout},
                                               THookField{"adjustScrollBar", &TTableHooks::adjustScrollBar});

constexpr auto kWindowHooksSlots =
    fnHookFields(THookField{"invalidate", &TWindowHooks::invalidate}, THookField{"update", &TWindowHooks::update});

constexpr auto kTableInputHooksSlots = fnHookFields(
    THookField{"showTablePopupMenu", &TTableInputHooks::showTablePopupMenu},
    THookField{"refreshTimeLabel", &TTableInputHooks::refreshTimeLabel},
    THookField{"hidePileTipPanels", &TTableInputHooks::hidePileTipPanels},
    THookField{"showPileInfo", &TTableInputHooks::showPileInfo},
    THookField{"removeCardCounterHighlight", &TTableInputHooks::removeCardCounterHighlight},
    THookField{"scrollPosition", &TTableInputHooks::scrollPosition},
    THookField{"scrollMaximum", &TTableInputHooks::scrollMaximum}, THookField{"scrollTo", &TTableInputHooks::scrollTo},
    THookField{"followDrag", &TTableInputHooks::followDrag});

constexpr auto kKeyHooksSlots =
    fnHookFields(THookField{"pressStock", &TKeyHooks::pressStock}, THookField{"pileTipShown", &TKeyHooks::pileTipShown},
                 THookField{"hidePileTips", &TKeyHooks::hidePileTips});

constexpr auto kTickHooksSlots =
    fnHookFields(THookField{"stopHint", &TTickHooks::stopHint}, THookField{"pileSizeTip", &TTickHooks::pileSizeTip},
                 THookField{"forgetMeNotTimedStep", &TTickHooks::forgetMeNotTimedStep});

constexpr auto kWindowEffectsSlots = fnHookFields(
    THookField{"setLargeToolbar", &TWindowEffects::setLargeToolbar},
    THookField{"setFlatButtons", &TWindowEffects::setFlatButtons},
    THookField{"showTimePanel", &TWindowEffects::showTimePanel},
    THookField{"showScorePanel", &TWindowEffects::showScorePanel},
    THookField{"showMovesPanel", &TWindowEffects::showMovesPanel},
    THookField{"loadMenuImages", &TWindowEffects::loadMenuImages},
    THookField{"prepareMenus", &TWindowEffects::prepareMenus},
    THookField{"scaleStatusPanels", &TWindowEffects::scaleStatusPanels},
    THookField{"setTableCursor", &TWindowEffects::setTableCursor},
    THookField{"autoplayChecked", &TWindowEffects::autoplayChecked},
    THookField{"toggleAutoplay", &TWindowEffects::toggleAutoplay}, THookField{"gameOpen", &TWindowEffects::gameOpen},
    THookField{"setGameOpen", &TWindowEffects::setGameOpen},
    THookField{"holdAndExitEnabled", &TWindowEffects::holdAndExitEnabled},
    THookField{"hideCribbagePanels", &TWindowEffects::hideCribbagePanels},
    THookField{"clearSaveFileName", &TWindowEffects::clearSaveFileName},
    THookField{"stopAnimation", &TWindowEffects::stopAnimation}, THookField{"placement", &TWindowEffects::placement},
    THookField{"place", &TWindowEffects::place}, THookField{"switchFullScreenOn", &TWindowEffects::switchFullScreenOn},
    THookField{"relayout", &TWindowEffects::relayout}, THookField{"close", &TWindowEffects::close},
    THookField{"hide", &TWindowEffects::hide}, THookField{"repaint", &TWindowEffects::repaint});

constexpr auto kLaterWindowsSlots = fnHookFields(
    THookField{"createGameChooser", &TLaterWindows::createGameChooser},
    THookField{"runGameChooser", &TLaterWindows::runGameChooser},
    THookField{"chooserShowsWonLost", &TLaterWindows::chooserShowsWonLost},
    THookField{"refreshChooserMarks", &TLaterWindows::refreshChooserMarks},
    THookField{"runGameNumberDialog", &TLaterWindows::runGameNumberDialog},
    THookField{"createFastSearch", &TLaterWindows::createFastSearch},
    THookField{"hideFastSearch", &TLaterWindows::hideFastSearch},
    THookField{"setRandomTypeMenuIcons", &TLaterWindows::setRandomTypeMenuIcons},
    THookField{"buildFavoritesMenu", &TLaterWindows::buildFavoritesMenu},
    THookField{"migrateFavorites", &TLaterWindows::migrateFavorites},
    THookField{"showTipOfTheDay", &TLaterWindows::showTipOfTheDay},
    THookField{"showNewsletter", &TLaterWindows::showNewsletter},
    THookField{"showWebReminder", &TLaterWindows::showWebReminder},
    THookField{"createSeriesDisplay", &TLaterWindows::createSeriesDisplay},
    THookField{"showSeriesDisplay", &TLaterWindows::showSeriesDisplay},
    THookField{"updateSeriesDisplay", &TLaterWindows::updateSeriesDisplay},
    THookField{"enableSeriesCommands", &TLaterWindows::enableSeriesCommands},
    THookField{"currentSeriesId", &TLaterWindows::currentSeriesId},
    THookField{"playerNamesValid", &TLaterWindows::playerNamesValid},
    THookField{"showPlayers", &TLaterWindows::showPlayers},
    THookField{"upgradeStatScrFile", &TLaterWindows::upgradeStatScrFile},
    THookField{"createDemoWindow", &TLaterWindows::createDemoWindow}, THookField{"stopDemo", &TLaterWindows::stopDemo},
    THookField{"demoWindowShown", &TLaterWindows::demoWindowShown},
    THookField{"closeDemoWindow", &TLaterWindows::closeDemoWindow},
    THookField{"createCardCounter", &TLaterWindows::createCardCounter},
    THookField{"loadCardCounterOptions", &TLaterWindows::loadCardCounterOptions},
    THookField{"saveCardCounterOptions", &TLaterWindows::saveCardCounterOptions},
    THookField{"hideCardCounter", &TLaterWindows::hideCardCounter},
    THookField{"saveHeldGame", &TLaterWindows::saveHeldGame}, THookField{"loadHeldGame", &TLaterWindows::loadHeldGame},
    THookField{"restartGame", &TLaterWindows::restartGame},
    THookField{"applyRandomLook", &TLaterWindows::applyRandomLook}, THookField{"applySkin", &TLaterWindows::applySkin});

constexpr auto kChooserActionsSlots =
    fnHookFields(THookField{"showStatistics", &TChooserActions::showStatistics},
                 THookField{"showFavorites", &TChooserActions::showFavorites},
                 THookField{"showPlayers", &TChooserActions::showPlayers},
                 THookField{"deleteCustomGame", &TChooserActions::deleteCustomGame},
                 THookField{"openSavedGame", &TChooserActions::openSavedGame},
                 THookField{"statisticsDisabled", &TChooserActions::statisticsDisabled},
                 THookField{"screenWidth", &TChooserActions::screenWidth});

constexpr auto kSavedGameDialogsSlots = fnHookFields(THookField{"chooseSaveFile", &TSavedGameDialogs::chooseSaveFile},
                                                     THookField{"chooseOpenFile", &TSavedGameDialogs::chooseOpenFile},
                                                     THookField{"askYesNoCancel", &TSavedGameDialogs::askYesNoCancel},
                                                     THookField{"askOkCancel", &TSavedGameDialogs::askOkCancel});

constexpr auto kCatalogueStatsSlots = fnHookFields(
    THookField{"playedStatus", &TCatalogueStats::playedStatus}, THookField{"wonLost", &TCatalogueStats::wonLost},
    THookField{"playerNames", &TCatalogueStats::playerNames}, THookField{"hiScoreRows", &TCatalogueStats::hiScoreRows});

constexpr auto kSeriesPortsSlots = fnHookFields(
    THookField{"selectGame", &TSeriesPorts::selectGame}, THookField{"showDisplay", &TSeriesPorts::showDisplay},
    THookField{"updateDisplay", &TSeriesPorts::updateDisplay},
    THookField{"enableCommands", &TSeriesPorts::enableCommands}, THookField{"openManager", &TSeriesPorts::openManager},
    THookField{"clearTable", &TSeriesPorts::clearTable}, THookField{"confirm", &TSeriesPorts::confirm});

constexpr auto kOverallNoticesSlots = fnHookFields(THookField{"showChangeData", &TOverallNotices::showChangeData});

constexpr auto kHiScoreWindowsSlots =
    fnHookFields(THookField{"showHiScores", &THiScoreWindows::showHiScores},
                 THookField{"showSeriesHiScores", &THiScoreWindows::showSeriesHiScores});

constexpr auto kCustomizeHostSlots = fnHookFields(THookField{"toolbarLargePref", &TCustomizeHost::toolbarLargePref},
                                                  THookField{"setLargeToolbar", &TCustomizeHost::setLargeToolbar},
                                                  THookField{"setFlatButtons", &TCustomizeHost::setFlatButtons},
                                                  THookField{"showTimePanel", &TCustomizeHost::showTimePanel},
                                                  THookField{"showScorePanel", &TCustomizeHost::showScorePanel},
                                                  THookField{"showMovesPanel", &TCustomizeHost::showMovesPanel},
                                                  THookField{"showStatusBar", &TCustomizeHost::showStatusBar},
                                                  THookField{"setTableCursor", &TCustomizeHost::setTableCursor},
                                                  THookField{"runCardSetWizard", &TCustomizeHost::runCardSetWizard},
                                                  THookField{"runDeckEditor", &TCustomizeHost::runDeckEditor},
                                                  THookField{"endProgram", &TCustomizeHost::endProgram});

constexpr auto kSkinHostSlots = fnHookFields(THookField{"showActiveToolbar", &TSkinHost::showActiveToolbar},
                                             THookField{"enableLookMenus", &TSkinHost::enableLookMenus},
                                             THookField{"setStatusBarColor", &TSkinHost::setStatusBarColor},
                                             THookField{"recreateChooser", &TSkinHost::recreateChooser},
                                             THookField{"refreshWindows", &TSkinHost::refreshWindows});

}  // namespace

std::vector<THookSlotState> fnProgramHookSlots() {
  std::vector<THookSlotState> connections;
  fnAddHookSlots("StartHooks", StartHooks, kStartHooksSlots, connections);
  fnAddHookSlots("TableHooks", fnTableHooks(), kTableHooksSlots, connections);
  fnAddHookSlots("WindowHooks", fnWindowHooks(), kWindowHooksSlots, connections);
  fnAddHookSlots("TableInputHooks", fnTableInputHooks(), kTableInputHooksSlots, connections);
  fnAddHookSlots("KeyHooks", KeyHooks, kKeyHooksSlots, connections);
  fnAddHookSlots("TickHooks", TickHooks, kTickHooksSlots, connections);
  fnAddHookSlots("WindowEffects", WindowEffects, kWindowEffectsSlots, connections);
  fnAddHookSlots("LaterWindows", LaterWindows, kLaterWindowsSlots, connections);
  fnAddHookSlots("ChooserActions", ChooserActions, kChooserActionsSlots, connections);
  fnAddHookSlots("SavedGameDialogs", SavedGameDialogs, kSavedGameDialogsSlots, connections);
  fnAddHookSlots("CatalogueStats", CatalogueStats, kCatalogueStatsSlots, connections);
  fnAddHookSlots("SeriesPorts", SeriesPorts, kSeriesPortsSlots, connections);
  fnAddHookSlots("OverallNotices", OverallNotices, kOverallNoticesSlots, connections);
  fnAddHookSlots("HiScoreWindows", HiScoreWindows, kHiScoreWindowsSlots, connections);
  fnAddHookSlots("CustomizeHost", CustomizeHost, kCustomizeHostSlots, connections);
  fnAddHookSlots("SkinHost", SkinHost, kSkinHostSlots, connections);
  return connections;
}
