#pragma once
// May this card (the bottom card of a lifted run, or a single card) be placed
// on this pile? Asked by drops, runs, the deal, the score, hints and input.
// heldCount is the number of cards that would move (1 for a single card);
// only empty rule 86 reads it. It changes nothing on the board, except that
// build rule 113 records the cell it admits.
#include <cstdint>

bool fnCanPlaceCard(int16_t top, int16_t card, int16_t emptyRule, int16_t baseRank, int16_t direction,
                    int16_t buildRule, bool bOnFoundation, bool bEndRankFlag, int16_t pileIndex, int heldCount = 1);
