#pragma once
// The data folder: where every file of the player lives. A small pointer file
// in the program's folder (or, when that folder is read-only, in the user's
// configuration folder) names it. These routines take the folders they need
// as arguments; core/platform/folders.h finds them on this system.
#include <string>

// The data folder, always ending in "/"; every data file is DataFolder + name.
extern std::string DataFolder;

inline constexpr const char* kDataFolderPointerFile = "cor_fold.dat";
inline constexpr const char* kDefaultDataFolderMark = "[Default Data Folder]";

// Folder that holds the pointer file: ProgramFolder when it is writable,
// else ConfigFolder.
std::string fnDataFolderPointerFolder(const std::string& programFolder, const std::string& configFolder);

// What "[Default Data Folder]" stands for: AppDataLocation with a trailing
// "/", or ProgramFolder + "Data/" when the system gave no such folder.
std::string fnGetDefaultDataFolder(const std::string& appDataLocation, const std::string& programFolder);

struct TDataFolderPlaces {
  std::string programFolder;      // the executable's folder
  std::string pointerFolder;      // where the pointer file is read and created
  std::string defaultDataFolder;  // fnGetDefaultDataFolder
};

// The data folder named by the pointer file, ending in "/". A missing pointer
// file is created: it names the program's "data/" folder when that holds
// "cfg.dat", else the default folder. A pointer file that cannot be saved is
// reported to the player and the default folder is used.
std::string fnGetDataFolder(const TDataFolderPlaces& places);

// What the player is told when the pointer file cannot be saved.
std::string fnPointerFileSaveError(const std::string& pointer);

// Sets DataFolder and creates the folder with its missing parents (a failure
// is ignored: the player's files then cannot be saved, which each writer
// reports).
void fnSetDataFolder(const std::string& folder);
