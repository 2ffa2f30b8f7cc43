#pragma once
// The statistics files of the data folder, found whatever the letter case of
// their names, and their creation with a version header.
#include <string>

inline constexpr const char* kStatFile = "Stat.dat";
inline constexpr const char* kHiScoreFile = "Stat_scr.dat";
inline constexpr const char* kSeriesScoreFile = "Series_scr.dat";
inline constexpr const char* kStatLogFile = "Stat_log.dat";
inline constexpr const char* kOverallFile = "STAT_GLO.DAT";
inline constexpr const char* kWebValuesFile = "Stat_uni.dat";

// DataFolder + name: the existing file whatever its letter case, else the
// name as given (the file to create).
std::string fnStatPath(const std::string& name);

// "Stat_prg_" + player + ".dat"; the current player when `player` is empty.
std::string fnStatPrgFileName(const std::string& player = "");

// The current player of the settings register, right-trimmed.
std::string fnCurrentPlayer();

// Creates the missing files with their headers and, when the current player
// has no progression file, builds it from the log. A file that cannot be
// created is reported (once per path, see stat_failures.h). Nothing while an
// end waits in memory for the data folder (fnGameEndsKept).
bool fnEnsureStatFiles();
// The same for a reader: a file the folder refuses is not told, as a missing
// file reads as one with no games; the writer of the next game's end tells it.
void fnEnsureStatFilesToRead();
