#pragma once
// The piles of the current game that the layout put on the table, for tools
// and tests that print or check a layout.
#include <string>
#include <vector>

#include "layout/design_fit.h"

struct TShownPile {
  std::string name;  // "Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Dest1", "Fila1", "Appogg1", ...
  int x = 0;
  int y = 0;  // table coordinates
  int angle = 0;
};

// Stock slots 0..2, then foundations, tableau piles and reserves up to the
// counts of the rule parameters; a pile below -9999 on either axis is left
// out, as the drawing leaves it out.
std::vector<TShownPile> fnShownPiles();

// The box of what the table draws for its shown piles: each pile's own
// place and every card of it, a turned pile's cards as turned, in table
// coordinates. A grid or a row of cards reaches well past its pile's place.
TLayoutBounds fnDrawnCardBounds();
