#pragma once
// The options kept behind "A&dvanced...": the Customize dialog hands its
// working values to the advanced dialog and takes them back after its OK;
// nothing of them is stored before the Customize dialog's own OK.
#include <string>

struct TAdvancedOptions {
  // Dialog boxes.
  bool confirmQuit = false;          // ConfirmQuit
  bool confirmQuitGame = true;       // ConfirmQuitGame, register 185
  bool confirmEnterHiScores = true;  // ConfirmEnterHiScores, register 186
  bool showGameWonDialog = true;     // Show_Game_Won_Dialog_Box
  bool tipsAtStartUp = false;        // Tips_StartUp
  // 0 unlimited, 1 one undo and one redo, 2 none (Undo_Enabled, register 137).
  int undoLevel = 0;
  // Unfinished game on exit: ask, or without asking 0 abandon (one loss), 1 finish later.
  bool confirmSaveAndExit = false;
  int saveAndExitType = 0;
  bool statisticsOff = false;  // Disable_Statistics
  bool dragAndDrop = true;     // false: point and click
  // Mark of a completed foundation and its colour: indexes of the advanced
  // dialog's lists.
  int foundationMark = 0;
  int foundationColor = 0;
  // 1 autoplay for all games, 2 per game, 3 off at the beginning of each game.
  int autoplayChoice = 1;
  // [Autoplay] Games: one "Y"/"N" per built-in game, at position code + 1.
  std::string autoplayGames;
  // Custom games changed in the dialog: groups of the four-digit code and "Y"/"N".
  std::string autoplayCustom;
  // Table pointer 10..15 (10 the normal arrow); 0 when none was picked.
  int cursorCode = 10;
  // The data folder was moved: once the choices are stored the program ends.
  bool endProgram = false;
};
