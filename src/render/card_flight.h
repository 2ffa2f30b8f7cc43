#pragma once
// A card (or a back, card -1), or the held picture, flying over the window
// in a straight line, each step painted at once under a busy wait. The table
// under it comes from TableBuffer, which never holds the flying picture.
//
// drop: the picture ends in the buffer too. fast: larger steps, shorter
// waits. lifted: the flight ends up and left by the shadow and the card then
// settles on the target. makeImage: the picture is built from card;
// otherwise the picture already held (a run) flies. angle: its turn on landing.
void fnAnimateCardMove(int card, int fromX, int fromY, int toX, int toY, bool drop, bool fast, bool lifted,
                       bool makeImage, int angle);
// A new picture of the card, not dropped, not lifted.
void fnAnimateCardMove(int card, int fromX, int fromY, int toX, int toY, int angle);

// The step of a flight along its leading axis for a distance (never 0 for a
// distance above 0): long flights take hardly more steps than short ones.
int fnFlightStep(int distance, bool fast, bool demonstration);
