/*
 * Clears a custom game from the store first and then from the preferences, holding back the
 * store's result so that a failed save does not stop the rest.
 */
#include "catalogue/custom_game_removal.h"

#include "catalogue/custom_games_store.h"
#include "catalogue/favorite_list.h"
#include "catalogue/recent_lists.h"
#include "core/ini_file.h"
#include "core/text_utils.h"

bool fnForgetCustomGame(TIniFile& prefs, int code) {
  const bool saved = fnRemoveCustomGameRecord(code);
  fnRemoveFavoriteGame(prefs, code);
  const std::string autoplayKey = "Cust_" + fnZeroPadInt(code, 4);
  if (!prefs.readString("Autoplay", autoplayKey, "").empty()) prefs.eraseKey("Autoplay", autoplayKey);
  fnRemoveLastPlayedGame(prefs, code);
  return saved;
}
