#pragma once
// Records cut short: what another program leaves when it cuts a statistics
// file inside a line. Each mend keeps every whole record and field as it is
// and takes out, or reads as nothing, what is cut, so that no value is read
// from a part of one; each answers nothing when no record is cut. A last line
// that is whole but has no line end is no cut.
#include <optional>
#include <string>

// Stat.dat: a record keeps its whole fields, the one cut and those after it
// count 0; a section header or a key cut before its "=" is taken out.
std::optional<std::string> fnMendCutStatRecords(const std::string& bytes);
// Stat_scr.dat, Series_scr.dat: a row cut inside a field becomes an empty
// row, one cut only in its closing mark is closed again. Files of an older
// version, whose rows are shorter, are left to their conversion.
std::optional<std::string> fnMendCutHiScoreRows(const std::string& bytes);
// Stat_log.dat: a last line shorter than a log line is taken out.
std::optional<std::string> fnMendCutLogLine(const std::string& bytes);
// A progression file: a last record of fewer than four bytes is taken out.
std::optional<std::string> fnMendCutProgression(const std::string& bytes);

// Checks, once a run, the statistics files that start-up and the end of a
// game read: Stat.dat, the hi-score tables, the log, and the current
// player's progression file. The log is looked at by its last line and the
// progression file by its size: a start costs the same whatever was played.
void fnMendCutStatFiles();
