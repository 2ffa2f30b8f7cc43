#pragma once
// Follow-ups that bring companions along: a Jack or King reaching a
// foundation takes its Ace or Queen with it, and thirteen piles whose bottom
// cards run Ace to King round the circle are collected to a foundation.

// After a card reached a foundation: a Jack takes its Ace, a King its
// Queen, to the foundation four places before it. False for other cards.
bool fnMoveCourtCardToFoundation(int card);
// The first of the thirteen piles that starts a circle Ace, 2, ..., King of
// bottom cards (pile 13 followed by pile 1), from 0; -1 when none does.
int fnFindRankCircleStart();
// Collects the circle's bottom cards face down to its foundation (the second
// for the game of exchanges, else the first) as one move; false when none.
bool fnCollectRankCircle();
