/*
 * Passes presses to the routines registered for the current game code and installs the object
 * through which the engine reaches the special games. Installation must come before the first
 * press, since it fills the table that the presses look up.
 */
#include "special/special_games.h"

#include "engine/board/main_game.h"
#include "engine/rules/special_traits.h"
#include "special/arithmetic_games.h"
#include "special/memory_games.h"
#include "special/selection_common.h"
#include "special/special_codes.h"

TSpecialPressAnswer TSpecialGames::pressCard(const TSpecialPress& press) {
  const TSpecialCodeRoutines& routines = fnCurrentSpecialRoutines();
  return routines.cardPress ? routines.cardPress(press) : TSpecialPressAnswer{};
}

TSpecialPressAnswer TSpecialGames::pressSelection(const TSpecialPress& press) {
  const TSpecialCodeRoutines& routines = fnCurrentSpecialRoutines();
  // Unlike pressCard, a code without its own routine falls back to the common group selection.
  return routines.selectionPress ? routines.selectionPress(press) : fnGroupSelectionPress(press);
}

void TSpecialGames::forceDragModeForGame() {
  if (fnSpecialHas(prsDragOnly)) MainGame.m_bPointAndClick = 0;
}

void fnInstallSpecialGameRules() {
  // A static initialiser runs once, so repeated installs do not register again.
  static const bool registered = [] {
    fnRegisterSelectionGames();
    fnRegisterDiscardGames();
    fnRegisterMemoryGames();
    fnRegisterGapGames();
    fnRegisterSwapGames();
    fnRegisterArithmeticGames();
    fnRegisterRowFreedomGames();
    fnRegisterRecallGame();
    fnRegisterClockGames();
    return true;
  }();
  (void)registered;
  static TSpecialGames games;
  fnSetSpecialGameHooks(&games);
}
