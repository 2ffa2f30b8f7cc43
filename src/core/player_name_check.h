#pragma once
// What a player's name must be: the name becomes a key and a section of the
// statistics files and part of a file name, so it is checked wherever one
// enters the program (typed, or read from a saved game).
#include <string>

// Why a name cannot be a player's name; empty when it can.
std::string fnPlayerNameProblem(const std::string& name);
