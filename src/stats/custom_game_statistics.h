#pragma once
// The statistics of a deleted custom game: Stat.dat's section, the log's
// lines and every listed player's progression records of the game, and its
// hi-score table, so that a new game under the same code starts clean.
#include <vector>

#include "stats/clear_report.h"

// What stays in a file that cannot be read is reported, and the code is noted
// in the preferences: no new custom game takes it while its values stay.
TClearReport fnClearCustomGameStatistics(int code);

// Erases what deleted games left in files that can be read now; the codes
// whose values still stay.
std::vector<int> fnEraseKeptCustomGameStatistics();
