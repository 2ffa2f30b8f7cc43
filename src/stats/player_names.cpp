/*
 * Writes the player list to the preferences as a fixed run of numbered keys, followed by the
 * current player. Both ways of storing the list go through writeList.
 */
#include "stats/player_names.h"

#include <algorithm>

#include "core/cfg_file.h"
#include "core/file_utils.h"
#include "core/ini_file.h"
#include "core/text_utils.h"

bool fnIsUsablePlayerName(const std::string& name) { return fnPlayerNameProblem(name).empty(); }

namespace {

bool writeList(TIniFile& prefs, const std::vector<std::string>& players) {
  TIniValues users;
  // All kMaxPlayers keys are written: with 3 players, User004 onwards become empty, so a shortened
  // list leaves no old name behind.
  for (int i = 0; i < kMaxPlayers; ++i)
    users.emplace_back("User" + fnZeroPadInt(i + 1, 3),
                       static_cast<std::size_t>(i) < players.size() ? players[static_cast<std::size_t>(i)] : "");
  return prefs.writeValues("Users", users);
}

}  // namespace

bool fnSavePlayerList(const std::vector<std::string>& players, const std::string& current) {
  TIniFile prefs = fnCfgFile();
  return writeList(prefs, players) && prefs.writeString("Preference", "UserDefault", current);
}

void fnKeepOnPlayerList(const std::string& player) {
  std::vector<std::string> players = fnCfgPlayerNames();
  // A name already listed, or a full list, leaves the preferences unwritten.
  if (std::ranges::find(players, player) != players.end() || players.size() >= static_cast<std::size_t>(kMaxPlayers))
    return;
  players.push_back(player);
  TIniFile prefs = fnCfgFile();
  // A failed write is told as every failed write of the preferences is.
  static_cast<void>(writeList(prefs, players));
}
