#pragma once
// The player's preferences of Cfg.dat copied into the settings register at
// start-up.
#include <cstdint>

// The colour value that stands for the system's button-face colour.
inline constexpr int32_t kButtonFaceColour = -2147483633;

// What the loader cannot find out by itself; the shell fills it in.
struct TDisplayFacts {
  bool moreThan256Colours = true;
  int32_t buttonFaceColour = kButtonFaceColour;
  bool hasCardSet004 = true;  // the resource library holds the pictures of card set 004
};

// Reads section "Preference" into the register with its defaults and
// corrections, writes the default players when there is no current player,
// sets the score kind "01" and clears the session counters.
void fnLoadPreferencesIntoRegister(const TDisplayFacts& facts);

// What every start sets whatever the file holds (the score kind "01"); the
// headless tools and the test fixtures start games with it too.
void fnSetFixedPreferences();

// The status bar is shown ("Preference"/"Statusbar", default "Y").
bool fnStatusBarVisible();
