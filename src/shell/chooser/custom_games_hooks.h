#pragma once
// The fast search, the game-number dialog, the favorites and the custom games
// joined to the main window, the chooser and start-up.
class TfrmMain;

void fnConnectCustomGames();
void fnConnectCustomGameCommands(TfrmMain& window);
