#pragma once
// The Favorites menu of the main window: below its two fixed items, one
// submenu per favorites folder and one item per favorite game; a game item
// plays that game.
#include <string>

class TfrmMain;

void fnBuildFavoritesMenu(TfrmMain& window);
// Plays the game named by a favorites item, when it exists and fits the screen.
void fnPlayFavoriteGame(const std::string& name);
