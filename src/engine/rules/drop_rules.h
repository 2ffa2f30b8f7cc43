#pragma once
// Whether held cards may land on a pile. heldCount is the number of cards
// held (1 for a single card); the mouse release states it through
// fnHeldCountFromDrag, every other caller directly.
#include <string>

#include "engine/board/board_types.h"

bool fnCanPlayOnFoundation(const TPileGroup& piles, int foundationIndex, int card, int heldCount);
bool fnCanBuildOnTableau(const TPileGroup& piles, int pileIndex, int card, int heldCount);
// pileName: "Dest", "Fila" or "Appogg" and the pile number.
bool fnCanDropOnPile(int card, const std::string& pileName, int heldCount);

// The held count that the drag image stands for: one card when it is one card
// tall, else the card's run.
int fnHeldCountFromDrag(int card);
