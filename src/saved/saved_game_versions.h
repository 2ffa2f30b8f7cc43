#pragma once
// Files of older format versions: the rows and undo steps they lack are put
// in as empty piles, so that every version reads as the current one.
#include <array>
#include <string>
#include <vector>

#include "saved/saved_game.h"

// On the rows, before any value is read; false when the file is too short
// to take the rows.
bool fnConvertSavedRows(const std::string& version, std::vector<std::string>& rows, std::string& error);

// On the undo sections once they are read; false when a section does not
// come in whole steps of its version. Files older than "0303" keep their
// piles in other places in the history than on the board: their history is
// left out, and the board alone is read.
bool fnConvertSavedUndo(const std::string& version, std::array<std::vector<std::string>, kUndoSectionCount>& undo,
                        std::string& log, std::string& error);
