#include "core/player_name_check.h"

#include "core/file_utils.h"

std::string fnPlayerNameProblem(const std::string& name) {
  if (name.empty()) return "Please enter at least 1 character.";
  if (!fnIsValidFileName(name))
    return "A Player name cannot contain any of the following characters: \\ / : * ? \" < > | ; = +";
  constexpr int kWidth = 30;  // of the statistics files' name fields
  if (static_cast<int>(name.size()) > kWidth) return "A Player name holds at most 30 characters.";
  // The statistics files keep players as sections and keys: these would
  // read as something else there, or not name a file at all.
  if (!fnIsSafeNamePart(name) || name.front() == '[' || name == "Version")
    return "A Player name cannot begin or end with a blank, begin with \"[\", hold \"..\" or be \"Version\".";
  return {};
}
