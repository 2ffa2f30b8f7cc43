#include "shell/main_window/toolbar_prefs.h"

#include "core/cfg_file.h"
#include "render/display_info.h"

std::string fnToolbarLargePref() {
  return fnCfgReadString("Preference", "ToolBar_Large", fnScreenHeight() <= 500 ? "N" : "Y");
}

bool fnUseXPToolbar() { return fnCfgReadString("Preference", "ToolBar_XP", "Y") == "Y"; }

void fnSetXPToolbarPref(bool xp) { fnCfgWriteString("Preference", "ToolBar_XP", xp ? "Y" : "N"); }

std::string fnToolbarPicturePrefix() { return fnUseXPToolbar() ? "" : "2000_"; }

bool fnShowMovesPref() { return fnCfgReadString("Preference", "Show_Total_Moves", "N") == "Y"; }
