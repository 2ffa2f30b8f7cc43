#pragma once
// "Show piles' info" (a label with its name and cards on every pile) and
// "Show hidden cards" (face-down cards fanned out and drawn face up): each
// stays until the next key or mouse press, which it swallows; then the table
// is drawn as before. A timer watches for the press, so nothing waits in a
// loop of its own.
#include <string>

void fnShowPileSizes();
void fnDrawPileSizeLabel(int x, int y, const std::string& caption, const std::string& countText);
void fnShowHiddenCards(bool show);
// The two menu commands.
void fnConnectTableDisplays();
