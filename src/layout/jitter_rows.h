#pragma once
// The small x offsets that make irregular tableau piles look hand-laid: seven
// rows drawn anew at every game start from a random stream of their own, so
// that drawing them never changes a deal.
#include <cstdint>

#include "engine/game/game_state.h"

extern TStateRows& StateRows;

// Rows count from 1; other rows are ignored on write and read as 0.
void fnSetStateRow(int row, int index, int16_t value);
int16_t fnGetStateRow(int row, int index);

void fnMakeJitterRow(int row);
void fnMakeJitterRows();
// Restarts the jitter stream (tests ask for repeatable rows).
void fnSeedJitterRows(uint32_t seed);
