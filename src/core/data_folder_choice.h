#pragma once
// Moving the data folder: a new folder is checked before anything is asked
// or written, and the choice is saved in the pointer file for the next start
// (the files of the old folder stay where they are).
#include <string>

// Why `folder` cannot hold the player's files, empty when it can: it must be
// an absolute folder other than the root that exists or can be created, and
// is writable.
std::string fnDataFolderRefusal(const std::string& folder);

// Why the player's files cannot be written into the existing `folder` now,
// empty when they can: a refusal as above, or a trial write that fails (a
// read-only or full disk), with the system's reason. `noRoom` (when given)
// tells whether only the room is lacking: the files that fit are still written.
std::string fnDataFolderWriteProblem(const std::string& folder, bool* noRoom = nullptr);

// The same folder as written, letter case included; a trailing "/" aside.
bool fnSameDataFolder(const std::string& a, const std::string& b);

// Writes the pointer file of `pointerFolder` with its one line: `folder`, or
// kDefaultDataFolderMark when `folder` is empty. A named folder is created
// first. False with the message for the player when either fails.
bool fnSaveDataFolderChoice(const std::string& pointerFolder, const std::string& folder, std::string& error);
