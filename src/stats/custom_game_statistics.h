#pragma once
// The statistics of a deleted custom game: Stat.dat's section, the log's
// lines and every listed player's progression records of the game, and its
// hi-score table, so that a new game under the same code starts clean.
#include <string>

void fnClearCustomGameStatistics(int code);
