#pragma once
// Skins joined to the main window: the toolbar set, the look menus, the
// status bar's colour and the chooser made again when skins go on or off.
class TfrmMain;

void fnConnectSkinHooks(TfrmMain& window);
