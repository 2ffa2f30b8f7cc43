#pragma once
// The player's own looks joined to the main window: skins (the toolbar set,
// the look menus, the status bar's colour, the chooser made again when skins
// go on or off) and the deck editor and card-set wizard of Customize.
class TfrmMain;

void fnConnectLookHooks(TfrmMain& window);
