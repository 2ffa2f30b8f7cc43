#pragma once
// What the player is told of a game-end journal set aside as damaged.
#include <string>
#include <vector>

// In the player's words: which game the journal held (its name, number, date,
// result and player) and which of its results may be missing. Nothing of the
// lines is trusted but for this: each part shown is checked and cleaned.
std::string fnDamagedGameEndText(const std::string& path, const std::vector<std::string>& lines);
