#include "shell/chooser/custom_games_hooks.h"

#include "catalogue/favorite_list.h"
#include "core/ini_file.h"
#include "shell/chooser/chooser_window.h"
#include "shell/chooser/custom_game_delete.h"
#include "shell/catalogue/fast_search.h"
#include "shell/catalogue/favorites_dialogs.h"
#include "shell/catalogue/favorites_menu.h"
#include "shell/catalogue/game_number_dialog.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/catalogue/rules_wizard.h"

void fnConnectCustomGames() {
  LaterWindows.createFastSearch = [] { fnCreateFastSearch(frmMain); };
  LaterWindows.hideFastSearch = [] {
    if (TfrmFastSearch* window = fnFastSearch()) window->hide();
  };
  LaterWindows.runGameNumberDialog = fnRunGameNumberDialog;
  LaterWindows.buildFavoritesMenu = [](bool) {
    if (frmMain) fnBuildFavoritesMenu(*frmMain);
  };
  LaterWindows.migrateFavorites = [](TIniFile& prefs) { fnMigrateFavorites(prefs); };
  ChooserActions.showFavorites = fnShowOrganizeFavorites;
  ChooserActions.deleteCustomGame = [](int code, const std::string& name) { fnDeleteGame(code, 1, name); };
}

void fnConnectCustomGameCommands(TfrmMain& window) {
  window.connectCommand("mnuGamesFastSearch", fnToggleFastSearch);
  window.connectCommand("mnuAddFavorites", fnShowAddFavorite);
  window.connectCommand("mnuOrganizeFavorite", fnShowOrganizeFavorites);
  window.connectCommand("mnuPopFavoriteGames", fnShowOrganizeFavorites);
  window.connectCommand("mnuCustomizeRules", fnRunRulesWizard);
}
