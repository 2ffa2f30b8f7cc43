#pragma once
// The engine's side of a click on the stock: the press shows the stock
// pressed and marks it; the release lets it up. The mouse input calls
// fnPressStock on the press and, when m_bStockPressed is 1 on the release,
// fnReleaseStock, then fnDoPileAction (card, "Mazzo_Vis"), then clears the mark.

void fnPressStock();
void fnReleaseStock();

// Passes through the stock remain (rule parameter 16, -1 for no limit).
bool fnPassesRemain();

// A redeal as an undo step of its own that counts a pass; a refused redeal
// takes nothing, neither the step nor the pass. True when it redealt.
bool fnRedealAsStep();
