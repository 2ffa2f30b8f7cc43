#pragma once
// Runs of cards from a card to the top of its pile, and pile lengths.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/board/board_types.h"

// When item index holds code: the card and every position above it (gaps
// included), bottom first, as three-character texts; with take they are
// deleted from the pile instead and list ends empty. List is untouched when
// the code is not there.
bool fnCollectCardsFromPile(TPileGroup& group, int index, int code, bool take, std::vector<std::string>& list);
// Tableau piles in use first, then reserves in use.
std::vector<std::string> fnCollectCardsFromCard(int code, bool take);
inline std::vector<std::string> fnGetCardsFromCard(int code) { return fnCollectCardsFromCard(code, false); }
inline void fnRemoveRun(int code) { fnCollectCardsFromCard(code, true); }

// Positions (gaps count) of the longest pile in use.
uint16_t fnLongestTableauPile();
uint16_t fnLongestReservePile();
