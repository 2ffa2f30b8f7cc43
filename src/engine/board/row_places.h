#pragma once
// The cards of the one-row tableau (pile 1, laid out as a snake of rows)
// with the places the table shows them at: taken before the row changes,
// they say how far each card has to travel.
#include <vector>

#include "engine/board/card_metrics.h"

// In row order; gaps are left out.
TRowPlaces fnRowCardPlaces();
