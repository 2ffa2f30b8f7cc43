#pragma once
// Groups a move completes leave the table at once: four of a rank, a run in a
// grid line, pairs, matching piles, a covered card.

// Four cards in line order form a run, rising or falling by one at each step
// (a King and an Ace follow each other); an empty cell (0) never does.
bool fnIsFourCardRun(int a, int b, int c, int d);
