#pragma once
// The games of the advanced options' autoplay list, each with its check
// mark, and the two texts the list gives back: one "Y"/"N" per built-in game
// (position code + 1) and the custom games as four-digit code and flag.
#include <string>
#include <vector>

struct TAutoplayEntry {
  std::string name;
  int code = 0;
  bool checked = true;
};

// The catalogue games that allow autoplay and the custom games whose base
// game does, by name, each checked from the working texts (a custom game
// without a group there from its stored choice).
std::vector<TAutoplayEntry> fnAutoplayEntries(const std::string& autoplayGames, const std::string& autoplayCustom);

// The texts after OK: every built-in game "Y" but those unchecked in the list.
void fnAutoplayTexts(const std::vector<TAutoplayEntry>& entries, int builtInGames, std::string& autoplayGames,
                     std::string& autoplayCustom);
