#pragma once
// The current game as the main window knows it: which game and player are
// chosen, new deals, restart, quit, close, holding a game for the next start
// and resuming it, and the main window's caption. The rules, the deal and the
// end of a game are the engine's; these routines decide when they run.
#include <string>

class QWidget;
class TIniFile;

// The window whose caption names the current game; none in headless runs.
// It also owns the questions of the current game and the close.
void fnSetCaptionWindow(QWidget* window);
QWidget* fnCaptionWindow();

// "Corvanta 2026 0.1.0  [Spider]  [Player 1]  [0000012345678]"; the game's
// bracket only when a game is chosen, the number's only when one is stored.
std::string fnMainCaption();
// Sets the caption when it differs from the one shown.
void fnUpdateMainCaption();

// Makes the game current with the player and deals it. numberMode is the
// engine's (kDrawNewNumber or kStoredNumber); remember also stores the game
// as the preferred one. True when the running game was given up (or none
// ran), false when nothing changed or the player kept the running game.
bool fnSelectGame(int code, const std::string& name, const std::string& player, bool remember, int numberMode);

// [Preference] Game, Game_Name, Game_TreeNum, Game_TreePos, Game_TreeType.
void fnSaveCurrentGamePrefs(TIniFile& ini, int code, const std::string& name, int treeNum, int treePos, int treeType);

// Commands of the main window.
// New game (F2): gives up the running game and deals the same game again.
void fnNewGame();
// Open a game: runs the chooser and starts the chosen game.
void fnOpenGame();
// Select a game number: the dialog starts the deal itself.
void fnSelectGameNumber();
// Restart game: while a game is in progress, the deal from its first step.
void fnRestartGame();
// Quit game (after the question was allowed): gives up and opens the chooser.
void fnQuitGame();
// Ends the running game and leaves the table without a game.
void fnCloseGame();
// Hold and exit: the close then offers the hold-and-exit dialog.
void fnHoldAndExitCommand();

// The table is ready for the game of the register (a saved game was loaded).
void fnNoteTablePrepared();

// Saves the running game as the held game and ends it without a result.
// False, with the reason shown, when the held game could not be written; the
// game then stays in progress.
bool fnHoldAndExit();
// DataFolder + "Stat_e01.dat"; always true.
bool fnHeldGameFileName(std::string& fileName);
// Without resume: whether a held game file exists. With resume: loads it and
// its series; without a held game, a series left between its games by the
// end of a session deals its next game, and any other lone series file is
// deleted. The result tells whether a held game existed or the series' next
// game was dealt.
bool fnResumeHeldGame(bool resume);
