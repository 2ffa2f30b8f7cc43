#pragma once
// Questions about the whole row of foundations and about cells of a grid,
// asked by the placement rules. None of them changes the board.
#include <string>

// Card may start an empty foundation whose start rule is startRule: the rank
// the rule asks for, and colours (and for 84, 85, 90 suits) balanced among the
// foundations sharing that rule.
bool fnCanStartFoundation(int startRule, int card);
// Tableau piles whose sequences turn at King and Ace (end-rank flag 2).
bool fnCanPlaceOnEndRank(int top, int card, int pileIndex);
// slot 0-3 puts card in place of foundation a, b, c or d; any other slot adds it.
bool fnFoundationSuitsDistinct(int a, int b, int c, int d, int card, int slot);
bool fnFoundationColoursBalanced(int a, int b, int c, int d, int card);
bool fnRowSuitsDistinct(const std::string& codes, int card);
bool fnFoundationColourPattern(int card, int pileIndex);
bool fnSuitStartedLessThanTwice(int card);
bool fnFoundationSuitCountOk(int card, int limit);

// Cells of a grid of `columns` columns, row by row from 0.
bool fnIsGridNeighbour(int a, int b, int columns);
bool fnSameRowOrColumn(int a, int b, int columns);
// The 21-cell board of rows of 3, 5, 5, 5 and 3 cells.
bool fnSameLineOf20(int a, int b);
