#pragma once
// A card the player watches go from one pile to another: it flies from its
// pile onto the top of the target, leaves its pile, joins the target, and
// both piles are shown anew. No move is counted and no undo step taken.
#include <string>

#include "engine/board/board_types.h"

// face "" keeps the card's face flag; showBack shows its back in flight.
void fnFlyCardBetween(int card, TPileLocation from, TPileLocation to, const std::string& face, bool showBack = false);
