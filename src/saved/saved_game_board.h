#pragma once
// The running game and a saved game: what the engine's globals hold, taken
// into a saved game, and the board, history and counters put back from one.
#include "saved/saved_game.h"
#include "saved/saved_game_reader.h"

// The running game as the file keeps it (the game clock as its label shows it).
TSavedGame fnCaptureSavedGame();

// The cards the game of that code deals. A custom game may change its base
// game's deck: every card is allowed there.
TSavedCardRules fnSavedCardRulesOf(int gameCode);

// The scoring kind, the score, the passes and the two direction words.
void fnRestoreScoreAndDirections(const TSavedGame& game);
// Piles of the board from its 75 rows; the undo history and its log.
void fnRestoreSavedBoard(const TSavedGame& game);
void fnRestoreSavedHistory(const TSavedGame& game);
// Foundation start rules of the file over the loaded rules; where it has no
// number the rules keep theirs.
void fnRestoreStartRules(const TSavedGame& game);

// What the undo log says of the game: the redeal count, and for the games
// with one special move, whether it was made.
void fnRestoreCountersOfLog();
