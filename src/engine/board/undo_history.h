#pragma once
// The undo and redo histories: whole-board snapshots split by pile group
// (3, 16, 40 and 16 lines per step), beside the sequence lists of step marks.
#include <string>
#include <vector>

#include "engine/board/board_types.h"

using TSnapshotList = std::vector<std::string>;

extern TSnapshotList& UndoStock;
extern TSnapshotList& UndoFoundations;
extern TSnapshotList& UndoTableau;
extern TSnapshotList& UndoReserves;
extern TSnapshotList& RedoStock;
extern TSnapshotList& RedoFoundations;
extern TSnapshotList& RedoTableau;
extern TSnapshotList& RedoReserves;

// (true, any): the board onto the undo history. (false, true): the redo
// history cleared. (false, false): the board onto the redo history.
void fnPushUndoSnapshot(bool toUndo, bool clearRedo);

// Merging: the last n steps of the undo history go, and the step before them
// stands for them all, keeping the newest step's mark. The two are one routine.
void fnDropUndoSteps(int n);
void fnDropUndoStepBeforeLast(int n);
// Takes back the step just pushed, with its mark, as if it had never been
// pushed (an action that turned out to do nothing).
void fnPopUndoStep();
// The tableau piles of the newest undo step; false when there is none.
bool fnLastTableauSnapshot(TPileGroup& piles);

// The undo (or redo) history holds a whole step to lay out.
bool fnHistoryHoldsStep(bool undo);
// Lays out the newest step of the undo (or redo) history, taking it off, and
// carries its mark with the counters it holds to the other list. The board
// must have been pushed onto the other history first.
void fnRestoreHistoryStep(bool undo);

// Both histories and both sequence lists; a new deal starts with none.
void fnClearUndoHistory();
// Steps of the undo history (whole steps that every list holds).
int fnUndoStepCount();

// Pairing games keep their selection buffer (foundation 1) out of the history.
bool fnIsPairingGame();
