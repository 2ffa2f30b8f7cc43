#pragma once
// Where the 52 faces lie: in a card-set picture (5 cells wide, 12 high, each
// suit in rows of 5, 5 and 3 cards) and in the card-set editor's grid (a row
// per suit, Ace to King, cells apart by a gap). Faces are numbered by index
// 0..51: hearts Ace to King, then diamonds, clubs, spades.

inline constexpr int kSetColumns = 5;
inline constexpr int kSetRows = 12;
inline constexpr int kFacesInSet = 52;
inline constexpr int kCardGridGap = 10;

struct TSetCell {
  int column = 0;
  int row = 0;
};

// Column and row of a face in a card-set picture.
TSetCell fnCardSetCell(int index);
// The two cells of every third row that hold no face.
bool fnIsEmptySetCell(TSetCell cell);

struct TPixelSize {
  int width = 0;
  int height = 0;
};
// Pixel size of the card-set picture of a card-size letter (X, S, B, M, N);
// zero for any other letter.
TPixelSize fnCardSetPictureSize(char letter);

// The editor's grid: the top-left corner of a face's cell.
struct TGridPoint {
  int x = 0;
  int y = 0;
};
TGridPoint fnGridCellOrigin(int index, int cardWidth, int cardHeight, int gap = kCardGridGap);
// Size of the grid's picture before it is widened to the screen.
TPixelSize fnGridPictureSize(int cardWidth, int cardHeight, int gap = kCardGridGap);

// The face under a point of the grid: card number 1..52 and the cell's
// corner, or card -1 in a gap or outside (cell edges count as inside).
struct TGridHit {
  int card = -1;
  int left = 0;
  int top = 0;
};
TGridHit fnCardAtPoint(int x, int y, int cardWidth, int cardHeight, int gap = kCardGridGap);

// The frame kept around a new picture on a face, by card-size letter and
// card number 1..52: the standard faces' corner indexes stay visible.
struct TFaceMargins {
  int width = 0;
  int height = 0;
};
TFaceMargins fnCardMargins(char letter, int number);
