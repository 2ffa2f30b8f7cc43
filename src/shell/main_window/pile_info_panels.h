#pragma once
// The pile under the pointer told in the status bar's five panels and, once
// the pointer has rested, in a small tip over the table (with the redeals
// left under it for the stock).
class TfrmMain;
class QWidget;

// asTip: at the last pointer position, with the floating tip.
void fnShowPileInfo(bool asTip, int x, int y);
// Shows or hides the tip and the redeal panel.
void fnShowPileTipPanels(bool visible);
// Empties the status-bar panels of the pile under the pointer, so that another
// game never shows the piles of the one before.
void fnClearPileInfo();
// Tells the pile under the pointer again after the table changed under it
// (an undo or redo from the keys), when the status bar names one.
void fnRefreshPileInfo();
bool fnPileTipShown();
// The tip panels (hidden) over the table, and the hooks of the table's
// mouse, keys and clock that show and hide them.
void fnConnectPileInfo(TfrmMain& window);
QWidget* fnPilesSizePanel();
QWidget* fnRedealsPanel();
