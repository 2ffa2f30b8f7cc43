#pragma once
// The stock press of the game of numbered piles for Ace to Queen and a
// reserve for the Kings: the stock card goes to a foundation that takes it,
// or under the pile of its rank, whose top card then plays on in the same way.

// The first foundation whose rules take the card, from 0; -1 when none (or no card).
int fnFindFoundationForCard(int card);
// One press: true when a card moved.
bool fnDealStockToFoundations();
