#pragma once
// The checks a new custom game's name passes before it is stored: it becomes
// part of file names (comments, statistics) and must name one game only.
#include <string>

enum class TCustomNameProblem { None, TooShort, NotAFileName, Exists };

struct TCustomNameCheck {
  TCustomNameProblem problem = TCustomNameProblem::None;
  std::string name;  // the typed name without blanks around it
};

// Trims the typed name, then asks for at least three characters, a name fit
// for a file name, and one no catalogue or custom game carries (case ignored).
TCustomNameCheck fnCheckCustomGameName(const std::string& typed);

// The message shown for a problem; empty for None.
std::string fnCustomNameMessage(TCustomNameProblem problem);
