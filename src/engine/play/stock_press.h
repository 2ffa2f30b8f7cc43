#pragma once
// A press on the stock, the waste or the second waste slot as the table makes
// it: the game's rules choose the executor's actions (turn cards, redeal,
// deal to the tableau or the reserves), and a deal of several cards counts as
// one move and one undo step. The mouse press and the headless driver both
// come here. Each answers whether the press made a move or a deal.

// The press on the stock ("Mazzo").
bool fnPressStockPile();
// The press on the waste when no card is lifted from it: the redeal of an
// empty stock and waste.
bool fnPressEmptyWaste();
// The press on the second waste slot ("Mazzo_Waste").
bool fnPressSecondWaste();

// The release after a press that left the empty stock pressed: the stock
// lets up and the waste turns back. Nothing when the stock is not pressed.
void fnReleasePressedStock();
