#pragma once
// The whole table of the current game, card by card, with the deal flights.
#include <QRect>
#include <functional>
#include <string>

#include "render/surfaces.h"

void fnDrawTable(const TCanvas& canvas, bool animate);
void fnDrawEmptyTableauAndReserves(const TCanvas& canvas);
void fnDrawPileCard(const std::string& prefix, const std::string& pileString, int kind, int pileIndex, int cardIndex,
                    int sourceX, int sourceY, int pileX, int pileY, bool animate, const TCanvas& canvas,
                    bool restoreSource, bool depthLook, int angle);
// Lays the table out for the window and draws it anew; under a drag, without
// the dragged cards, their picture drawn again over it.
void fnRedrawBoard();
// The whole drawing of the table, marks of the selection included, in the
// buffer within a window rectangle only: what a move changed there.
void fnDrawTableArea(const QRect& area);
// Where a tableau pile ("Fila"), reserve ("Appogg") or foundation ("Dest")
// draws its cards and its empty mark, in window coordinates; empty when it
// is not shown.
QRect fnPileArea(const char* prefix, int pileIndex);

// After the scroll position changed: the window rows of the stock slots,
// foundations and the panel follow it.
void fnSyncBoardScroll(int position);

// What the table drawing asks of its neighbours: the pile placement for the
// window, and the scroll bar's adjustment after a full drawing.
struct TTableHooks {
  std::function<void()> computePileLayout;
  std::function<void()> adjustScrollBar;
};
void fnSetTableHooks(TTableHooks hooks);
