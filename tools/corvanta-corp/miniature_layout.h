#pragma once
// The miniature of the current game's dealt table: every card and empty pile
// of the layout, scaled into the chooser's preview.
#include <vector>

#include "catalogue/miniature_table.h"

// Width and height the pieces must fit in (the preview less its margins).
inline constexpr int kMiniatureAreaWidth = 294;
inline constexpr int kMiniatureAreaHeight = 194;

// From the piles as the layout placed them for the current deal.
std::vector<TMiniaturePiece> fnMiniatureOfDealtTable();
