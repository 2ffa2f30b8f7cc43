#pragma once
// The card size of a game and the fan steps that go with it. The automatic
// choice forces a smaller size where the game needs room the screen lacks,
// keeps the player's own size and card sets meanwhile, and gives them back
// for a game that fits.

// Size letter, card set and the two set switches of the register.
void fnSetCardSize(char letter);

// The automatic choice for a screen screenWidth pixels wide and the loaded
// rules (card-size class in rule parameter 40).
void fnChooseCardSize(int screenWidth);

// Fan, row and grid steps of MainGame for the register's size letter and the
// loaded rules.
void fnComputeCardOffsets();
