#pragma once
// Automatic moves to the foundations while autoplay is on (or a hint or the
// demonstration searches), and the round of fills and automatic moves that
// follows every release of the mouse.

// One run of automatic moves; true when a card moved. A run that won the
// game ends it.
bool fnRunAutoPlay();

// Each sets stop to false first, nothingMoved to false when it moves a card,
// and stop to true when the automatic moves are to stop.
bool fnAutoPlayFromReserves(bool& nothingMoved, bool& stop, bool oneMoveOnly);
bool fnAutoPlayFromWaste(bool& nothingMoved, bool& stop);
bool fnAutoPlayFromTableau(bool& nothingMoved, bool& stop, bool oneMoveOnly);

// After a release: one fill, then while autoplay is on a run of automatic
// moves and another fill for as long as the run moved a card. Nothing more
// runs once the game has ended.
void fnRunMovesAfterRelease();

// Runs of automatic moves, each followed by a fill, while they move a card.
void fnPlayDueAutoMoves();

// The Auto&play command: the toggle flips; switched on during a game it
// plays what is due at once, with at least one fill; under the per-game mode
// the choice is stored.
void fnAutoPlayCommand();
// The toggle set to `on` as the command would (nothing when it is already).
void fnSetAutoPlay(bool on);

// What the mouse release does once its drop is over: a won game ends at
// once; otherwise the fills and automatic moves run, and a game they won (or
// that the score lost) ends.
void fnFinishRelease();

// The game start plays what is due and ends a game its deal won through
// these routines: the program connects them once at start-up.
void fnConnectAutoMovesToGameStart();
