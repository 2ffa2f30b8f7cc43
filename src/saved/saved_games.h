#pragma once
// Saving the running game to a file and taking a saved game up again: the
// Save command, Open, the held game of hold-and-exit, and Restart.
#include <string>
#include <vector>

#include "saved/saved_game.h"

inline constexpr char kNothingToSave[] = "There is nothing to save: no cards are on the table.";
inline constexpr char kGameAlreadyOver[] = "This game is already over.";

// Writes the running game to path, replacing it. False, with the reason,
// when no card is on the table, a value does not fit its field or the file
// cannot be written; no file is then left behind and an old one stays as it
// was.
bool fnSaveGameFile(const std::string& path, std::string& error);

// The file read and checked against its game. False, with what is wrong.
bool fnReadSavedGameFile(const std::string& path, TSavedGame& game, std::string& error);
bool fnReadSavedGameLines(std::vector<std::string> lines, TSavedGame& game, std::string& error);

enum class TLoadOutcome {
  Started,   // the saved game is in progress
  Refused,   // the file cannot be used; nothing has changed
  Kept,      // the player kept the running game, or it ended as won
  NotReady,  // the running game has ended but the table could not be prepared
  // The saved board is won or lost already: the running game has ended, the
  // file's game is prepared with no game in progress, and nothing is recorded.
  Over,
};

// How the file is treated once the running game has made way for its game.
enum class TLoadedFile {
  Kept,
  // The held game: deleted before its game starts, so that a game won as it
  // starts and a crash afterwards never bring it back to be won again.
  Deleted,
};

// Puts the saved game of path on the table in place of the running game,
// once the player allowed to give that one up. Refused comes with the reason
// in error, or with an empty error when the screen check showed its own.
TLoadOutcome fnLoadSavedGame(const std::string& path, std::string& error, TLoadedFile file = TLoadedFile::Kept);

// "Error in reading the file: " and the file's name, then what is wrong.
std::string fnReadErrorText(const std::string& path, const std::string& error);

// The question Restart asks while the game is in progress and not won; empty
// when it starts again without asking.
std::string fnRestartQuestion();
