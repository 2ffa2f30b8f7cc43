#pragma once
// Counts over the board that the win check and the score read. Piles are
// numbered from 1; a pile's cards are its positions, gaps included.
#include <span>

#include "engine/board/board_types.h"

// Piles first..last of a group, kept within the group.
std::span<const TPileString> fnPileRange(const TPileGroup& group, int first, int last);
std::span<const TPileString> fnTableauOfGame();      // piles 1 to rule parameter 383
std::span<const TPileString> fnFoundationsOfGame();  // 1 to 382
std::span<const TPileString> fnReservesOfGame();     // 1 to 384

// An empty pile for numbers outside the group.
const TPileString& fnTableauPile(int number);
const TPileString& fnFoundationPile(int number);

int fnCardCount(const TPileString& pile);
int fnCardCount(std::span<const TPileString> piles);
int fnCardsBesideGaps(const TPileString& pile);
// An empty pile holds only gaps too.
bool fnHoldsOnlyGaps(const TPileString& pile);
bool fnAllEmpty(std::span<const TPileString> piles);

int fnStockCount();
int fnWasteCount();
int fnDiscardCount();

// The code at position (from 0); -1 beyond the pile.
int fnCodeAtPosition(const TPileString& pile, int position);
// Real cards of a colour; gaps and jokers are neither.
bool fnIsRedCardCode(int code);
bool fnIsBlackCardCode(int code);
