#pragma once
// The journals of the data folder name its files by name alone. A journal
// that names any other path was not written by this program: nothing in it
// is done, and it is set aside for the player to look at.
#include <string>

// A name of a file directly in a folder: no path separator, not "." or "..",
// no control character.
bool fnIsPlainFileName(const std::string& name);

// Moves the journal to a ".damaged-" name beside it and tells the player
// once `told` (by default, that nothing in it was done) and where it is kept;
// the journal is then gone from its place, so no later start acts on it.
void fnSetAsideDamagedJournal(const std::string& path, const std::string& told = {});
