#include "stats/player_names.h"

#include "core/cfg_file.h"
#include "core/file_utils.h"
#include "core/ini_file.h"
#include "core/text_utils.h"

bool fnIsUsablePlayerName(const std::string& name) { return fnPlayerNameProblem(name).empty(); }

bool fnSavePlayerList(const std::vector<std::string>& players, const std::string& current) {
  TIniValues users;
  for (int i = 0; i < kMaxPlayers; ++i)
    users.emplace_back("User" + fnZeroPadInt(i + 1, 3),
                       static_cast<std::size_t>(i) < players.size() ? players[static_cast<std::size_t>(i)] : "");
  TIniFile prefs = fnCfgFile();
  return prefs.writeValues("Users", users) && prefs.writeString("Preference", "UserDefault", current);
}
