#pragma once
// The folders this system gives the program: its own folder, the user's
// application-data, configuration and documents folders, and the data folder
// found through them. Folders returned with a trailing "/" say so.
#include <string>

#include "core/data_folder.h"

// With HOME unset or empty, sets it to the home folder the password database
// gives the user, as a login would, so that the player's own folders are
// found. Empty when HOME is usable, else what to tell the player.
std::string fnSettleHomeFolder();

// Folder of the executable, with "/", unless set.
std::string fnGetProgramFolder();
// A test program's stand-in for the folder of the executable; empty puts the
// real one back.
void fnSetProgramFolder(const std::string& folder);
// The user's application-data folder (e.g. ~/.local/share), without "/";
// empty when the system has none.
std::string fnGetAppDataFolder();
// The user's documents folder, without "/". Throws std::runtime_error when
// the system has none.
std::string fnGetDocumentsFolder();
// Where a file dialog starts: the folder given when it is there, else the
// documents folder when the home has one, else the home folder (a new
// account has no documents folder yet). With "/".
std::string fnFileDialogFolder(const std::string& remembered = {});
// "[Default Data Folder]": this program's application-data folder
// (e.g. ~/.local/share/Corvanta/), else the program folder + "Data/".
std::string fnGetDefaultDataFolder();
// The folders the data-folder lookup needs, found on this system.
TDataFolderPlaces fnDataFolderPlaces();
// The data folder named by cor_fold.dat, with "/".
std::string fnGetDataFolder();
// Sets DataFolder from fnGetDataFolder and creates the folder.
void fnInitDataFolder();
