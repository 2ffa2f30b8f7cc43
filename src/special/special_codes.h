#pragma once
// The routines of the special-game codes, by code. The file of a family of
// games registers what its codes do at the hooks where the engine hands a
// press or a step over; the installed hooks look the current code up here.
// A code without an entry plays as an ordinary game at those hooks.
#include <functional>
#include <initializer_list>

#include "engine/ports/special_hooks.h"

using TSpecialPressRoutine = std::function<TSpecialPressAnswer(const TSpecialPress&)>;

// One entry, its slots in the order a move passes the hooks.
struct TSpecialCodeRoutines {
  // The press on the table, before any drag: a tableau card (or the waste
  // card of the games that select it).
  TSpecialPressRoutine cardPress = {};
  // Every press of a game that keeps a selection under rule parameter 41.
  TSpecialPressRoutine selectionPress = {};
};

// Registers the routines for each of the codes; the slots given replace those
// registered before, the empty ones leave them.
void fnRegisterSpecialCodes(std::initializer_list<int> codes, const TSpecialCodeRoutines& routines);
// The entry of a code; an empty one when none is registered.
const TSpecialCodeRoutines& fnSpecialCodeRoutines(int code);
const TSpecialCodeRoutines& fnCurrentSpecialRoutines();

// Each family's file fills its entries here; fnInstallSpecialGameRules calls
// every one of them once.
void fnRegisterSelectionGames();
void fnRegisterDiscardGames();
void fnRegisterGapGames();
void fnRegisterSwapGames();
void fnRegisterRowFreedomGames();
void fnRegisterRecallGame();
void fnRegisterClockGames();
