#pragma once
// Loads the card set, the back and the background that the register names
// and draws the running game with them.
void fnReloadLook();
