#pragma once
// Forget me not: ten cards to memorise on the foundations; after ten seconds
// they turn down and their twins of the second deck appear in the pool, and
// the player puts each twin in the answer cell below its card.

// The timed step of the clock: the foundations turn down and the twins are
// laid out, once, while the answers are still empty.
void fnForgetMeNotTimedStep();
// The twins go to pool piles drawn from the game number's own stream.
void fnPlaceForgetMeNotTwins();
// Answer cells that hold the twin of the card above them; 0 while one is empty.
int fnCountForgetMeNotMatches(bool mark);
// After a move to the tableau: once every answer cell is filled the cards
// show again, the matches are marked and the game ends.
void fnCheckForgetMeNotDone();
