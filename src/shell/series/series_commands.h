#pragma once
// Connects the series, the players and the multi-player mode to the
// program: the main window's commands, the hooks that start-up and the
// chooser call, and what the series asks of the program.
class TfrmMain;

void fnConnectSeriesAndPlayers(TfrmMain& window);
void fnDisconnectSeriesAndPlayers();
