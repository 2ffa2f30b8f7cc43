#pragma once
// The end of the desktop session closes the program as Exit does, with
// nobody left to answer: from the moment it begins until the program is
// gone, nothing waits for the player and nothing new is dealt. The shell
// sets it; every layer may ask.
#include <string>

bool fnSessionEnding();
void fnSetSessionEnding(bool ending);

// What a box would have told the player, written where the desktop keeps it
// (the standard error stream), since no one is there to read the box.
// Both are Latin-1, as the boxes' texts are.
void fnTellUnattended(const std::string& title, const std::string& text);
