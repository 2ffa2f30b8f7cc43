#pragma once
// Ten-count: the cards gathered in tableau piles 1 to 3 count their ranks,
// tens and court cards nothing, and a transfer scores the last digit of the
// count (at most 9).
#include <string>

int fnTenCountValue(int rank);
// The first three cards of a string of codes, each `stride` characters wide
// (3 in a pile, 4 in an undo snapshot line).
int fnTenCountPartialScore(const std::string& cards, int stride);
// The partial score above piles 1 to 3 and the note beside the discard pile.
void fnDrawTenCountHint();
