#pragma once
// What every selection press shares: marking, refusing and removing the
// group the selection completed.
#include <functional>

#include "engine/ports/special_hooks.h"

// The press ends here with nothing more to do.
TSpecialPressAnswer fnPressEnds();
// The press is refused with a beep; the card leaves the selection again.
TSpecialPressAnswer fnRefuseCard(int card);
// The card's mark follows its toggle.
void fnMarkCard(int card);
// The complete selection leaves the table ("Selezionate_Dest"), then the
// emptied tableau piles are refilled unless refill is false, and a won game
// ends. Answers whether the board changed.
bool fnRemoveSelectedGroup(bool refill);
// A complete selection leaves the table through remove, which answers
// whether the board changed. In a hint or the demonstration the group is
// announced first: a hint stops there (true: a group was found), and a group
// the hint has shown already stays selected.
bool fnCompleteGroupLeaves(const std::function<bool()>& remove);
// A stock action of a selection press; a won game ends.
TSpecialPressAnswer fnSelectionStockAction(int card, const char* action);

// The selection press of the games under rule parameter 41; a code without a
// rule of its own removes the cards once their ranks total the parameter.
TSpecialPressAnswer fnGroupSelectionPress(const TSpecialPress& press);
