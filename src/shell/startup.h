#pragma once
// The start-up pieces that need no window of their own: the globals of the
// run, and the settings loader that runs once the main window exists.
#include <string>

inline constexpr const char* kVersionMarkerFile = "CORV2000.DAT";

// Seeds the random generator, prepares the game object, sets the data folder
// (made when missing), the card pictures and the piles, and resets the
// settings register.
void fnInitEngineGlobals();

// Resource library, preferences, catalogue, card set. Ends the program when
// COR.RGF cannot be loaded or GAMES.DAT is missing or unreadable.
void fnLoadStartupSettings();
// The same with the program's files taken from programFolder (ending in "/").
void fnLoadStartupSettingsFrom(const std::string& programFolder);

// Sets DataFolder and makes the folder with its parents, then checks it.
void fnPrepareDataFolder(const std::string& folder);
// Tells the player once, with the path, when DataFolder cannot be made or
// written (a trial write); the failing writes of the run then say nothing.
// Only once the folder is claimed: the trial write changes the folder.
void fnCheckDataFolderWrites();

// Releases what start-up made: the card pictures, the piles, the register and
// the resource library.
void fnFreeEngineGlobals();

// "Corvanta version: 01.00" into the data folder, unless the file exists.
void fnWriteVersionMarker();

// A stored game code the catalogue does not know becomes "no game" (-1).
void fnForgetUnknownStoredGame();
