#pragma once
// File routines shared by every part of the program. Paths are bytes with "/"
// as the folder separator.
#include <cstdint>
#include <optional>
#include <string>

#include "core/state.h"

// Folder with one trailing "/" (an empty folder stays empty).
std::string fnWithTrailingSlash(const std::string& folder);
// Folder without trailing "/" (the root "/" stays as it is).
std::string fnWithoutTrailingSlash(const std::string& folder);

// Creates a new empty file named Prefix + a unique part + ".tmp" in Folder
// (the system's temporary folder when Folder is empty); the full name, or
// nothing when no file could be made.
std::optional<std::string> fnMakeTempFileName(const std::string& folder, const std::string& prefix);
// The same with "." + Ext in place of ".tmp" (".tmp" when Ext is empty). The
// file is created under the name returned, so nothing is left behind.
std::optional<std::string> fnMakeTempFileNameExt(const std::string& folder, const std::string& prefix,
                                                 const std::string& ext);

// Deletes a file (never a folder); true when it was deleted.
bool fnDelFile(const std::string& name);
// True when Folder is a folder that can be entered.
bool fnDirExists(const std::string& folder);
// Size in bytes; throws std::runtime_error when the file cannot be opened.
std::int64_t fnGetFileSizeByName(const std::string& name);
// Makes an existing file writable by its owner; failures are ignored.
void fnClearReadOnlyHidden(const std::string& name);
// False when the file exists; otherwise creates it empty and answers true.
// Throws std::system_error when it cannot be created.
bool fnCreateEmptyFile(const std::string& name);
// False when Name holds one of \ / : * ? " < > | ; = + (player names become
// parts of file names). The empty name passes.
bool fnIsValidFileName(const std::string& name);
// True for a name that may become part of a file name: not empty, no path
// separator, no "..", no blank at either end, no control character.
bool fnIsSafeNamePart(const std::string& name);

// 1 January 2000, local midnight: the date of a file that cannot be read.
TDateTime fnDefaultFileDate();
// Last-write time of a readable file, else fnDefaultFileDate().
TDateTime fnFileDateOrDefault(const std::string& name);

// Whole file as bytes; false when it cannot be read.
bool fnReadFileBytes(const std::string& path, std::string& bytes);
// The file from where its last line begins (fnLastLineBegin) to its end, read
// backwards from the end `block` bytes first, further only while the last
// line is longer than what was read; false when it cannot be read.
bool fnReadLastLine(const std::string& path, std::string& tail, std::size_t block = 4096);
// The size of a file that can be read, nothing when it cannot.
std::optional<std::int64_t> fnReadableFileSize(const std::string& path);
// Replaces (or creates) a file without ever leaving a half-written one: the
// bytes go to a temporary file in the same folder, which is flushed to disk
// and renamed over the old file. On failure the old file is untouched, the
// temporary file removed, and the answer is false.
bool fnWriteFileAtomic(const std::string& path, const std::string& bytes);

// The existing file Folder + Name whose name matches without regard to ASCII
// case, component by component ("data/cfg.dat" finds "Data/Cfg.dat"); an
// exact match wins. Nothing when there is none.
std::optional<std::string> fnFindFileCaseInsensitive(const std::string& folder, const std::string& name);
// The existing file as above, or Folder + Name as given when there is none
// (the name to create).
std::string fnResolveFileName(const std::string& folder, const std::string& name);
