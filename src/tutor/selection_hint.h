#pragma once
// The pairing games take cards off the table by pressing them one after
// another until the selection forms a group. The hint looks for such presses
// by trying them on a copy of the game, with nothing drawn, in the hint
// state, in which the game announces a complete group instead of taking it.
#include <vector>

#include "engine/ports/special_hooks.h"

// The game's presses on cards build a selection that leaves as a group.
bool fnPlaysBySelection();

// The presses, in order, of a group the hints have not shown yet; empty when
// none is left. The game itself is left as it was.
std::vector<TSpecialPress> fnFindSelectionGroup();

// A left press on a card of a selection game, as the table makes it.
TSpecialPressAnswer fnPressForSelection(const TSpecialPress& press);
