#pragma once
// Cards taken out of the picture of their pile while the pile strings keep
// them, flights between piles, and the short jump of a card on its pile. The
// picture changed is TableBuffer; the window follows when the caller copies.
#include <string>

// The card (alone) or the card and every card above it vanish from the
// buffer's picture of their pile; the board is left as it was.
void fnLiftCard(int card, bool alone);
// A drag's pick-up lifts the cards as fnLiftCard does, and they stay off the
// table's picture until the release: the table under a drag is the table
// without the dragged cards, however often it is drawn whole meanwhile.
void fnLiftDraggedCards(int card, bool alone);
void fnEndCardDrag();
// After a whole drawing of the buffer: the dragged cards off it again. False
// when no drag holds cards.
bool fnLiftDraggedCardsAgain();
// Takes the card (or the run from it) off the board and draws what lay under
// it into the buffer. DragRect holds the lifted cards' rectangle.
void fnEraseCardFromPile(int card, bool alone);
// In the grid and in horizontal spreads: the card's place in the buffer
// becomes background. False when the card is in neither.
bool fnEraseSpreadCardInBuffer(int card);

// Where the card lies on its pile, or the top of the pile when it is not
// there; window coordinates. False for a name that is no pile.
bool fnCardPlaceOnPile(int card, const std::string& pileName, int& x, int& y);
// Where a card laid on the pile goes.
bool fnNextPlaceOnPile(const std::string& pileName, int& x, int& y);

// The card flies from its place on fromPile to the next place of toPile,
// showing its back when showBack.
void fnFlyCardBetweenPiles(int card, const std::string& fromPile, const std::string& toPile, bool showBack);
// The held picture flies from DragRect onto the pile's top card, or onto the
// place of its next card when nextPlace, and is laid into the buffer.
void fnFlyHeldCards(const std::string& pileName, bool nextPlace);
// A refused drop: the held cards go back onto the pile that holds them, and
// the pile is drawn whole again on the window and in the buffer.
void fnReturnDraggedCards(int card);

// Up and left by 30 pixels and back, then drawn at (x, y) on the window and in
// the buffer.
void fnBounceCard(int card, int pileIndex, int x, int y);
