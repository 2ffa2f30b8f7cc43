#pragma once
// Rows of eight tableau piles under a row of eight reserves: a pile is free
// when the pile above it (the reserve of its column for the first row) or
// the pile below it is empty; the last row is always free. pileNumber from 1.
bool fnIsRowsOfEightPileFree(int pileNumber);
