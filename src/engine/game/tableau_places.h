#pragma once
// Where the layout put each tableau pile: x, table y and angle of pile n at
// index n - 1; -10000 marks a pile that is not shown.
#include <cstdint>

inline constexpr int kTableauPlaces = 42;
inline constexpr int kHiddenPosition = -10000;
// A coordinate at or below this value is not drawn.
inline constexpr int kLowestShownPosition = -9999;

extern int16_t (&TableauX)[kTableauPlaces];
extern int16_t (&TableauY)[kTableauPlaces];
extern int16_t (&TableauAngle)[kTableauPlaces];

inline bool fnIsShownPosition(int coordinate) { return coordinate >= kLowestShownPosition; }
