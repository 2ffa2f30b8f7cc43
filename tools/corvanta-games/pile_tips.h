#pragma once
// The pile tips: a game's own names and rule texts for its piles, shown by
// the pile information and the pile-size labels. Their readable source holds
// one tip a line, "code key = value" ("2 RD00 = Cell,04": game 2, the
// reserves' name and count; "2 R000 = ...": the rule text of every
// reserve), "#" lines are comments. corr.dat holds the same lines scrambled
// with the pile tips' key, sorted by game so each game's lines lie together.
#include <set>
#include <string>
#include <vector>

// Checks the source against the game codes; the lines of corr.dat, or
// false with one message per fault.
bool fnBuildPileTips(const std::vector<std::string>& source, const std::set<int>& gameCodes,
                     std::vector<std::string>& lines, std::vector<std::string>& errors);

// Reads the source and the game codes of the games folder's *.game files
// and writes corr.dat; on failure `errors` says why and nothing is written.
bool fnGeneratePileTips(const std::string& sourcePath, const std::string& gamesFolder, const std::string& outputPath,
                        std::vector<std::string>& errors);
