#pragma once
// Where a card of a named pile lies on the window. Depth counts the cards
// above the one asked for (0 = the top card); with forNewCard the answer is
// the place directly above that card, where a card laid on it would go.
// y values are window coordinates: the table y less the scroll offset.
#include <string>

#include "engine/board/board_types.h"
#include "engine/rules/fan_types.h"

// A pile the geometry knows: tableau, foundation, reserve or one of the two
// first stock slots. pile is null for the stock slots.
struct TPilePlace {
  TPileKind kind = pkNone;
  int index = -1;  // 0-based within the group
  int x = 0;
  int y = 0;  // window y
  const TPileString* pile = nullptr;
  int fanType = ftNone;
};

// "Fila"n, "Dest"n, "Appogg"n (n in the two characters after the prefix and
// within the group), "Mazzo", "Mazzo_Vis"; anything else gives kind pkNone.
TPilePlace fnPilePlaceOfName(const std::string& name);

int fnCardTopInPile(const std::string& pileName, int pileIndex, int depth, bool forNewCard);
int fnCardLeftInPile(const std::string& pileName, int pileIndex, int depth, bool forNewCard);
// Lower edge of the pile's fan; 0 for a name that is not a tableau pile,
// foundation or reserve.
int fnPileBottom(const std::string& pileName);
int fnPileAngle(const std::string& pileName, int index);

int fnTableauPileX(int index);
int fnTableauPileY(int index);
// The tableau pile's own fan type under mixed fans; -1 when the scheme has none.
// (The engine's fnTableauPileFanType answers fnTableauFanTypeOf through the
// installed geometry.)
int fnMixedSchemeFanType(int index);
int fnMixedSchemeFanType(int scheme, int index);
// Fan type of a tableau pile whatever the group's type (mixed resolved).
int fnTableauFanTypeOf(int index);

// Cards in a grid row: the rules' count, or as many as the screen is wide.
int fnGridCardsPerRow();
bool fnGridCardPosition(int pileIndex, int code, int& x, int& y);
void fnFanCardPosition(int& x, int& y, int& code, int pileIndex, int charPos);
bool fnFindCardInSpread(int& x, int code, int pileIndex);
int fnHorizontalFanCardX(int position, int pileIndex);

// A pile entry's step decides on its face: "000" and face-up cards use the
// face-up step.
bool fnIsFaceDownEntry(int code);
