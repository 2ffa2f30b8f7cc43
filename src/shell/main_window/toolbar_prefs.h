#pragma once
// The toolbar's preferences in section "Preference" of Cfg.dat.
#include <string>

// "ToolBar_Large" with its default: "N" on screens 500 pixels high or less.
std::string fnToolbarLargePref();
// "ToolBar_XP" is "Y": plain picture names; otherwise the "2000_" pictures.
bool fnUseXPToolbar();
void fnSetXPToolbarPref(bool xp);
// The prefix of the toolbar's picture names in the chosen look.
std::string fnToolbarPicturePrefix();
// "Show_Total_Moves", read from the file each time.
bool fnShowMovesPref();
