#include "stats/player_names.h"

#include "core/cfg_file.h"
#include "core/file_utils.h"
#include "core/ini_file.h"
#include "core/text_utils.h"

std::string fnPlayerNameProblem(const std::string& name) {
  if (name.empty()) return "Please enter at least 1 character.";
  if (!fnIsValidFileName(name))
    return "A Player name cannot contain any of the following characters: \\ / : * ? \" < > |";
  if (static_cast<int>(name.size()) > kPlayerNameWidth) return "A Player name holds at most 30 characters.";
  // The statistics files keep players as sections and keys: these would
  // read as something else there, or not name a file at all.
  if (!fnIsSafeNamePart(name) || name.front() == '[' || name == "Version")
    return "A Player name cannot begin or end with a blank, begin with \"[\", hold \"..\" or be \"Version\".";
  return {};
}

bool fnIsUsablePlayerName(const std::string& name) { return fnPlayerNameProblem(name).empty(); }

bool fnSavePlayerList(const std::vector<std::string>& players, const std::string& current) {
  TIniValues users;
  for (int i = 0; i < kMaxPlayers; ++i)
    users.emplace_back("User" + fnZeroPadInt(i + 1, 3),
                       static_cast<std::size_t>(i) < players.size() ? players[static_cast<std::size_t>(i)] : "");
  TIniFile prefs = fnCfgFile();
  return prefs.writeValues("Users", users) && prefs.writeString("Preference", "UserDefault", current);
}
