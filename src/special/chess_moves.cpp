#include "special/chess_moves.h"

#include <algorithm>
#include <cstdlib>

#include "core/card_codes.h"

namespace {
constexpr int kQueenReach = 3;

bool straightOrDiagonal(int rows, int places) { return rows == 0 || places == 0 || std::abs(rows) == std::abs(places); }

// Every place strictly between the two on their line is a gap.
bool pathClear(const TGapGrid& grid, TGridPlace from, TGridPlace to) {
  const int rowStep = (to.row > from.row) - (to.row < from.row);
  const int placeStep = (to.place > from.place) - (to.place < from.place);
  for (TGridPlace at{from.row + rowStep, from.place + placeStep}; !(at == to);
       at = {at.row + rowStep, at.place + placeStep})
    if (fnGridCode(grid, at) != kNoCard) return false;
  return true;
}
}  // namespace

TChessPiece fnChessPieceOfRank(TChessSet set, int rank) {
  switch (rank) {
    case 13: return TChessPiece::king;
    case 12: return TChessPiece::queen;
    case 11: return set == TChessSet::bishopJacks ? TChessPiece::bishop : TChessPiece::knight;
    default: return rank % 2 == 0 ? TChessPiece::rook : TChessPiece::knight;
  }
}

bool fnCanMoveLikePiece(TChessSet set, const TGapGrid& grid, TGridPlace from, TGridPlace to) {
  const int card = fnGridCode(grid, from);
  if (card <= 0 || fnGridCode(grid, to) < 0 || from == to) return false;
  const int rows = to.row - from.row;
  const int places = to.place - from.place;
  const int reach = std::max(std::abs(rows), std::abs(places));
  switch (fnChessPieceOfRank(set, fnCardRank(card))) {
    case TChessPiece::king: return reach == 1;
    case TChessPiece::queen:
      if (!straightOrDiagonal(rows, places)) return false;
      if (set != TChessSet::blockedQueens) return true;
      return reach <= kQueenReach && pathClear(grid, from, to);
    case TChessPiece::bishop: return std::abs(rows) == std::abs(places);
    case TChessPiece::rook: return rows == 0 || places == 0;
    case TChessPiece::knight:
      return (std::abs(rows) == 1 && std::abs(places) == 2) || (std::abs(rows) == 2 && std::abs(places) == 1);
  }
  return false;
}
