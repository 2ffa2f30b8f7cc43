#pragma once
// The Customize dialog from the menu and the table's popup: the page to start
// on (0 general, 1 card sets, 2 decks, 3 backgrounds), the winning-animation
// previews it asks for, and the skin of the stored choice afterwards.
class TfrmMain;

void fnShowCustomize(int page);
void fnCustomizeAndApplySkin(int page);
void fnConnectCustomizeCommands(TfrmMain& window);
