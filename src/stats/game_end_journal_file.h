#pragma once
// How a game-end journal lies on the disk: its lines and a checksum of all of
// it, each writer's mark appended with a checksum of everything before. A
// journal changed or cut on the disk tells by its checksum; so does one
// without any, as nothing tells it apart from one whose checksum was cut off.
// What an append of a mark cut short leaves behind the last checksum is
// taken as never written: the writer's own check finds what it did.
#include <functional>
#include <string>
#include <vector>

enum class TJournalState { Unreadable, Damaged, Whole };

// The journal's lines. Those of a damaged journal are what can be read of it,
// to tell the player which game it held; Unreadable: missing, or not read.
TJournalState fnReadGameEndJournal(const std::string& path, std::vector<std::string>& lines);
// The same of a journal's bytes (one kept in memory); never Unreadable.
TJournalState fnUnsealGameEndJournal(const std::string& bytes, std::vector<std::string>& lines);
// The bytes of a journal holding the lines, with their checksum.
std::string fnSealGameEndJournal(const std::vector<std::string>& lines);
// Replaces the journal by the lines and their checksum.
bool fnWriteGameEndJournal(const std::string& path, const std::vector<std::string>& lines);
// Appends the writer's mark and a new checksum, synced with the batch.
bool fnAppendGameEndMark(const std::string& path, int writer);
// A journal's bytes whose lines (one text, CR LF after each) `edit` changed,
// with a checksum of them; those of a damaged journal as they are.
std::string fnEditGameEndJournal(const std::string& bytes, const std::function<std::string(const std::string&)>& edit);
