#pragma once
// One copy of the program per data folder. Start-up claims the folder with a
// lock file before it reads or writes anything of the player's; a second copy
// is told and ends. A lock left behind by a crashed copy is taken over.
#include <string>

inline constexpr const char* kDataFolderLockFile = "corvanta.lock";
inline constexpr const char* kAlreadyRunningMessage = "Corvanta is already running with this data folder";

// Claims DataFolder for this run, finishes the change a crash cut short and
// clears away the temporary files the crash left. False, after telling the player, when
// another copy holds it: the caller ends without touching any file. A folder
// where no lock can be made (it cannot be written, which start-up has said)
// is used without one.
bool fnClaimDataFolder();
// Gives the claim up (the program's end; a later claim may follow).
void fnReleaseDataFolder();
