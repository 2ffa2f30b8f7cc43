/*
 * Turns card indexes and numbers into cells, pixel positions and picture sizes by plain
 * arithmetic, and a point back into a card. Suit is the index divided by 13 and rank the
 * remainder, in both layouts. The functions share only the constants and keep no state.
 */
#include "customize/card_set_layout.h"

#include "engine/board/card_metrics.h"

namespace {
constexpr int kRanks = 13;
constexpr int kRowsPerSuit = 3;
constexpr int kFacesInRow = 5;
}  // namespace

TSetCell fnCardSetCell(int index) {
  const int suit = index / kRanks;
  const int rank = index % kRanks;
  // Index 24 is suit 1, rank 11: column 1, row 1 * 3 + 2 = 5.
  return {rank % kFacesInRow, suit * kRowsPerSuit + rank / kFacesInRow};
}

bool fnIsEmptySetCell(TSetCell cell) { return cell.row % kRowsPerSuit == 2 && cell.column >= 3; }

TPixelSize fnCardSetPictureSize(char letter) {
  // Turned away before the lookup, so this letter gives zero whatever fnCardSizeOfLetter knows.
  if (letter == 'L') return {};
  int width = 0, height = 0;
  if (!fnCardSizeOfLetter(letter, width, height)) return {};
  return {width * kSetColumns, height * kSetRows};
}

TGridPoint fnGridCellOrigin(int index, int cardWidth, int cardHeight, int gap) {
  const int row = index / kRanks;
  const int column = index % kRanks;
  return {gap + column * (cardWidth + gap), gap + row * (cardHeight + gap)};
}

TPixelSize fnGridPictureSize(int cardWidth, int cardHeight, int gap) {
  // Gaps also run along the outer edges: cards of 71x96 with gap 10 give 923 + 140 = 1063 by 384 +
  // 50 = 434.
  return {kRanks * cardWidth + (kRanks + 1) * gap, 4 * cardHeight + 5 * gap};
}

TGridHit fnCardAtPoint(int x, int y, int cardWidth, int cardHeight, int gap) {
  int row = -1, column = -1;
  for (int r = 0; r < 4 && row < 0; ++r) {
    const int top = gap + r * (cardHeight + gap);
    if (y >= top && y <= top + cardHeight) row = r;
  }
  for (int c = 0; c < kRanks && column < 0; ++c) {
    const int left = gap + c * (cardWidth + gap);
    if (x >= left && x <= left + cardWidth) column = c;
  }
  if (row < 0 || column < 0) return {};
  return {column + kRanks * row + 1, gap + column * (cardWidth + gap), gap + row * (cardHeight + gap)};
}

TFaceMargins fnCardMargins(char letter, int number) {
  const int index = number - 1;
  // Ranks count from 0, so 10 to 12 are Jack, Queen and King.
  const bool court = index % kRanks >= 10;
  const bool diamonds = index / kRanks == 1;
  switch (letter) {
    case 'X': return court ? TFaceMargins{19, 17} : TFaceMargins{19, 12};
    case 'S': return court ? TFaceMargins{16, 14} : TFaceMargins{16, 10};
    case 'M': return court ? TFaceMargins{8, 7} : TFaceMargins{11, 7};
    case 'N': return court ? TFaceMargins{6, 4} : TFaceMargins{8, 4};
    default:
      if (court) return {13, 12};
      return diamonds ? TFaceMargins{13, 7} : TFaceMargins{14, 8};
  }
}
