#pragma once
// The winning figures that have routines of their own: Festoons (cards fall
// and bounce along arcs), Lines (a card slides along diagonals and bounces
// off the edges) and Circles (rings of cards). Each draws one card per step
// without erasing, so the cards leave trails. A figure runs until the stage's
// tick reaches startTick + durationMs, then clears sfAnimating; it stops at
// once, leaving the flag alone, when input has cleared sfAnimating.
#include <cstdint>

#include "render/winning_stage.h"

void fnWinFestoons(const TWinningStage& stage, long long startTick, int durationMs);
void fnWinLines(const TWinningStage& stage, long long startTick, int durationMs);
void fnWinCircles(const TWinningStage& stage, long long startTick, int durationMs);

// Points of a circle outline in a square of 2 * radius, going round from the
// top: entries up to highest are filled, the rest keep what they held.
void fnCirclePoints(int radius, int highest, int16_t* xs, int16_t* ys);

// A face for a figure: any card of one deck but its last (codes 1 to 51).
int fnRandomWinningCard(const TWinningStage& stage);
