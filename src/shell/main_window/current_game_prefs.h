#pragma once
// The settings that name the game chosen last, for the chooser to open on.
#include <string>

#include "core/ini_file.h"

// [Preference] Game, Game_Name, Game_TreeNum, Game_TreePos, Game_TreeType.
TIniValues fnCurrentGamePrefs(int code, const std::string& name, int treeNum, int treePos, int treeType);
