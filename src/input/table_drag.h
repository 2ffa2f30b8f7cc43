#pragma once
// The mouse moving over the table and the button going up: the held picture
// follows the pointer (scrolling the table at its edges), the release drops
// the held cards on the best pile under their picture or brings them back,
// and every release ends with the automatic fills and moves.

void fnBoardMouseMove(int x, int y);
void fnTableMouseUp(int x, int y);
