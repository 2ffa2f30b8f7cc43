#pragma once
// Where the piles lie on the table: the tableau piles in TableauX and
// TableauY, the others in MainGame. Table coordinates.
#include <cstdint>

#include "engine/game/tableau_places.h"
#include "engine/game/unplaced_piles.h"

enum class TPlacedGroup { Stock, Foundation, Tableau, Reserve };

struct TPilePosition {
  int16_t& x;
  int16_t& y;
  int16_t& angle;
};

// The stored position of pile `index` (from 0) of a group; stock slot 0 is
// "Mazzo", 1 "Mazzo_Vis", 2 "Mazzo_Waste".
TPilePosition fnPilePosition(TPlacedGroup group, int index);
