#pragma once
// Before a game is laid out every pile goes off the table, each group to its
// own "not placed" value, so that a pile no layout writes is not drawn.
#include <cstdint>

inline constexpr int16_t kStockNotPlaced = -10000;
inline constexpr int16_t kFoundationNotPlaced = -10001;
inline constexpr int16_t kTableauNotPlaced = -10002;
inline constexpr int16_t kReserveNotPlaced = -10003;

// Every pile of the four groups back to its "not placed" value, every angle 0.
void fnMarkPilesNotPlaced();
