#pragma once
// Reading pile strings three characters at a time.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/board/board_types.h"

// The card code of the position starting at character offset (a short last
// group reads as far as it goes); -1 when the group is not a number.
int fnPileCodeAt(const TPileString& pile, size_t offset);

// Character offset of the first position holding code; npos when none does.
size_t fnFindCodeOffset(const TPileString& pile, int code);

// The code of the last position; -1 for an empty pile.
int fnPileTopCode(const TPileString& pile);

inline int fnPilePositionCount(const TPileString& pile) { return static_cast<int>(pile.size() / kCodeWidth); }

// Every position's code, bottom first (a gap is 0).
std::vector<int> fnPileCodes(const TPileString& pile);
std::string fnPileOfCodes(const std::vector<int>& codes);
