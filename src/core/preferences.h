#pragma once
// Preferences of Cfg.dat that plain code reads outside the start-up table.
#include <cstdint>

// The colour value that stands for the system's button-face colour.
inline constexpr int32_t kButtonFaceColour = -2147483633;

// What every start sets whatever the file holds (the score kind "01"); the
// headless tools and the test fixtures start games with it too.
void fnSetFixedPreferences();

// The status bar is shown ("Preference"/"Statusbar", default "Y").
bool fnStatusBarVisible();
