#pragma once
// Foundations of jokers: a joker on a foundation stands in for a missing
// rank, and gives its place up when the real card arrives.

// After a card was added on top of foundation index (0-based): when the
// foundation's first joker stands for that card, the card takes the joker's
// place and the joker goes on top. Answers the joker moved, 0 when none did.
int fnSubstituteFoundationJoker(int index);
