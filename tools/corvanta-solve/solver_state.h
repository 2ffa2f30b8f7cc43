#pragma once
// What the search keeps of a position besides the game value itself: the
// part of the undo history a rule reads, and a key for positions that play
// alike.
#include <cstdint>
#include <vector>

// The part of the undo history a position keeps (empty for most games), and
// the undo history laid out again from it alone.
std::vector<int> fnKeptHistory();
void fnLayOutKeptHistory(const std::vector<int>& rowStockSizes);

// Equal for positions that play alike: cards of the same suit and rank are
// one, and interchangeable piles are taken in sorted order.
uint64_t fnPositionHash();
