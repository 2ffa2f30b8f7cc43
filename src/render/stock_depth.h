#pragma once
// Stock slots and foundations drawn as stacks: the top card stands up and
// left of the base by a depth that grows with the cards, with edge strips
// below and right of it.
#include <QRect>

#include "engine/board/main_game.h"
#include "render/surfaces.h"

inline constexpr int kDepthGroupStock = 0;
inline constexpr int kDepthGroupFoundation = 5;

int fnStackDepth(int group, int pileLength);
void fnApplyStockDepth(const TCanvas& canvas, int group, int index, int pileLength, bool force, bool alsoBuffer);
// One stock slot (0 stock, 1 waste, 2 discard pile) or foundation as the
// full drawing draws it: depth look, top card or empty mark, corners.
void fnDrawStockSlot(const TCanvas& canvas, int slot, bool animate);
void fnDrawFoundation(const TCanvas& canvas, int index, bool animate, int sourceX, int sourceY, int sourceKind);
// Where a stock slot or foundation draws at any depth: the top card's places,
// its edge strips and the background that covers a deeper stack's edges.
QRect fnStackArea(int group, int index);
void fnDrawStockAndFoundations(const TCanvas& canvas, bool animate, int sourceX, int sourceY, int sourceKind);
