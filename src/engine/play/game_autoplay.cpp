/*
 * Keeps an autoplay choice for each game in the configuration and brings the shared toggle into
 * line with it. Applying reads the stored choice and runs the autoplay command only on a
 * difference; storing writes the toggle's present state back.
 */
#include "engine/play/game_autoplay.h"

#include <string>

#include "core/cfg_file.h"
#include "core/text_utils.h"
#include "engine/play/auto_play.h"
#include "engine/game/autoplay_toggle.h"
#include "engine/board/main_game.h"

namespace {

constexpr char kSection[] = "Autoplay";
constexpr char kGamesKey[] = "Games";

std::string customKey(int gameCode) { return "Cust_" + fnZeroPadInt(gameCode, 4); }

bool perGameMode() { return AutoPlayToggle.enabled && MainGame.m_AutoPlayMode == 2; }

}  // namespace

bool fnGetGameAutoplay(int gameCode) {
  if (gameCode >= kFirstCustomCode) return fnCfgReadString(kSection, customKey(gameCode), "") != "N";
  const std::string games = fnCfgReadString(kSection, kGamesKey, "");
  // The range tests must come before the indexing; a code outside the string counts as on.
  return gameCode < 0 || static_cast<size_t>(gameCode) >= games.size() || games[static_cast<size_t>(gameCode)] != 'N';
}

void fnApplyGameAutoplay(int gameCode) {
  if (!perGameMode()) return;
  const bool wanted = fnGetGameAutoplay(gameCode);
  if (wanted == AutoPlayToggle.checked) return;
  // The toggle is first set to the opposite, because the command that follows is relied on to flip
  // it.
  AutoPlayToggle.checked = !wanted;
  fnAutoPlayCommand();
}

void fnStoreGameAutoplay(int gameCode) {
  if (!perGameMode() || gameCode < 0) return;
  const char value = AutoPlayToggle.checked ? 'Y' : 'N';
  if (gameCode >= kFirstCustomCode) {
    fnCfgWriteString(kSection, customKey(gameCode), std::string(1, value));
    return;
  }
  std::string games = fnCfgReadString(kSection, kGamesKey, "");
  const size_t position = static_cast<size_t>(gameCode);
  // With 3 characters stored and code 7, the string grows to 17, and the new places hold 'Y', so
  // games between keep autoplay on.
  if (games.size() <= position + 1) games.resize(position + 10, 'Y');
  games[position] = value;
  fnCfgWriteString(kSection, kGamesKey, games);
}
