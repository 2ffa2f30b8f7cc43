#pragma once
// Where the cards of a pile lie on the table, as the drop search and the
// card flights ask it. The layout installs the real geometry; the default
// knows only the piles' own positions of MainGame (every card of a pile at
// its base) and puts every tableau pile at the origin: headless, every pile
// counts as shown and the automatic searches reach it.
#include <string>

#include "engine/board/card_metrics.h"

struct TCardPlace {
  int x = -10000;
  int y = -10000;
  bool shown() const { return x > -10000; }
};

// The pile and card under a point of the table, with the card's rectangle;
// an empty name when there is none.
struct TPointHit {
  std::string pileName;
  int card = 0;
  TTableRect rect;
};

class TPileGeometry {
 public:
  virtual ~TPileGeometry() = default;
  // The card depth places below the top of the named pile (0 the top card,
  // the base place when empty); nextCard: where a card added would lie.
  virtual TCardPlace cardPlace(const std::string& pileName, int depth, bool nextCard);
  // Fan type of tableau pile index (0-based).
  virtual int tableauFanType(int index);
  // Grid (fan type 8) and spread (9) piles: the place of entry `position`
  // (0-based) of tableau pile index.
  virtual TCardPlace slotPlace(int index, int position);
  // The hit test of the table.
  virtual TPointHit pileAtPoint(int x, int y) { return {}; }
};

// Installs a geometry (nullptr puts the default back). Not owned.
void fnSetPileGeometry(TPileGeometry* geometry);
TPileGeometry& fnPileGeometry();
inline int fnTableauPileFanType(int index) { return fnPileGeometry().tableauFanType(index); }
