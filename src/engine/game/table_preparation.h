#pragma once
// Makes the table ready for the game of m_GameCode: its rules, the card size
// and fan steps, the game's commands and every pile placed for the window.
#include <string>

// False, with a message already shown, when the game's rules cannot be loaded
// (the table and the rules are then left as they were) or its layout cannot
// be placed.
bool fnPrepareTable();

// The card size the automatic choice gives the game on the present screen,
// with its card set loaded when the size changed.
void fnApplyCardSizeForScreen();

// Places every pile for the main window, or for the chooser's preview in
// preview mode. False, with the reason, when the layout cannot be placed.
bool fnComputePileLayout(std::string& reason);

// Every pile placed for the window's size alone, on a table that forgets the
// last game's size, scroll range and pictures, as at a fresh start: every
// new table and every deal lays its game out through here.
bool fnLayOutFreshTable(std::string& reason);
