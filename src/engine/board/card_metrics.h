#pragma once
// Card metrics of the current card size and the drag state that the engine
// reads: a drag image exactly one card tall means one card is held.
#include <vector>

// A point of the table, in window coordinates.
struct TTablePoint {
  int x = 0;
  int y = 0;
  bool operator==(const TTablePoint&) const = default;
};

// A card of the one-row tableau and where the table shows it.
struct TRowCardPlace {
  int card = 0;
  TTablePoint place;
};
using TRowPlaces = std::vector<TRowCardPlace>;

struct TTableRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const TTableRect&) const = default;
};

// The design size B and the shadow a program starts with.
inline constexpr int kDefaultCardWidth = 71;
inline constexpr int kDefaultCardHeight = 96;
inline constexpr int kShadowSize = 9;

extern int& CardWidth;
extern int& CardHeight;
extern int& ShadowSize;  // kShadowSize, or 0 when shadows are off

extern int& DragImageHeight;
extern TTableRect& DragRect;
extern int& GrabOffsetX;
extern int& GrabOffsetY;

// Card size letters: X 102x138, S 85x115, B 71x96 (the design size), M 59x80,
// N 49x66, L 25x32. Answers false (and changes nothing) for another letter.
bool fnCardSizeOfLetter(char letter, int& width, int& height);
bool fnSetCardMetrics(char letter);
// A stock slot or foundation is drawn as a stack whose top card stands up
// and left of its place by a depth that grows with its cards, up to these.
inline constexpr int kStockMaxDepth = 15;
inline constexpr int kFoundationMaxDepth = 2;
int fnStackDepthOfCards(int cards, int maxDepth);

// True when the held picture stands for a single card.
inline bool fnSingleCardHeld() { return DragImageHeight == CardHeight; }
