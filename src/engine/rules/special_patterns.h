#pragma once
// Card patterns of special games that both the win check and the score read.
// Positions count from 0 at the bottom of a pile.
#include <array>

#include "engine/board/board_types.h"

// Exactly nine cards ranked 9 down to Ace (code 43).
bool fnIsNineDownPile(const TPileString& pile);

// Positions that continue a one-suit run upwards from a Two at the bottom;
// the pile's last position never counts (codes 32, 109).
int fnTwoRunLength(const TPileString& pile);

// Tableau piles 1 to 4 as a grid of 13 columns (code 74). False when a pile
// is too short to hold the column.
inline constexpr int kGridColumns = 13;
inline constexpr int kGridRankTotal = 30;
bool fnGridColumn(int column, std::array<int, 4>& codes);

// A card of a rank and colour at a position.
struct TCardPlace {
  int position;
  int rank;  // 0: any rank
  bool red;
};
bool fnPlaceHolds(const TPileString& pile, const TCardPlace& place);

// Red, black, red, black from the bottom (code 98).
inline constexpr std::array<TCardPlace, 4> kAlternatingPlaces{
    {{0, 0, true}, {1, 0, false}, {2, 0, true}, {3, 0, false}}};
// Red King, Queen, Jack, a gap, black Jack, Queen, King (code 113).
inline constexpr std::array<TCardPlace, 6> kCourtRowPlaces{
    {{0, 13, true}, {1, 12, true}, {2, 11, true}, {4, 11, false}, {5, 12, false}, {6, 13, false}}};
inline constexpr int kCourtRowGap = 3;

// Face-up cards of the pile that have the given rank (code 40).
int fnFaceUpCardsOfRank(const TPileString& pile, int rank);
