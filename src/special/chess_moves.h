#pragma once
// Cards of a grid that move like chess pieces, the piece given by the rank.
// Moves never run off one row's end onto the next row: a move is a step of
// rows and places, and the target must lie on the grid.
#include "special/gap_rules.h"

enum class TChessSet {
  bishopJacks,    // Jacks move as bishops, Queens range freely
  knightJacks,    // Jacks move as knights, Queens range freely
  blockedQueens,  // Jacks as knights; Queens go three places at most, over gaps only
};

enum class TChessPiece { king, queen, bishop, rook, knight };

TChessPiece fnChessPieceOfRank(TChessSet set, int rank);
// Whether the card at `from` may move to `to` on the grid.
bool fnCanMoveLikePiece(TChessSet set, const TGapGrid& grid, TGridPlace from, TGridPlace to);
