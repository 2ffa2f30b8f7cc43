#pragma once
// Carrying a drop out: one target, a list of candidates, and the fixed-order
// search of the automatic and click moves. Every move ends in the action
// executor; these routines never end the game themselves.
#include "engine/board/card_metrics.h"

struct TDropFlags {
  bool liftImage = false;   // the card still lies in its pile's picture
  bool animate = false;     // it flies to the target (unless animations are off)
  bool automatic = false;   // an automatic move: "Dest_Autoplay", not the player's move
  bool followHint = false;  // after a shown hint only the hinted target is allowed
};

// Whether heldCount cards from card may land on the pile of that kind and
// index (0-based): the acceptance of a drop without its geometry.
bool fnCanDropOnKind(int card, int kind, int index, int heldCount);

// Kind is 2 waste, 4 tableau, 5 foundation, 6 reserve; -1 tries nothing.
// While a hint is shown the answer is whether the hint was drawn.
bool fnTryDropOnKind(int card, const TTableRect& rect, const TDropFlags& flags, int kind, int index);

// Kind -1 takes the candidates of the drop search under rect.
bool fnDropCards(int card, const TTableRect& rect, const TDropFlags& flags, int kind, int index);

struct TAutoTargets {
  bool foundations = false;
  bool reserves = false;
  bool tableau = false;  // also admits the waste
};

// oneCard: only the card moves, else its whole run (a tableau card only).
bool fnAutoMoveCard(int card, const TTableRect& rect, const TAutoTargets& targets, bool automatic, bool oneCard,
                    bool followHint);

// The piles of one kind in the order of the automatic search (tableau: piles
// holding cards first, never the card's own pile), each tried as a drop of
// the held cards. The drag state must describe the held cards already.
bool fnDropOnFirstOfKind(int card, int kind, const TDropFlags& flags);

// Sets the drag state for held cards that were never dragged: count 1 is a
// single card, more a run of the card's pile. rect is the card's place.
void fnHoldCards(int card, int count, const TTableRect& rect);
void fnReleaseHeldCards();
