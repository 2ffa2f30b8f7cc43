#pragma once
// The tips of the day, in the order the tip window pages through them, and
// where the window opens.
#include <string>
#include <vector>

const std::vector<std::string>& fnTipTexts();

// The page shown at the next opening: the one after the page stored when the
// window last closed, the first after the last (or after a stored value that
// names no page).
int fnTipToShow(int storedIndex, int tipCount);
