#pragma once
// The player's notes of each game: one rich-text file per game name in the
// data folder. A name that cannot be part of a file name (a path separator,
// "..", blanks at either end, control characters) has no file.
#include <optional>
#include <string>

// DataFolder + "Comments_" + name + ".rtf".
std::optional<std::string> fnCommentFilePath(const std::string& gameName);
bool fnHasComment(const std::string& gameName);
// The file's bytes; empty when there is none.
std::string fnReadComment(const std::string& gameName);
// Empty notes remove the file (a missing file is no error). False, with the
// old file untouched, when the notes cannot be written.
bool fnWriteComment(const std::string& gameName, const std::string& rtf, bool empty);
