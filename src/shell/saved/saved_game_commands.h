#pragma once
// The main window's saved games: Save, opening a saved game (the chooser's
// button), the bookmarks, Restart, and the held game of hold and exit.
#include <functional>
#include <string>

class QWidget;
class TfrmMain;

// The file dialogs and boxes the commands show; tests answer them.
struct TSavedGameDialogs {
  // The file picked in the Save dialog (title "Save game"), empty when
  // cancelled; folder and proposed name to start from.
  std::function<std::string(const std::string& folder, const std::string& name)> chooseSaveFile;
  // The file picked in the Open dialog (title "Open game"), empty when cancelled.
  std::function<std::string(const std::string& folder)> chooseOpenFile;
  // Yes 1, No 0, Cancel -1.
  std::function<int(const std::string& text)> askYesNoCancel;
  // OK true, Cancel false.
  std::function<bool(const std::string& text)> askOkCancel;
};
extern TSavedGameDialogs SavedGameDialogs;

void fnConnectSavedGames(TfrmMain& window);
void fnDisconnectSavedGames();

// "&Save...": asks for the file, replacing one only when the player agrees.
void mnuSaveClick();
// Open a saved game; true when a game is in progress afterwards.
bool fnOpenSavedGame();
// "Insert &bookmark" and "Go &to bookmark", each after its question.
void mnuSnapshotPositionClick();
void mnuUndoToSnapshotClick();
// Restart: the deal again from its first step, asked while it runs.
void fnRestartSavedDeal();

// The held game: written (false, with the reason, when it cannot be) and
// read back. A held game that cannot be used is moved aside under a new
// name, which the reason gives; one that was loaded is deleted.
bool fnSaveHeldGame(const std::string& path, std::string& reason);
bool fnLoadHeldGame(const std::string& path, std::string& reason);

// The name the Save dialog proposes: the last file saved or opened, none
// after another game was chosen.
std::string fnSaveDialogFileName();
