#pragma once
// The first write of the preferences that fails in a run is reported to the
// player; later ones are not, so that a full disk gives one message, not one
// per setting.
#include <string>

// True for the preferences file, whose refused changes wait for the next
// write (TIniFile).
bool fnIsCfgFile(const std::string& path);

// Told by the INI files of each write that failed, with the system's reason;
// reports it when the file is the preferences file.
void fnNoteIniWriteFailure(const std::string& path, const std::string& reason);

// True: the player has been told already that nothing can be saved in this
// run (false starts a new run's count).
void fnSetCfgWriteFailureSaid(bool said);
